/*
 * Turns a row's height and the measured sizes of its parts into anchors, positions and a wrap
 * width for the title. The frame function covers the parts that don't depend on the numbers;
 * numberBlock picks an arrangement from two strings, and numberRows turns that choice into
 * positions. No node is touched here, so the caller measures first and applies the results itself.
 */
#include "widgets/CellLayout.h"

namespace glintvale::cell_layout {

namespace {
constexpr float kRowWidth = 400;
constexpr float kPictureX = 45;
constexpr float kTextGap = 50;  // from the picture's left edge past its width
constexpr float kCaptionX = 310;
constexpr float kTextRight = 260;  // the price frame's left edge, less a margin
constexpr gv::Size kIconSize{90, 40};
constexpr float kNumberX = 351;
constexpr float kCaptionColumn = 289;
constexpr float kTwoLineFirstCaption = 271;
}  // namespace

Frame frame(const Measures& m) {
    const float h = m.rowHeight;
    const float middle = h * 0.5f;
    Frame f;
    f.background = {kRowWidth, h};
    f.picture = {{0, 0.5f}, {kPictureX, middle}};
    // A picture 60 wide spans x 45 to 105, so the title starts at 110, 5 points clear of it.
    f.text = {{0, 0}, {m.picture.width + kTextGap, (h - m.textHeight) * 0.5f}};
    f.textWidth = textWidth(m.picture.width);
    f.detail = {{0.5f, 0}, {kCaptionX, (h - m.detailHeight) * 0.5f}};
    f.icon = {{0.5f, 0.5f}, {kCaptionX, middle}};
    f.iconSize = kIconSize;
    f.line = {{0.5f, 0.5f}, {kCaptionX, middle}};
    // The badge sits on the middle of the picture's bottom edge, its number
    // right-aligned 5 points inside it.
    f.info = {{0.5f, 0.5f}, {kPictureX + m.picture.width * 0.5f, middle - m.picture.height * 0.5f}};
    f.infoText = {{1, 0.5f}, {f.info.position.x + m.infoWidth * 0.5f - 5, f.info.position.y + 2}};
    return f;
}

float textWidth(float pictureWidth) {
    // Whatever the picture's width, the title's column ends at x 260: beside a picture 60 wide it
    // starts at 110 and wraps at 150. A picture 210 wide leaves no room at all.
    return kTextRight - (pictureWidth + kTextGap);
}

NumberBlock numberBlock(const std::string& detail2, const std::string& detail3) {
    // Tested first, so detail 3 has no say while detail 2 is empty.
    if (detail2.empty()) return NumberBlock::OneLine;
    if (detail3.empty() || detail3 == " ") return NumberBlock::TwoLines;
    return NumberBlock::ThreeLines;
}

NumberRows numberRows(float rowHeight, NumberBlock block) {
    const float m = rowHeight * 0.5f;
    switch (block) {
        case NumberBlock::OneLine:
            return {.number1 = gv::Vec2{kNumberX, m + 2.5f},
                    .caption1 = gv::Vec2{kCaptionColumn, m + 1}};
        case NumberBlock::TwoLines:
            return {.number1 = gv::Vec2{kNumberX, m + 13},
                    .number2 = gv::Vec2{kNumberX, m - 8},
                    .caption1 = gv::Vec2{kTwoLineFirstCaption, m + 11.5f},
                    .caption2 = gv::Vec2{kCaptionColumn, m - 9.5f}};
        case NumberBlock::ThreeLines:
            // Lines are 21 points apart: in a row 70 high the numbers sit at 58.5, 37.5 and 16.5,
            // each caption 1.5 lower.
            return {.number1 = gv::Vec2{kNumberX, m + 23.5f},
                    .number2 = gv::Vec2{kNumberX, m + 2.5f},
                    .number3 = gv::Vec2{kNumberX, m - 18.5f},
                    .caption1 = gv::Vec2{kCaptionColumn, m + 22},
                    .caption2 = gv::Vec2{kCaptionColumn, m + 1},
                    .caption3 = gv::Vec2{kCaptionColumn, m - 20}};
    }
    return {};
}

}  // namespace glintvale::cell_layout
