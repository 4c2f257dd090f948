// The audience of the home stage: how many visitors come, where each one
// stands on the grid, where the hearts of a live appear and which of them a
// touch collects. Random draws come from the game's 48-bit generator, in the
// order the screen makes them.
#pragma once

#include <vector>

#include "core/Geometry.h"

namespace glintvale::stage {

// Visitors shown for the stage's limits and P = charm + shown level + the
// promotion's charm: the minimum plus the share of the range that P reaches
// of maxCharm (single precision, truncated), never more than maxVisitor.
int visitorCount(int minVisitor, int maxVisitor, int maxCharm, int charmPoints);

// The audience grid: the fewest rows (at least 3) of square cells, as large
// as 96 / rows allows and as many per row as fit in 320, that hold maxVisitor.
struct AudienceGrid {
    int rows = 0;
    int columns = 0;
    int cell = 0;  // whole units
};
AudienceGrid audienceGrid(int maxVisitor);

// Cells 0 … maxVisitor − 1 in random order (Fisher–Yates with lrand48).
std::vector<int> shuffledSlots(int maxVisitor);

struct Visitor {
    int slot = 0;  // grid cell
    int row = 0;   // also its z-order: lower rows in front
    gv::Vec2 position;
    float scale = 1;
    int picture = 0;     // cell of the visitor sheet, 0 … 26
    float firstHop = 0;  // seconds before its first hop
};
inline constexpr int kVisitorPictures = 27;

// Visitors from..count−1 of the audience (count ≤ slots.size()); each draws
// its picture, then the wait before its first hop.
std::vector<Visitor> placeVisitors(const AudienceGrid& grid, const std::vector<int>& slots,
                                   int from, int count);

// Where the visitor and heart batches go so that the grid is centred.
float audienceShiftX(const AudienceGrid& grid);

// A heart floats a little above its visitor.
gv::Vec2 heartPosition(const Visitor& visitor, const AudienceGrid& grid);
// A touch in layout coordinates collects a heart strictly within 32 units on
// both axes of its centre (both in the heart batch's frame).
bool touchCollects(gv::Vec2 heart, gv::Vec2 touch);

}  // namespace glintvale::stage
