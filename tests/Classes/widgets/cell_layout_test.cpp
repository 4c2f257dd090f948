/*
 * Checks the pure layout arithmetic of a table row, with no widgets or engine set up. The second
 * and third detail strings choose a number block, the block and the row height give the places of
 * the numbers and captions, and the row height with the measured parts gives the rest of the
 * frame. Heights grow upwards, so the first line has the largest y.
 */
#include <gtest/gtest.h>

#include "widgets/CellLayout.h"

namespace glintvale::cell_layout {
namespace {

using gv::Vec2;

// Without a second string the third is ignored, so "" with "7" is still one line. Exactly one
// space as the third string counts as no third line, while two spaces count as text.
TEST(CellLayoutTest, NumberBlockFromTheSecondAndThirdStrings) {
    struct Case {
        const char* detail2;
        const char* detail3;
        NumberBlock block;
    } cases[] = {
        {"", "", NumberBlock::OneLine},        {"", "7", NumberBlock::OneLine},
        {"10", "", NumberBlock::TwoLines},     {"10", " ", NumberBlock::TwoLines},
        {"10", "  ", NumberBlock::ThreeLines}, {"10", "3", NumberBlock::ThreeLines},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberBlock(c.detail2, c.detail3), c.block)
            << "\"" << c.detail2 << "\", \"" << c.detail3 << "\"";
}

// The block is centred 2.5 above the middle of the row, and a caption sits 1.5 below its number.
// On a 124-point row the middle is 62, so three lines fall at 64.5 and 21 to either side, 85.5 and
// 43.5, with captions at 84, 63 and 42.
TEST(CellLayoutTest, NumberRowsForEachArrangement) {
    using Row = std::optional<Vec2>;
    // An empty optional means the layout gives no place for that label, which differs from placing
    // it at 0, 0.
    const Row notMoved;
    struct Case {
        float h;
        NumberBlock block;
        Row n1, n2, n3, c1, c2, c3;
    } cases[] = {
        // A price alone (500) on a 70-point row.
        {70, NumberBlock::OneLine, Vec2{351, 37.5f}, notMoved, notMoved, Vec2{289, 36}, notMoved,
         notMoved},
        // Level and price on a stage row; the first caption starts further left.
        {84, NumberBlock::TwoLines, Vec2{351, 55}, Vec2{351, 34}, notMoved, Vec2{271, 53.5f},
         Vec2{289, 32.5f}, notMoved},
        {124, NumberBlock::TwoLines, Vec2{351, 75}, Vec2{351, 54}, notMoved, Vec2{271, 73.5f},
         Vec2{289, 52.5f}, notMoved},
        // Three lines 21 apart.
        {124, NumberBlock::ThreeLines, Vec2{351, 85.5f}, Vec2{351, 64.5f}, Vec2{351, 43.5f},
         Vec2{289, 84}, Vec2{289, 63}, Vec2{289, 42}},
        {70, NumberBlock::ThreeLines, Vec2{351, 58.5f}, Vec2{351, 37.5f}, Vec2{351, 16.5f},
         Vec2{289, 57}, Vec2{289, 36}, Vec2{289, 15}},
    };
    for (const Case& c : cases) {
        const NumberRows rows = numberRows(c.h, c.block);
        SCOPED_TRACE(testing::Message() << "h " << c.h << ", block " << static_cast<int>(c.block));
        EXPECT_EQ(rows.number1, c.n1);
        EXPECT_EQ(rows.number2, c.n2);
        EXPECT_EQ(rows.number3, c.n3);
        EXPECT_EQ(rows.caption1, c.c1);
        EXPECT_EQ(rows.caption2, c.c2);
        EXPECT_EQ(rows.caption3, c.c3);
    }
}

// For the stage row the middle is 84 / 2 = 42. The title starts at 45 + 80 + 5 = 130 and is 260 -
// 130 = 130 wide, so it ends at 260 whatever the picture. The badge is centred on the picture's
// bottom edge, at 45 + 40 = 85 and 42 - 30 = 12, and its text ends 5 inside the badge's right
// edge, at 85 + 24 - 5 = 104.
TEST(CellLayoutTest, FrameFromTheRowHeightAndThePicture) {
    struct Case {
        Measures m;
        Vec2 picture, text, detail, middle, info, infoText;
        float textWidth;
    } cases[] = {
        // A stage row: an 80 × 60 thumbnail, a 13-point title, a 12-point
        // caption and a 48-point badge.
        {{84, {80, 60}, 13, 12, 48},
         {45, 42},
         {130, 35.5f},
         {310, 36},
         {310, 42},
         {85, 12},
         {104, 14},
         130},
        // A costume row: 70 × 100.
        {{124, {70, 100}, 13, 12, 48},
         {45, 62},
         {120, 55.5f},
         {310, 56},
         {310, 62},
         {80, 12},
         {99, 14},
         140},
        // No picture yet: the title starts at 50 and the badge sits at the
        // picture's place on the middle line.
        {{70, {0, 0}, 10, 0, 0}, {45, 35}, {50, 30}, {310, 35}, {310, 35}, {45, 35}, {40, 37}, 210},
    };
    for (const Case& c : cases) {
        const Frame f = frame(c.m);
        SCOPED_TRACE(testing::Message() << "h " << c.m.rowHeight);
        EXPECT_EQ(f.background, gv::Size(400, c.m.rowHeight));
        EXPECT_EQ(f.picture.position, c.picture);
        EXPECT_EQ(f.picture.anchor, Vec2(0, 0.5f));
        EXPECT_EQ(f.text.position, c.text);
        EXPECT_EQ(f.text.anchor, Vec2(0, 0));
        EXPECT_EQ(f.textWidth, c.textWidth);
        EXPECT_EQ(f.detail.position, c.detail);
        EXPECT_EQ(f.detail.anchor, Vec2(0.5f, 0));
        EXPECT_EQ(f.icon.position, c.middle);
        EXPECT_EQ(f.line.position, c.middle);
        EXPECT_EQ(f.iconSize, gv::Size(90, 40));
        EXPECT_EQ(f.info.position, c.info);
        EXPECT_EQ(f.infoText.position, c.infoText);
        EXPECT_EQ(f.infoText.anchor, Vec2(1, 0.5f));
    }
}

}  // namespace
}  // namespace glintvale::cell_layout
