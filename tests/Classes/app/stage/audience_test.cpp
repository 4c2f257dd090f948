/*
 * Checks how many visitors a stage draws, how they are laid out on a grid and which touches
 * collect their hearts. The steps build on each other: audienceGrid sizes the cells, shuffledSlots
 * orders them, placeVisitors turns a range of slots into visitors, and heartPosition starts from a
 * placed visitor. Shuffling and placing both draw from the one srand48 generator, so a test that
 * expects exact values or a repeat seeds it right before the draws it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/stage/Audience.h"
#include "core/Random48.h"

namespace glintvale::stage {
namespace {

struct CountCase {
    int minVisitor, maxVisitor, maxCharm, charm, shownLevel, twitterCharm, expected;
};

class VisitorCountTest : public ::testing::TestWithParam<CountCase> {};

// The three charms reach visitorCount as one sum, so only their total matters. In the promotion
// case 20 + 5 + 20 = 45 gives 10 + ⌊20 × 45 ÷ 100⌋ = 19.
TEST_P(VisitorCountTest, GrowsWithCharmLevelAndPromotion) {
    const CountCase& c = GetParam();
    EXPECT_EQ(visitorCount(c.minVisitor, c.maxVisitor, c.maxCharm,
                           c.charm + c.shownLevel + c.twitterCharm),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, VisitorCountTest,
    ::testing::Values(CountCase{10, 30, 100, 20, 5, 0, 15},   // 10 + ⌊20 × 25 ÷ 100⌋
                      CountCase{10, 30, 100, 0, 1, 0, 10},    // a new idol fills only the minimum
                      CountCase{10, 30, 100, 20, 5, 20, 19},  // the promotion adds its charm
                      CountCase{10, 30, 100, 90, 50, 0,
                                30},  // P beyond maxCharm: exactly maxVisitor
                      CountCase{20, 60, 200, 15, 10, 40, 33},   // 20 + ⌊40 × 65 ÷ 200⌋
                      CountCase{50, 120, 400, 30, 99, 80, 86},  // 50 + ⌊70 × 209 ÷ 400⌋
                      CountCase{10, 30, 0, 5, 1, 0, 30}));      // a charm cap of 0 never divides

struct GridCase {
    int maxVisitor, rows, columns, cell;
    float shift;
};

class AudienceGridTest : public ::testing::TestWithParam<GridCase> {};

// In all five cases the cell is ⌊96 ÷ rows⌋ and the columns are ⌊320 ÷ cell⌋. For 40 visitors 3
// rows hold only 3 × 10 = 30, so a fourth is added: cells of 24, 13 columns, 52 places. The shift
// is half the width left over, (320 − 13 × 24) ÷ 2 = 4.
TEST_P(AudienceGridTest, FewestRowsThatHoldTheStage) {
    const GridCase& c = GetParam();
    const AudienceGrid grid = audienceGrid(c.maxVisitor);
    EXPECT_EQ(grid.rows, c.rows);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_EQ(grid.cell, c.cell);
    EXPECT_FLOAT_EQ(audienceShiftX(grid), c.shift);
}

INSTANTIATE_TEST_SUITE_P(Stages, AudienceGridTest,
                         ::testing::Values(GridCase{30, 3, 10, 32, 0},  // 3 rows of 10 cells of 32
                                           GridCase{40, 4, 13, 24, 4},  // 4 rows of 13 cells of 24
                                           GridCase{60, 5, 16, 19, 8},  // 320 − 16 × 19 = 16 spare
                                           GridCase{100, 6, 20, 16, 0},     // 5 rows hold only 80
                                           GridCase{1024, 17, 64, 5, 0}));  // the fullest audience

TEST(AudienceTest, SlotsAreAShuffleOfEveryCellAndRepeatWithTheSeed) {
    gv::srand48(1'800'000'000);
    const std::vector<int> first = shuffledSlots(40);
    // The first shuffle has moved the generator on, so the same order comes back only after
    // seeding again.
    gv::srand48(1'800'000'000);
    EXPECT_EQ(shuffledSlots(40), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the slots must read 0 to 39, which proves that no cell is lost or used twice.
    for (int s = 0; s < 40; ++s) EXPECT_EQ(sorted[s], s);
    EXPECT_NE(first, sorted);
}

TEST(AudienceTest, VisitorsStandOnTheirCellsWithOddRowsShifted) {
    const AudienceGrid grid = audienceGrid(30);  // cells of 32, 10 per row
    // Written by hand instead of shuffled, so that seed 11's first draw goes to the first
    // visitor's picture.
    const std::vector<int> slots{0, 13, 29};
    gv::srand48(11);
    const std::vector<Visitor> visitors = placeVisitors(grid, slots, 0, 3);
    ASSERT_EQ(visitors.size(), 3u);
    // Cell 0: row 0, column 0.
    EXPECT_EQ(visitors[0].position, (gv::Vec2{8, 180}));
    // Cell 13: row 1 (shifted half a cell), column 3.
    EXPECT_EQ(visitors[1].position, (gv::Vec2{8 + 96 + 16, 148}));
    EXPECT_EQ(visitors[1].row, 1);
    // Cell 29: row 2, column 9.
    EXPECT_EQ(visitors[2].position, (gv::Vec2{8 + 288, 116}));
    // Visitor by visitor, the picture ⌊u × 27⌋ and then the first hop's wait
    // u × 5 s, from seed 11's draws u = 0.7497, 0.5004, 0.2193, 0.9912, 0.4473,
    // 0.1614 (each a 31-bit value ÷ 2^31).
    const std::pair<int, float> drawn[] = {{20, 2.501985f}, {5, 4.955970f}, {12, 0.807217f}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(visitors[k].scale, 1.0f);
        // Two draws per visitor in a fixed order: an extra or swapped draw inside placeVisitors
        // would change these values.
        EXPECT_EQ(visitors[k].picture, drawn[k].first) << "visitor " << k;
        EXPECT_NEAR(visitors[k].firstHop, drawn[k].second, 1e-5) << "visitor " << k;
    }
}

TEST(AudienceTest, AddingVisitorsContinuesAfterTheOnesStanding) {
    const AudienceGrid grid = audienceGrid(40);
    gv::srand48(3);
    const std::vector<int> slots = shuffledSlots(40);
    // The range includes its start and excludes its end, so 15 to 19 places the four visitors of
    // slots 15 to 18.
    const std::vector<Visitor> more = placeVisitors(grid, slots, 15, 19);
    ASSERT_EQ(more.size(), 4u);
    EXPECT_EQ(more[0].slot, slots[15]);
    EXPECT_EQ(more[3].slot, slots[18]);
    // The scale follows the cell size: 24 ÷ 32 = 0.75, against 1 for the cells of 32 above.
    EXPECT_FLOAT_EQ(more[0].scale, 0.75f);
    // An end beyond the slots is cut to their number, here 40.
    EXPECT_TRUE(placeVisitors(grid, slots, 0, 99).size() == 40u);
}

TEST(AudienceTest, HeartsFloatAboveTheirVisitorAndATouchNeedsToBeWithin32) {
    const AudienceGrid grid = audienceGrid(40);
    // With 13 columns, slot 14 is row 1, column 1, a shifted row, so the heart has to follow the
    // shifted position.
    const std::vector<Visitor> visitors = placeVisitors(grid, {14}, 0, 1);
    const gv::Vec2 heart = heartPosition(visitors[0], grid);
    EXPECT_FLOAT_EQ(heart.x, visitors[0].position.x);
    EXPECT_FLOAT_EQ(heart.y, visitors[0].position.y + 20);
    EXPECT_TRUE(touchCollects(heart, heart));
    // Each axis is compared by itself. This point is about 44.5 away in a straight line and still
    // collects, while exactly 32 on one axis does not.
    EXPECT_TRUE(touchCollects(heart, heart + gv::Vec2{31.5f, -31.5f}));
    EXPECT_FALSE(touchCollects(heart, heart + gv::Vec2{32, 0}));
    EXPECT_FALSE(touchCollects(heart, heart + gv::Vec2{0, -32}));
}

}  // namespace
}  // namespace glintvale::stage
