// Power-ups: the time left on one (and a damaged deadline), the panel a row
// opens, and what a purchase writes, with the values written out from the
// rules.
#include <gtest/gtest.h>

#include <climits>

#include "app/StoreKeys.h"
#include "app/shop/PowerUps.h"
#include "app/stage/Lives.h"

namespace glintvale::shop {
namespace {

// Leaves 347,483,647 seconds below INT_MAX, so the sums in these tests have room in an int.
constexpr int kNow = 1'800'000'000;

// The price is coins first, then stones. The time is in seconds, with 0 for a permanent power-up
// and nullopt for one whose duration is not given.
PowerUp powerUp(const char* id, Price price, std::optional<int> time) {
    return {id, "name", "description", price, time, ""};
}

class PowerUpsTest : public ::testing::Test {
protected:
    // Every test has a fixture object of its own and so starts with an empty store. Rows within
    // one test do share it, which is why the loops write their keys anew.
    void SetUp() override { store.open(":memory:"); }
    gv::KeyValueStore store;
};

// The longest run itself is still accepted, and one second more is damage. Reading also writes: a
// deadline that gives no time left, whether ended, negative or too far ahead, is set back to 0 in
// the store. The INT_MAX row shows that the longest run is shorter than the 347,483,647 seconds
// between kNow and INT_MAX.
TEST_F(PowerUpsTest, TimeLeftNeverNegativeAndADeadlineTooFarAheadIsCleared) {
    struct Case {
        const char* name;
        int stored;
        int left;
        int storedAfter;
    };
    const Case cases[] = {
        {"never bought", 0, 0, 0},
        {"running", kNow + 600, 600, kNow + 600},
        {"the longest run", kNow + kLongestRun, kLongestRun, kNow + kLongestRun},
        {"a second past the longest run", kNow + kLongestRun + 1, 0, 0},
        {"the end of time", INT_MAX, 0, 0},
        {"ended", kNow - 1, 0, 0},
        {"negative", -50, 0, 0},
        {"the most negative", INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt("shop_item_1_5", c.stored);
        // Has to come before the check of the store, since this call does the clearing.
        EXPECT_EQ(secondsLeft(store, "5", kNow), c.left);
        EXPECT_EQ(store.getInt("shop_item_1_5"), c.storedAfter);
    }
}

// The last clock check was at kNow; a power-up bought then has an hour left.
// A clock set back since makes the rest longer, never damaged: the bound is
// measured from the latest second the game has seen.
TEST_F(PowerUpsTest, AClockSetBackNeverClearsARunningPowerUp) {
    constexpr Second kDay = 86400;
    struct Case {
        const char* name;
        Second now;
        int stored;
        int left;
        int storedAfter;
    };
    // In the second row the time left is 1,800,000,000 + 157,766,400 + 3,600 = 1,957,770,000
    // seconds. Measured from the clock as it stands, that would be far past the longest run and
    // cleared. Measured from the stored kNow it is only an hour. The last row is one second too
    // long even from kNow, so a wrong clock does not shield a damaged value.
    const Case cases[] = {
        {"set back 35 days", kNow - 35 * kDay, kNow + 3600, 35 * 86400 + 3600, kNow + 3600},
        {"set back to 1965", -157'766'400, kNow + 3600, 1'957'770'000, kNow + 3600},
        {"set back, and damaged", kNow - 35 * kDay, kNow + kLongestRun + 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The time of the last clock check, from which the bound is measured when the clock now
        // reads earlier.
        store.setInt(keys::kStartTime, kNow);
        store.setInt("shop_item_1_5", c.stored);
        EXPECT_EQ(secondsLeft(store, "5", c.now), c.left);
        EXPECT_EQ(store.getInt("shop_item_1_5"), c.storedAfter);
    }
    // Once the clock is right again, the hour runs on from where it was.
    store.setInt("shop_item_1_5", kNow + 3600);
    // Called for its effect on the store, not its result: a reading under the wrong clock must
    // leave the deadline alone, so that 3600 - 600 = 3000 seconds remain afterwards. The deadline
    // is written again just before because the last row cleared it.
    secondsLeft(store, "5", kNow - 35 * kDay);
    EXPECT_EQ(secondsLeft(store, "5", kNow + 600), 3000);
}

// Other code reads the same deadlines through its own functions, so the bound has to hold there as
// well and not only in secondsLeft.
TEST_F(PowerUpsTest, TheLivesAndThePromotionKeepTheirPowerUpsWithTheClockSetBack) {
    const Second setBack = Second{kNow} - 35 * 86400;
    store.setInt(keys::kStartTime, kNow);
    store.setInt("shop_item_1_1", kNow + 3600);
    EXPECT_EQ(stage::lifeRules(store, setBack).maxLife, 4);
    EXPECT_EQ(store.getInt("shop_item_1_1"), kNow + 3600);

    // The promotion boost adds to a promotion still running after the clock
    // was set back, rather than starting one afresh.
    store.setInt(keys::kPausePRTimeNum, kNow + 600);
    applyPurchase(store, powerUp("4", {0, 5}, 3600), setBack);
    // The new end is counted from the stored end of the promotion. Starting afresh would count
    // from setBack and cut the promotion short by more than a month.
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), kNow + 600 + kPromotionBoostSeconds);
}

// The limit is 4 with power-up 1 running alone, as in the test above, and here with power-up 2
// alone, since the deadline of 1 is past the longest run. Working out the life rules also clears
// that deadline in the store.
TEST_F(PowerUpsTest, TheHomeStageIgnoresADamagedLifeDeadline) {
    store.setInt("shop_item_1_1", INT_MAX);
    store.setInt("shop_item_1_2", kNow + 60);
    EXPECT_EQ(stage::lifeRules(store, kNow).maxLife, 4);
    EXPECT_EQ(store.getInt("shop_item_1_1"), 0);
}

// The duration decides how the stored number is read. For a timed power-up it is a deadline, and
// the result is the seconds left, here 90. For a permanent one it is a flag returned as it is: a 1
// taken for a deadline would have ended long ago. An id never written gives 0.
TEST_F(PowerUpsTest, HeldWhileRunningOrOnceAPermanentOneIsOwned) {
    store.setInt("shop_item_1_1", kNow + 90);
    store.setInt("shop_item_1_8", 1);
    EXPECT_EQ(heldValue(store, powerUp("1", {800, 0}, 3600), kNow), 90);
    EXPECT_EQ(heldValue(store, powerUp("8", {0, 10}, 0), kNow), 1);
    EXPECT_EQ(heldValue(store, powerUp("9", {0, 10}, 0), kNow), 0);
    store.setInt("shop_item_1_1", kNow - 1);
    EXPECT_EQ(heldValue(store, powerUp("1", {800, 0}, 3600), kNow), 0);
}

TEST_F(PowerUpsTest, ThePanelOffersOnlyWhatIsNotHeldAndIsPaidFor) {
    using Case = PowerUpPanel::Case;
    struct Row {
        const char* name;
        PowerUp powerUp;
        // What heldValue returns: seconds left for a timed power-up, 1 for a permanent one, 0 when
        // not held.
        int held;
        Wallet wallet;
        Case panelCase;
        // The order counts, as the vectors are compared whole: stones come before coins.
        std::vector<Reason> reasons;
        // The time line belongs to timed power-ups, whether held, offered or refused; the
        // countdown needs one that is running. An unavailable power-up has neither.
        bool timeLine, countdown;
    };
    // A wallet holding exactly the price is enough, so 800 coins buy and 799 do not. A missing
    // price or duration is not the same as 0: without the price or the duration the power-up is
    // unavailable however full the wallet, while a duration of 0 means permanent and can be sold.
    const Row rows[] = {
        {"running", powerUp("1", {800, 0}, 3600), 600, {9999, 99}, Case::Held, {}, true, true},
        {"owned for good", powerUp("8", {0, 10}, 0), 1, {9999, 99}, Case::Held, {}, false, false},
        {"for sale", powerUp("1", {800, 0}, 3600), 0, {1000, 0}, Case::Offer, {}, true, false},
        {"exactly the price",
         powerUp("1", {800, 0}, 3600),
         0,
         {800, 0},
         Case::Offer,
         {},
         true,
         false},
        {"coins short",
         powerUp("1", {800, 0}, 3600),
         0,
         {799, 0},
         Case::Refuse,
         {Reason::Coins},
         true,
         false},
        {"both prices, both short",
         powerUp("7", {100, 5}, 600),
         0,
         {99, 4},
         Case::Refuse,
         {Reason::Stones, Reason::Coins},
         true,
         false},
        {"both prices, stones short",
         powerUp("7", {100, 5}, 600),
         0,
         {100, 4},
         Case::Refuse,
         {Reason::Stones},
         true,
         false},
        {"permanent, for sale",
         powerUp("8", {0, 10}, 0),
         0,
         {0, 10},
         Case::Offer,
         {},
         false,
         false},
        {"no price",
         powerUp("1", {std::nullopt, 0}, 3600),
         0,
         {9999, 99},
         Case::Unavailable,
         {},
         false,
         false},
        {"no duration",
         powerUp("1", {800, 0}, std::nullopt),
         0,
         {9999, 99},
         Case::Unavailable,
         {},
         false,
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The panel depends on these three values alone, so the rows need neither store nor clock.
        const PowerUpPanel panel = powerUpPanel(r.powerUp, r.held, r.wallet);
        EXPECT_EQ(panel.panelCase, r.panelCase);
        EXPECT_EQ(panel.reasons, r.reasons);
        EXPECT_EQ(panel.timeLine, r.timeLine);
        EXPECT_EQ(panel.countdown, r.countdown);
    }
}

// A timed purchase stores kNow plus its duration, and a permanent one stores 1. The side effects
// of ids 3 and 4 belong to their timed forms only.
TEST_F(PowerUpsTest, APurchaseWritesItsDeadlineAndOnlyIds3And4ActAtOnce) {
    struct Case {
        const char* name;
        PowerUp powerUp;
        int livesBefore, promotionBefore;  // "livePowerNum", "pausePRTimeNum"
        int heldAfter, livesAfter, promotionAfter;
    };
    const int recovering = kNow + 120;  // two lives still to come back
    const int promoting = kNow + 600;
    // Quick recovery moves the end of recovery from kNow + 120 to kNow, so no life is left to wait
    // for. The boost counts from the stored end only if that is still ahead and believable: kNow +
    // 600 becomes kNow + 11400, but kNow - 5 gives kNow + 10800. INT_MAX also starts from now;
    // adding to it would overflow an int.
    const Case cases[] = {
        {"an extra life", powerUp("1", {800, 0}, 3600), recovering, promoting, kNow + 3600,
         recovering, promoting},
        {"quick recovery fills the lives", powerUp("3", {1500, 0}, 1800), recovering, promoting,
         kNow + 1800, kNow, promoting},
        {"a permanent quick recovery does not", powerUp("3", {1500, 0}, 0), recovering, promoting,
         1, recovering, promoting},
        {"the boost lengthens a running promotion", powerUp("4", {0, 5}, 10800), recovering,
         promoting, kNow + 10800, recovering, kNow + 600 + 10800},
        {"the boost starts one from now", powerUp("4", {0, 5}, 10800), recovering, 0, kNow + 10800,
         recovering, kNow + 10800},
        {"after an ended promotion too", powerUp("4", {0, 5}, 10800), recovering, kNow - 5,
         kNow + 10800, recovering, kNow + 10800},
        {"and after a damaged one", powerUp("4", {0, 5}, 10800), recovering, INT_MAX, kNow + 10800,
         recovering, kNow + 10800},
        {"a permanent boost does not", powerUp("4", {0, 5}, 0), recovering, promoting, 1,
         recovering, promoting},
        {"fast making", powerUp("5", {2000, 0}, 3600), recovering, promoting, kNow + 3600,
         recovering, promoting},
        {"an id past 6 only keeps its state", powerUp("7", {100, 5}, 600), recovering, promoting,
         kNow + 600, recovering, promoting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows buy the same id in one store, so its key is reset; otherwise a deadline
        // left by an earlier row could satisfy the check below.
        store.setInt(keys::powerUp(c.powerUp.id), 0);
        store.setInt(keys::kLivePowerNum, c.livesBefore);
        store.setInt(keys::kPausePRTimeNum, c.promotionBefore);
        applyPurchase(store, c.powerUp, kNow);
        EXPECT_EQ(store.getInt(keys::powerUp(c.powerUp.id)), c.heldAfter);
        EXPECT_EQ(store.getInt(keys::kLivePowerNum), c.livesAfter);
        EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), c.promotionAfter);
    }
}

}  // namespace
}  // namespace glintvale::shop
