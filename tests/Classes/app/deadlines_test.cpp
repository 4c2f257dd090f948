// Deadlines in the store: set from now (and the penalty), read as seconds
// left, and a passed one written back as 0 so a clock set back cannot revive it.
#include <gtest/gtest.h>

#include <climits>

#include "app/Deadlines.h"
#include "app/StoreKeys.h"
#include "app/stage/Fever.h"
#include "app/stage/Lives.h"

namespace glintvale {
namespace {

constexpr int kNow = 1'800'000'000;

class DeadlinesTest : public ::testing::Test {
protected:
    void SetUp() override { store.open(":memory:"); }
    gv::KeyValueStore store;
};

TEST_F(DeadlinesTest, ReadingGivesSecondsLeftAndClearsAPassedDeadline) {
    struct Case {
        const char* name;
        int stored;
        int left;
        int storedAfter;
    };
    const Case cases[] = {
        {"never set", 0, 0, 0},
        {"running", kNow + 500, 500, kNow + 500},
        {"due this second", kNow, 0, kNow},
        {"a second ago", kNow - 1, 0, 0},
        {"negative", -50, 0, 0},
        {"the most negative", INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt("shop_item_1_1", c.stored);
        EXPECT_EQ(deadlines::secondsLeft(store, "shop_item_1_1", kNow), c.left);
        EXPECT_EQ(store.getInt("shop_item_1_1"), c.storedAfter);
    }
}

TEST_F(DeadlinesTest, SettingAddsTheSecondsAndThePenaltyToNow) {
    deadlines::set(store, keys::kPausePRTimeNum, kNow, 10800);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), kNow + 10800);
    deadlines::set(store, keys::kFeverPowerNum, kNow, 21600, 90);
    EXPECT_EQ(store.getInt(keys::kFeverPowerNum), kNow + 21690);
}

TEST_F(DeadlinesTest, ThePenaltyIsTheLagBehindTheSecondTheClockWasSetBackFrom) {
    store.setInt(keys::kPenaltyTime, kNow + 100);
    EXPECT_EQ(deadlines::penaltySeconds(store, kNow), 100);
    EXPECT_EQ(deadlines::penaltySeconds(store, kNow + 100), 0);
    EXPECT_EQ(deadlines::penaltySeconds(store, kNow + 500), 0);
    store.setInt(keys::kPenaltyTime, INT_MIN);
    EXPECT_EQ(deadlines::penaltySeconds(store, kNow), 0);
}

// Every life spent at kNow is back at kNow + 180; the player looks at kNow +
// 200, then sets the clock back to kNow + 100 (a penalty of 100 s). Only the
// penalty may cost lives now: 1/3, not the 0/3 of the old deadline.
TEST_F(DeadlinesTest, AStaleRecoveryDeadlineDoesNotComeBackAfterTheClockIsSetBack) {
    store.setInt(keys::kLivePowerNum, kNow + 180);
    EXPECT_EQ(stage::lifeState(store, {kNow + 200, 0}).lifeText, "3/3");
    EXPECT_EQ(stage::lifeState(store, {kNow + 100, 100}).lifeText, "1/3");
}

// The last second an int key holds: 2038-01-19 03:14:07 UTC.
constexpr Second kLastStored = 2'147'483'647;

TEST_F(DeadlinesTest, SecondsAreKeptAsTheIntKeysCanHoldThem) {
    struct Case {
        Second second;
        int stored;
    };
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{kNow, kNow}, Case{kLastStored, 2147483647},
                          Case{kLastStored + 1, 2147483647}, Case{Second{1} << 40, 2147483647}})
        EXPECT_EQ(deadlines::storedSecond(c.second), c.stored) << c.second;
}

// Near and past 2038 the deadline a rule sets is kept as the last second; it
// is over once that second has passed, and no sum overflows on the way.
TEST_F(DeadlinesTest, DeadlinesAtTheEndOfTheIntSecondsEndThere) {
    deadlines::set(store, keys::kFeverPowerNum, kLastStored - 100, 21600, 90);
    EXPECT_EQ(store.getInt(keys::kFeverPowerNum), 2147483647);
    EXPECT_EQ(deadlines::secondsLeft(store, keys::kFeverPowerNum, kLastStored - 100), 100);
    EXPECT_EQ(deadlines::secondsLeft(store, keys::kFeverPowerNum, kLastStored + 86400), 0);
    EXPECT_EQ(store.getInt(keys::kFeverPowerNum), 0);

    deadlines::set(store, keys::kPausePRTimeNum, kLastStored + 86400, 10800);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), 2147483647);
    EXPECT_EQ(deadlines::secondsLeft(store, keys::kPausePRTimeNum, kLastStored + 86400), 0);
}

// A clock that fell back to 1970 (a flat battery) lags the start time by
// decades: the penalty, the lives and the fever count it without overflowing.
TEST_F(DeadlinesTest, AClockBackIn1970CostsEveryLifeAndTheFever) {
    const Second reset = 100;
    store.setInt(keys::kPenaltyTime, kNow);
    store.setInt(keys::kLivePowerNum, kNow + 60);
    store.setInt(keys::kFeverPowerNum, kNow + 3600);
    const int penalty = deadlines::penaltySeconds(store, reset);
    EXPECT_EQ(penalty, kNow - reset);
    EXPECT_EQ(stage::lifeState(store, {reset, penalty}).lifeText, "0/3");
    stage::Fever fever;
    EXPECT_FALSE(fever.tick(store, {reset, penalty}).ready);
}

}  // namespace
}  // namespace glintvale
