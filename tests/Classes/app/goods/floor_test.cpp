/*
 * Checks the rules of the floor by numbers alone: how a sale splits into coins, how much value is
 * stored, which coins a touch reaches, and where strollers and coins go. The functions that need
 * chance take a source of draws. ListedDraws stands in for it with fixed numbers, so every
 * position can be worked out by hand. It is passed through std::ref so that its count of draws
 * stays readable in the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/goods/Floor.h"

namespace glintvale::goods {
namespace {

TEST(FloorTest, ASaleDropsBigCoinsOfTenAndSmallCoinsOfOne) {
    const struct {
        int value, big, small;
    } cases[] = {{7, 0, 7}, {30, 3, 0}, {45, 4, 5}, {123, 12, 3}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto& c : cases) {
        const CoinDrop drop = coinsFor(c.value);
        EXPECT_EQ(drop.big, c.big) << c.value;
        EXPECT_EQ(drop.small, c.small) << c.value;
    }
}

// A value below 0 is stored as 0, so the stored value stays within 0 to 30000.
TEST(FloorTest, TheStoredFloorValueIsCappedAtThirtyThousand) {
    EXPECT_EQ(storedFloorValue(29999), 29999);
    EXPECT_EQ(storedFloorValue(30000), 30000);
    EXPECT_EQ(storedFloorValue(30001), 30000);
    EXPECT_EQ(storedFloorValue(-1), 0);
}

TEST(FloorTest, AFingerPicksUpTheCoinsInTheBoxAroundThem) {
    // The coin holder sits 100 units up: a coin at (100, 20) lies at (100, 120).
    const struct {
        float x, y;
        bool collects;
    } cases[] = {{100, 120, true}, {131.9f, 151.9f, true}, {68.1f, 88.1f, true}, {132, 120, false},
                 {68, 120, false}, {100, 152, false},      {100, 88, false},     {100, 20, false}};
    // The box reaches just short of 32 units to each side: 131.9 collects and 132 does not. The
    // row (100, 20) repeats the coin's own numbers and misses, because the coin lies 100 higher.
    for (const auto& c : cases)
        EXPECT_EQ(touchCollectsCoin({100, 20}, {c.x, c.y}), c.collects) << c.x << ", " << c.y;
}

// Draws handed out from a list, counting how many were asked for.
struct ListedDraws {
    std::vector<double> values;
    std::size_t next = 0;
    // Starts again from the front after the last value. The list must not be empty, since the
    // index is taken modulo its size.
    double operator()() { return values.at(next++ % values.size()); }
};

TEST(FloorTest, AStrollerHeadsForASpotAwayFromEveryVisitor) {
    // x = r × 300 + 10: 0.1 gives 40 (within 32 of the visitor at 60), 0.5 gives 160.
    ListedDraws draws{{0.1, 0.5, 0.5, 0.25}};
    const gv::Vec2 target = strollTarget({60, 250}, 0, std::ref(draws));
    EXPECT_FLOAT_EQ(target.x, 160);
    EXPECT_FLOAT_EQ(target.y, 0.25f * 60 + 10);
    // Each candidate costs two draws, x and then y, so the rejected spot and the accepted one use
    // four.
    EXPECT_EQ(draws.next, 4u);
}

TEST(FloorTest, TheStrollSearchEndsEvenWhenEveryPositionIsTaken) {
    // Visitors every 60 units from 10 to 310 leave no x in [10, 310] free:
    // 160 lies within 32 of 130 and 190, 280 within 32 of 250 and 310.
    const std::vector<float> everywhere{10, 70, 130, 190, 250, 310};
    ListedDraws draws;
    // All candidates but the last land on x = 160, which is taken. The final pair gives 0.9 × 300
    // + 10 = 280, so the result shows which candidate was kept.
    for (int i = 1; i < kStrollTries; ++i) draws.values.insert(draws.values.end(), {0.5, 0.5});
    draws.values.insert(draws.values.end(), {0.9, 0.25});
    const gv::Vec2 target = strollTarget(everywhere, 44, std::ref(draws));
    EXPECT_EQ(draws.next, draws.values.size());
    // The last candidate is taken.
    EXPECT_FLOAT_EQ(target.x, 280);
    // With an offset of 44 the range of y is 60 + 2 × 44 = 148 high and starts 44 lower.
    EXPECT_FLOAT_EQ(target.y, 0.25f * 148 + 10 - 44);
}

TEST(FloorTest, AWalkTakesTwoSecondsForEverySeventyUnitsOfHeight) {
    const struct {
        float y, offY, seconds;
    } cases[] = {{10, 0, 2}, {5, 0, 0}, {76, 0, 4}, {70, 0, 2}, {10, 44, 2}, {150, 44, 6}};
    // The rows fit a walk from 64 + offY below zero, two seconds for each whole seventy. From -64
    // to 76 is 140, so 4 seconds; to 5 is 69, so none.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(walkSeconds(c.y, c.offY), c.seconds) << c.y << ", " << c.offY;
    EXPECT_FLOAT_EQ(belowScreenY(44), -108);
}

TEST(FloorTest, CoinsRestOnTheFloorAndLandNearWhereTheyAreDropped) {
    ListedDraws draws{{0.5, 0.5}};
    const gv::Vec2 resting = restingCoinSpot(44, std::ref(draws));
    EXPECT_FLOAT_EQ(resting.x, 160);
    EXPECT_FLOAT_EQ(resting.y, 0.5f * 148 + 10 - 44);
    const struct {
        float fromX, offX;
        double r;
        float x;
    } cases[] = {{100, 0, 0.5, 100},  {100, 0, 0.99, 131},  {10, 0, 0, 0},        {10, 20, 0, -20},
                 {300, 0, 0.99, 320}, {300, 20, 0.99, 331}, {100.7f, 0, 0.5, 100}};
    // A coin lands up to 32 units to either side, in whole units: 0.99 × 64 is cut to 63, less 32
    // is 31, so 100 becomes 131. The result is then held between -offX and 320 + offX, which is
    // why 10 - 32 gives 0, or -20 with an offset of 20.
    for (const auto& c : cases) {
        ListedDraws landing{{c.r, 0.5}};
        const gv::Vec2 spot = landingSpot({c.fromX, 200}, c.offX, std::ref(landing));
        EXPECT_FLOAT_EQ(spot.x, c.x) << c.fromX << " " << c.offX << " " << c.r;
        EXPECT_FLOAT_EQ(spot.y, 40);
    }
}

}  // namespace
}  // namespace glintvale::goods
