// Where the parts of a list row go: every position follows from the row
// height and the sizes of the row's picture, labels and badge. Kept apart
// from the cell so the rules can be checked without a scene.
#pragma once

#include <optional>
#include <string>

#include "core/Geometry.h"

namespace glintvale::cell_layout {

struct Placement {
    gv::Vec2 anchor;
    gv::Vec2 position;
};

// The sizes a layout is measured from (points, unscaled content sizes times
// the part's scale where the part is scaled).
struct Measures {
    float rowHeight = 70;
    gv::Size picture;      // the row's picture; zero when it has none
    float textHeight = 0;  // the title
    float detailHeight = 0;
    float infoWidth = 0;  // the badge under the picture
};

// The parts whose place does not depend on the number block.
struct Frame {
    gv::Size background;  // the row colour, from the origin
    Placement picture, text, detail, icon, line, info, infoText;
    // The title wraps before it reaches the caption and price column.
    float textWidth = 0;
    gv::Size iconSize;  // the caption's button picture is stretched to this
};
Frame frame(const Measures& m);
// The title's wrap width beside a picture of that width.
float textWidth(float pictureWidth);

// The number block at the right has one line (detail 2 empty), two (detail 3
// empty or a single space, which keeps two lines while showing nothing) or
// three.
enum class NumberBlock { OneLine, TwoLines, ThreeLines };
NumberBlock numberBlock(const std::string& detail2, const std::string& detail3);

// Positions of the three numbers (right-aligned, anchor (1, 0.5)) and their
// captions (left-aligned, anchor (0, 0.5)); an empty slot is not moved by
// that arrangement and keeps wherever it was.
struct NumberRows {
    std::optional<gv::Vec2> number1{}, number2{}, number3{};
    std::optional<gv::Vec2> caption1{}, caption2{}, caption3{};
};
NumberRows numberRows(float rowHeight, NumberBlock block);

inline constexpr gv::Vec2 kNumberAnchor{1, 0.5f};
inline constexpr gv::Vec2 kCaptionAnchor{0, 0.5f};

}  // namespace glintvale::cell_layout
