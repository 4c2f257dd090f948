/*
 * Drives a real table cell through its setters and reads back the positions, visibility and
 * colours of its parts. The row height is shared by the class, so the fixture sets it to 84 before
 * creating the cell and puts it back to 70 afterwards. Some tests change the height halfway and
 * rely on a later string setter to lay the existing cell out again.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "widgets/MyTableViewCell.h"

namespace glintvale {
namespace {

class CellTest : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gv::LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        MyTableViewCell::setCellSize(84);
        cell = MyTableViewCell::create();
    }
    // The cell is released before the base fixture shuts down, so it does not outlive what that
    // fixture set up.
    void TearDown() override {
        cell = nullptr;
        MyTableViewCell::setCellSize(70);
        EngineFixture::TearDown();
    }
    // Counts the colour layers under the picture itself, so a leftover one shows up even when
    // imageUnderlay() returns just one.
    int underlays() const {
        int n = 0;
        for (gv::Node* child : cell->getImageSprite()->children())
            if (dynamic_cast<gv::LayerColor*>(child)) ++n;
        return n;
    }
    gv::RefPtr<MyTableViewCell> cell;
};

TEST_F(CellTest, TheNumberBlockFollowsTheStringsAtTheRowHeight) {
    // A stage row: level 10 over price 3000, then a price alone on a 70-point row.
    cell->setDetail1String("10");
    cell->setDetail2String("3000");
    EXPECT_EQ(cell->getDetail1Label()->position(), gv::Vec2(351, 55));
    EXPECT_EQ(cell->getDetail2Label()->position(), gv::Vec2(351, 34));
    EXPECT_EQ(cell->getDetail1Label()->anchorPoint(), gv::Vec2(1, 0.5f));
    EXPECT_EQ(cell->getDetail1SubLabel()->position(), gv::Vec2(271, 53.5f));
    EXPECT_EQ(cell->getDetail2SubLabel()->position(), gv::Vec2(289, 32.5f));

    // The cell was made at 84 points, and the string setters that follow must use the new height.
    // Emptying the second string also brings the block back to one line, at 70 / 2 + 2.5 = 37.5.
    MyTableViewCell::setCellSize(70);
    cell->setDetail2String("");
    cell->setDetail1String("500");
    EXPECT_EQ(cell->getDetail1Label()->position(), gv::Vec2(351, 37.5f));
    EXPECT_EQ(cell->getDetail1SubLabel()->position(), gv::Vec2(289, 36));
    EXPECT_EQ(cell->getBgLayer()->contentSize(), gv::Size(400, 70));
}

// A single space is not an empty string, so the label stays visible, yet it does not count as a
// third line. With "7" the block grows to three lines around 44.5, which moves the first up from
// 55 to 65.5 and puts the third at 23.5.
TEST_F(CellTest, ASingleSpaceKeepsTwoLinesAndStaysVisible) {
    cell->setDetail1String("5");
    cell->setDetail2String("1500");
    cell->setDetail3String(" ");
    EXPECT_EQ(cell->getDetail1Label()->position(), gv::Vec2(351, 55));
    EXPECT_TRUE(cell->getDetail3Label()->isVisible());
    cell->setDetail3String("7");
    EXPECT_EQ(cell->getDetail1Label()->position(), gv::Vec2(351, 65.5f));
    EXPECT_EQ(cell->getDetail3Label()->position(), gv::Vec2(351, 23.5f));
}

// Setting new text does not undo the hiding, so a caller that reuses a cell must also call the
// visibility setter. The detail text and its icon are hidden together but shown again by separate
// calls.
TEST_F(CellTest, AnEmptyStringHidesItsPartAndOnlyAVisibilitySetterShowsItAgain) {
    cell->setDetailString("");
    EXPECT_FALSE(cell->getDetailLabel()->isVisible());
    EXPECT_FALSE(cell->getIcon9Sprite()->isVisible());
    cell->setDetailString("Selected");
    EXPECT_FALSE(cell->getDetailLabel()->isVisible());
    EXPECT_FALSE(cell->getIcon9Sprite()->isVisible());
    cell->visibleDetailFunction(true);
    cell->visibleIcon9Function(true);
    EXPECT_TRUE(cell->getDetailLabel()->isVisible());

    cell->setDetail2String("");
    cell->setDetail2String("10");
    EXPECT_FALSE(cell->getDetail2Label()->isVisible());
}

// Uses a row colour other than white, so going back to a fixed white would fail the test.
TEST_F(CellTest, TheHighlightGoesBackToTheRowColour) {
    cell->setLayerColor({242, 242, 242});
    cell->onTap();
    EXPECT_EQ(cell->getBgLayer()->color(), (gv::Color3B{255, 255, 0}));
    cell->removeTap();
    EXPECT_EQ(cell->getBgLayer()->color(), (gv::Color3B{242, 242, 242}));
}

TEST_F(CellTest, APictureHasOneUnderlayInTheOtherRowColour) {
    // The mode alternates 0, 1, 0, 1, 0, so the last call leaves mode 0 and its grey underlay.
    // Repeated calls must replace the underlay, not stack another; mode 1 makes it white and mode
    // 2 removes it.
    for (int i = 0; i < 5; ++i) cell->setImagePath("thumbnail/stage/c_1.png", i % 2);
    EXPECT_EQ(underlays(), 1);
    ASSERT_NE(cell->imageUnderlay(), nullptr);
    EXPECT_EQ(cell->imageUnderlay()->color(), (gv::Color3B{242, 242, 242}));  // mode 0
    EXPECT_EQ(cell->imageUnderlay()->contentSize(), gv::Size(80, 60));
    cell->setImagePath("thumbnail/stage/c_1.png", 1);
    EXPECT_EQ(cell->imageUnderlay()->color(), (gv::Color3B{255, 255, 255}));
    cell->setImagePath("thumbnail/stage/c_1.png", 2);
    EXPECT_EQ(underlays(), 0);

    // The title starts past the picture and the badge sits on its bottom edge.
    EXPECT_EQ(cell->getImageSprite()->position(), gv::Vec2(45, 42));
    EXPECT_EQ(cell->getTextLabel()->position().x, 130);
    cell->setInfoImagePath("common_scroll_info_bg_2.png");
    EXPECT_EQ(cell->getInfoSprite()->position(), gv::Vec2(85, 12));
}

TEST_F(CellTest, AMissingPictureLeavesAnEmptyFrameNotTheLastPicture) {
    cell->setImagePath("thumbnail/costume/costume_1_1.png", 1);
    // Kept as a copy, because the next call works on the same sprite. The missing file must drop
    // the texture but keep this size, so the frame still has an underlay.
    const gv::Size shown = cell->getImageSprite()->contentSize();
    cell->setImagePath("thumbnail/costume/no_such_costume.png", 0);
    EXPECT_EQ(cell->getImageSprite()->texture(), nullptr);
    EXPECT_EQ(cell->getImageSprite()->contentSize(), shown);
    EXPECT_EQ(underlays(), 1);
    EXPECT_TRUE(logged("no_such_costume.png"));

    cell->setEmptyImage({80, 60}, 1);
    EXPECT_EQ(cell->imageUnderlay()->contentSize(), gv::Size(80, 60));
    // An empty path means no picture is wanted and hides the sprite, unlike a path whose file is
    // missing.
    cell->setImagePath("", 1);
    EXPECT_FALSE(cell->getImageSprite()->isVisible());
}

// The size reported to the list is 320 wide while the background is 400 wide. The cell was created
// at 84 points, and setting the title is enough to bring its background to 124.
TEST_F(CellTest, CellsAreAsWideAsTheScreenAndAsTallAsTheListSays) {
    MyTableViewCell::setCellSize(124);
    EXPECT_EQ(MyTableViewCell::cellSize(), gv::Size(320, 124));
    cell->setTextString("Sweet Knit");
    EXPECT_EQ(cell->getBgLayer()->contentSize(), gv::Size(400, 124));
}

}  // namespace
}  // namespace glintvale
