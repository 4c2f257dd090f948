/*
 * Works out the size of the audience and places it on the stage. audienceGrid() and
 * shuffledSlots() are given the same maximum, so every slot has a cell, and placeVisitors() turns
 * a range of slots into visitors. Hearts and touches are then worked out from those positions.
 */
#include "app/stage/Audience.h"

#include <algorithm>
#include <utility>

#include "core/Random48.h"

namespace glintvale::stage {

namespace {
constexpr float kFrontRowTop = 196;  // y of the front row's top edge
constexpr float kStageWidth = 320;
}  // namespace

int visitorCount(int minVisitor, int maxVisitor, int maxCharm, int charmPoints) {
    // Also keeps the division below from dividing by zero.
    if (maxCharm < 1) return maxVisitor;
    const float reached = static_cast<float>(std::clamp(charmPoints, 0, maxCharm));
    const float share =
        static_cast<float>(maxVisitor - minVisitor) * reached / static_cast<float>(maxCharm);
    // With 10 to 30 visitors and maxCharm 200, 50 points give 10 + 20 * 50 / 200 = 15.
    return std::min(maxVisitor, minVisitor + static_cast<int>(share));
}

AudienceGrid audienceGrid(int maxVisitor) {
    AudienceGrid grid;
    // From 96 rows on the cells are one unit, so the loop always ends for any
    // audience the batches can hold.
    for (int rows = 3;; ++rows) {
        // For 40 visitors, 3 rows of 32-unit cells hold only 30; 4 rows of 24 units, 13 to a row,
        // hold 52 and are taken.
        const int cell = std::max(1, 96 / rows);
        const int columns = static_cast<int>(kStageWidth) / cell;
        grid = {rows, columns, cell};
        if (rows * columns >= maxVisitor) return grid;
    }
}

std::vector<int> shuffledSlots(int maxVisitor) {
    std::vector<int> slots;
    for (int s = 0; s < maxVisitor; ++s) slots.push_back(s);
    // j itself can be drawn, so a slot may stay where it is; leaving it out would make the order
    // uneven.
    for (int j = maxVisitor - 1; j >= 1; --j) std::swap(slots[j], slots[gv::lrand48() % (j + 1)]);
    return slots;
}

std::vector<Visitor> placeVisitors(const AudienceGrid& grid, const std::vector<int>& slots,
                                   int from, int count) {
    std::vector<Visitor> placed;
    const float s = static_cast<float>(grid.cell);
    count = std::min(count, static_cast<int>(slots.size()));
    // Passing the former count as from adds only the newcomers, provided the slots are the same.
    for (int k = from; k < count; ++k) {
        Visitor v;
        v.slot = slots[k];
        const int column = v.slot % grid.columns;
        v.row = v.slot / grid.columns;
        // Odd rows stand half a cell to the right. With 24-unit cells, 13 to a row, slot 14 is
        // column 1 of row 1, at x 6 + 24 + 12 = 42 and y 196 - 12 - 24 = 160.
        v.position = {s / 4 + s * column + (s / 2) * (v.row % 2), kFrontRowTop - s / 2 - s * v.row};
        v.scale = s / 32;
        v.picture = gv::randomChoice(kVisitorPictures);
        v.firstHop = static_cast<float>(gv::randomFraction() * 5);
        placed.push_back(v);
    }
    return placed;
}

float audienceShiftX(const AudienceGrid& grid) {
    // 13 columns of 24 units leave 8 of 320, a shift of 4.
    const int spare = static_cast<int>(kStageWidth) - grid.columns * grid.cell;
    return spare > 0 ? spare / 2.0f : 0;
}

gv::Vec2 heartPosition(const Visitor& visitor, const AudienceGrid& grid) {
    return {visitor.position.x, visitor.position.y + static_cast<float>(grid.cell) / 1.2f};
}

bool touchCollects(gv::Vec2 heart, gv::Vec2 touch) {
    return heart.x - 32 < touch.x && touch.x < heart.x + 32 && heart.y - 32 < touch.y &&
           touch.y < heart.y + 32;
}

}  // namespace glintvale::stage
