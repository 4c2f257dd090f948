/*
 * Checks how the lives for starting a live are worked out from one stored second, the deadline at
 * which the last used life is back. No count of lives is stored: lifeState derives it from the
 * deadline, the clock, the penalty and the running power-ups, and spendLife moves the deadline on.
 * Each call is given its own time, so the tests step through minutes without waiting.
 */
#include <gtest/gtest.h>

#include "StageTestSupport.h"
#include "app/StoreKeys.h"
#include "app/stage/Lives.h"

namespace glintvale::stage {
namespace {

constexpr int kNow = 1'800'000'000;

class LivesTest : public testing::StoreTest {};

// The inputs are set relative to kNow, followed by what lifeState must give for them.
struct LifeCase {
    const char* name;
    int restSeconds;  // "livePowerNum" − now
    int penalty;
    bool extraLife1, extraLife2, fastRecovery;
    int nowLife, maxLife;
    const char* recoverText;
};

TEST_F(LivesTest, LivesFromTheRecoveryDeadline) {
    // Each started 60 s of the rest is one used life, or each started 20 s with fast recovery. A
    // rest of 121 s is three lives with 121 - 120 = 1 s to the next, while 120 s is only two. A
    // penalty adds to the rest, so 0 + 90 s uses two lives, but the text then shows the penalty
    // itself.
    const LifeCase cases[] = {
        {"full", 0, 0, false, false, false, 3, 3, "FULL"},
        {"one used", 60, 0, false, false, false, 2, 3, "01:00"},
        {"one used a second ago", 59, 0, false, false, false, 2, 3, "00:59"},
        {"all used", 180, 0, false, false, false, 0, 3, "01:00"},
        {"almost one back", 121, 0, false, false, false, 0, 3, "00:01"},
        {"first back", 120, 0, false, false, false, 1, 3, "01:00"},
        {"two power-ups", 60, 0, true, true, false, 4, 5, "01:00"},
        {"one extra life", 150, 0, true, false, false, 1, 4, "00:30"},
        {"fast recovery", 20, 0, false, false, true, 2, 3, "00:20"},
        {"fast, all used", 55, 0, false, false, true, 0, 3, "00:15"},
        {"clock set back", 0, 90, false, false, false, 1, 3, "01:30"},
        {"penalty beyond every life", 30, 600, false, false, false, 0, 3, "10:00"},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored 0 stands for full lives, with no recovery under way.
        store.setInt(keys::kLivePowerNum, c.restSeconds ? kNow + c.restSeconds : 0);
        // Off is tried both as a time that has just run out and as 0, never bought.
        store.setInt(keys::powerUp("1"), c.extraLife1 ? kNow + 3600 : kNow - 1);
        store.setInt(keys::powerUp("2"), c.extraLife2 ? kNow + 3600 : 0);
        store.setInt(keys::powerUp("3"), c.fastRecovery ? kNow + 1 : 0);
        const LifeState state = lifeState(store, {kNow, c.penalty});
        EXPECT_EQ(state.nowLife, c.nowLife);
        EXPECT_EQ(state.maxLife, c.maxLife);
        EXPECT_EQ(state.canStart, c.nowLife > 0);
        EXPECT_EQ(state.lifeText, std::to_string(c.nowLife) + "/" + std::to_string(c.maxLife));
        EXPECT_EQ(state.recoverText, c.recoverText);
        if (c.nowLife != c.maxLife) {
            EXPECT_FLOAT_EQ(state.recoverTextScale, c.penalty > 0 ? 0.48f : 0.64f);
        }
    }
}

TEST_F(LivesTest, ThreeLivesInAMinuteThenRecoveryOneByOne) {
    int now = kNow;
    ASSERT_TRUE(spendLife(store, {now, 0}));
    EXPECT_EQ(store.getInt(keys::kLivePowerNum), now + 60);
    ++now;
    EXPECT_EQ(lifeState(store, {now, 0}).lifeText, "2/3");
    EXPECT_EQ(lifeState(store, {now, 0}).recoverText, "00:59");
    ASSERT_TRUE(spendLife(store, {now, 0}));
    ASSERT_TRUE(spendLife(store, {now + 10, 0}));
    // A life spent during recovery adds its 60 s to the deadline, not to the current second, so
    // three lives end at 180 s although they were spent within 11.
    EXPECT_EQ(store.getInt(keys::kLivePowerNum), kNow + 180);
    EXPECT_FALSE(lifeState(store, {now + 10, 0}).canStart);
    // No life left: nothing is spent and the deadline stays.
    EXPECT_FALSE(spendLife(store, {now + 10, 0}));
    EXPECT_EQ(store.getInt(keys::kLivePowerNum), kNow + 180);
    EXPECT_EQ(lifeState(store, {kNow + 60, 0}).nowLife, 1);
    EXPECT_EQ(lifeState(store, {kNow + 120, 0}).nowLife, 2);
    EXPECT_EQ(lifeState(store, {kNow + 180, 0}).recoverText, "FULL");
}

TEST_F(LivesTest, RecoveryPowerUpMakesALifeCostTwentySeconds) {
    store.setInt(keys::powerUp("3"), kNow + 3600);
    ASSERT_TRUE(spendLife(store, {kNow, 0}));
    ASSERT_TRUE(spendLife(store, {kNow, 0}));
    EXPECT_EQ(store.getInt(keys::kLivePowerNum), kNow + 40);
    // The rest of 20 s is a single used life at this rate; at 60 s a life the result would be the
    // same, but not the deadline above.
    EXPECT_EQ(lifeState(store, {kNow + 20, 0}).nowLife, 2);
    EXPECT_EQ(lifeState(store, {kNow + 40, 0}).nowLife, 3);
}

TEST_F(LivesTest, ThePenaltyCountsAgainstTheLivesLeft) {
    // With 100 s of clock lag only one life remains, and it can still be spent.
    ASSERT_TRUE(spendLife(store, {kNow, 100}));
    // The penalty is not written into the deadline, which moves by the usual 60 s.
    EXPECT_EQ(store.getInt(keys::kLivePowerNum), kNow + 60);
    // Now 60 + 100 = 160 s count, which is three started minutes.
    EXPECT_EQ(lifeState(store, {kNow, 100}).nowLife, 0);
    EXPECT_FALSE(spendLife(store, {kNow, 100}));
}

}  // namespace
}  // namespace glintvale::stage
