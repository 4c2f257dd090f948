/*
 * Checks the rules for experience, balances and sales, most of them against a key-value store in a
 * fresh temporary folder. The usual pattern is to write the state before, call one function, and
 * read back each value it may have changed. Parameterised cases cover the ordinary thresholds, and
 * separate tests push values to the top of an int, where sums must stop and not wrap. The
 * experience table is tried both as the game ships it and with broken entries.
 */
#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <fstream>

#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "support/TempDir.h"

namespace glintvale::progress {
namespace {

// 10, 20, 30, … : entry i costs 10 × (i + 1).
ExpTable steps(int entries) {
    ExpTable table;
    for (int i = 0; i < entries; ++i) table.push_back(10 * (i + 1));
    return table;
}

// Each test opens a new database in its own folder, so keys that a test does not write start out
// unset.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        dir_ = gv::testing::freshTempDir();
        store_.open((dir_ / "store.sqlite").string());
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, because the database file is in use
        // until then.
        store_.close();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    gv::KeyValueStore store_;
};

// Experience stored for an idol, with the table 10, 20, 30, … 510: the
// stored exp plus the gift pays for as many levels as it covers, entry
// min(level, 50) a level, and the all-time total grows by the gift.
struct Gain {
    int level, exp, amount;
    bool withTable;
    int levelAfter, expAfter;
};

// Takes the open store from StoreTest and the case from the parameter interface.
class ExpGainTest : public StoreTest, public ::testing::WithParamInterface<Gain> {};

TEST_P(ExpGainTest, StoresTheLevelsTheExperiencePaysFor) {
    const Gain& g = GetParam();
    store_.setInt(keys::characterLevel(3), g.level);
    store_.setInt(keys::characterExp(3), g.exp);
    store_.setInt(keys::characterTotalExp(3), 100);
    // An empty table stands for one that could not be used: the experience is kept, but no level
    // is taken.
    saveExp(store_, g.withTable ? steps(51) : ExpTable{}, 3, g.amount);
    EXPECT_EQ(store_.getInt(keys::characterLevel(3)), g.levelAfter);
    EXPECT_EQ(store_.getInt(keys::characterExp(3)), g.expAfter);
    // The all-time total grows by the gift alone and is never reduced by the levels it pays for.
    EXPECT_EQ(store_.getInt(keys::characterTotalExp(3)), 100 + g.amount);
}

// In the case past the table, 1025 points at level 60 pay 510 twice, which gives level 62 with 5
// left. In the first case 15 points remain at level 2, where the next level costs 30, so the climb
// stops.
INSTANTIATE_TEST_SUITE_P(
    Gifts, ExpGainTest,
    ::testing::Values(Gain{0, 5, 40, true, 2, 15},  // 45 − 10 − 20: two levels at once
                      Gain{1, 0, 19, true, 1, 19},  // one short of 20: only accumulates
                      Gain{1, 0, 20, true, 2, 0},   // exactly the need: the level is taken
                      Gain{0, 9, 1, true, 1, 0},    // the need reached by the stored exp
                      Gain{50, 0, 509, true, 50, 509},
                      Gain{60, 0, 2 * 510 + 5, true, 62, 5},     // past the table: 510 a level
                      Gain{4, 0, 1000000, false, 4, 1000000}));  // no table, no level

TEST(ExpTableTest, LevelsPastTheTableCostItsLastEntry) {
    EXPECT_EQ(neededExp(steps(51), 49), 500);
    EXPECT_EQ(neededExp(steps(51), 50), 510);
    EXPECT_EQ(neededExp(steps(51), 60), 510);
    // The limit follows the length of the table: with entries 10, 20, 30, level 5 costs the last
    // one, 30.
    EXPECT_EQ(neededExp(steps(3), 5), 30);
}

TEST(ExpTableTest, TheGameTableStartsQuickAndKeepsGrowing) {
    gv::setLogEcho(false);
    // Another test may have left the shared file lookup pointing at its own folder, so it is reset
    // first.
    gv::FileUtils::instance().reset();
    gv::FileUtils::instance().setResourceRoot(GV_TEST_RESOURCES);
    gv::FileUtils::instance().setSearchPaths({"hd"});
    ExpTable table = readExpTable("plist/exp.plist");
    // Fatal because entries 0 and 50 are read by index below.
    ASSERT_GE(table.size(), 51u);
    EXPECT_LE(table[0], 20);
    for (std::size_t i = 1; i < table.size(); ++i) EXPECT_GT(table[i], table[i - 1]) << i;
    EXPECT_GE(table[50], 50 * table[0]);
}

TEST(ExpTableTest, EntriesBelowOneAreLoggedAndRaised) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    const auto dir = gv::testing::freshTempDir();
    std::filesystem::create_directories(dir / "plist");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before readExpTable opens it.
    std::ofstream(dir / "plist" / "exp.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>"
           "<integer>10</integer><integer>0</integer><string>oops</string></array></plist>";
    gv::FileUtils::instance().reset();
    gv::FileUtils::instance().setResourceRoot(dir.string());
    // Both the 0 and the text become 1, and the entry keeps its place. A level that cost 0 would
    // use up no experience, so a climb through such levels would never run out of points.
    EXPECT_EQ(readExpTable("plist/exp.plist"), (ExpTable{10, 1, 1}));
    int complaints = 0;
    // Only lines naming the file are counted, one for each of the two bad entries.
    for (const auto& line : gv::loggedLines())
        if (line.find("exp.plist") != std::string::npos) ++complaints;
    EXPECT_EQ(complaints, 2);
    std::filesystem::remove_all(dir);
}

// `left` is the balance expected afterwards: unchanged when the payment is refused, otherwise the
// balance less the price.
struct Payment {
    const char* key;
    int balance, price;
    bool paid;
    int left;
};

class PaymentTest : public StoreTest, public ::testing::WithParamInterface<Payment> {};

TEST_P(PaymentTest, APaymentTheBalanceDoesNotCoverChangesNothing) {
    const Payment& p = GetParam();
    store_.setInt(p.key, p.balance);
    EXPECT_EQ(payBalance(store_, p.key, p.price), p.paid);
    EXPECT_EQ(store_.getInt(p.key), p.left);
}

// Both currencies are tried. Paying the exact balance is allowed and leaves 0, while one coin
// short is refused.
INSTANTIATE_TEST_SUITE_P(Balances, PaymentTest,
                         ::testing::Values(Payment{keys::kTotalPoint, 99, 100, false, 99},
                                           Payment{keys::kTotalPoint, 100, 100, true, 0},
                                           Payment{keys::kTotalStone, 4, 5, false, 4},
                                           Payment{keys::kTotalStone, 30, 5, true, 25}));

// Values at the top of an int stay there rather than wrapping round.
TEST_F(StoreTest, SumsPastTheLargestIntStayAtIt) {
    store_.setInt(keys::kTotalPoint, INT_MAX - 5);
    addBalance(store_, keys::kTotalPoint, 100);
    EXPECT_EQ(store_.getInt(keys::kTotalPoint), INT_MAX);
    // A balance that was held at the limit is an ordinary number afterwards: paying 7 takes
    // exactly 7 off the limit.
    EXPECT_TRUE(payBalance(store_, keys::kTotalPoint, 7));
    EXPECT_EQ(store_.getInt(keys::kTotalPoint), INT_MAX - 7);

    // The three counters start 1, 10 and 0 below the limit, so the experience gift and the sale
    // push each of them past it.
    store_.setInt(keys::characterTotalExp(1), INT_MAX - 1);
    store_.setInt(keys::characterSales(1), INT_MAX - 10);
    store_.setInt(keys::goodsItemSales(1, "3"), INT_MAX);
    saveExp(store_, {10, 20}, 1, 50);
    recordGoodsSale(store_, 1, "3", 45);
    EXPECT_EQ(store_.getInt(keys::characterTotalExp(1)), INT_MAX);
    EXPECT_EQ(store_.getInt(keys::characterSales(1)), INT_MAX);
    EXPECT_EQ(store_.getInt(keys::goodsItemSales(1, "3")), INT_MAX);
}

// Experience at the top of an int past the table's end pays every level it
// covers at once; a level at the top of an int stays there.
TEST(ExpGainLimitsTest, TheLargestValuesSaturate) {
    struct Case {
        const char* name;
        LevelState before;
        int amount;
        LevelState after;
    };
    // Both entries lie below the levels tested, so every level costs 20. INT_MAX + 10 is
    // 2147483657, which pays 107374182 levels and leaves 17; the sum itself does not fit an int.
    // At the last level nothing more can be bought, so experience gathers there until it too
    // reaches the limit.
    const ExpTable table{10, 20};
    const Case cases[] = {
        {"all the experience an int holds", {5, INT_MAX}, 10, {5 + 107374182, 17}},
        {"the last level", {INT_MAX, 0}, 1000, {INT_MAX, 1000}},
        {"the last level, full", {INT_MAX, INT_MAX}, 1000, {INT_MAX, INT_MAX}},
        {"one level short of the last", {INT_MAX - 1, 15}, 10, {INT_MAX, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelState after = gainExp(table, c.before, c.amount);
        EXPECT_EQ(after.level, c.after.level);
        EXPECT_EQ(after.exp, c.after.exp);
    }
}

TEST_F(StoreTest, EarningsNeverTakeABalanceBelowZero) {
    store_.setInt(keys::kTotalPoint, 200);
    // A negative amount is accepted, but the result stops at zero: 200 - 500 gives 0, while 7 - 2
    // below gives the plain 5.
    addBalance(store_, keys::kTotalPoint, -500);
    EXPECT_EQ(store_.getInt(keys::kTotalPoint), 0);
    addBalance(store_, keys::kTotalStone, 7);
    addBalance(store_, keys::kTotalStone, -2);
    EXPECT_EQ(store_.getInt(keys::kTotalStone), 5);
}

// `salesBefore` counts the sales already stored, so 9 stands for the tenth sale about to be made.
struct Sale {
    int salesBefore;
    bool raisesMission;
};

class SaleTest : public StoreTest, public ::testing::WithParamInterface<Sale> {};

TEST_P(SaleTest, TheTenthThirtiethAndFiftiethSaleRaiseTheMissionFlag) {
    const Sale& s = GetParam();
    store_.setInt(keys::goodsItemSales(2, "7"), s.salesBefore);
    store_.setInt(keys::characterSales(2), 300);
    // The return value and the stored flag must agree. The item's counter goes up by one per sale,
    // while the idol's total grows by the amount, 300 + 45 = 345.
    EXPECT_EQ(recordGoodsSale(store_, 2, "7", 45), s.raisesMission);
    EXPECT_EQ(store_.getInt(keys::kGoodsClearMission), s.raisesMission ? 1 : 0);
    EXPECT_EQ(store_.getInt(keys::goodsItemSales(2, "7")), s.salesBefore + 1);
    EXPECT_EQ(store_.getInt(keys::characterSales(2)), 345);
}

// Only the sale that lands exactly on a mark raises the flag: 9 before does, 8 and 10 do not, and
// the fifty-first sale does not either.
INSTANTIATE_TEST_SUITE_P(Counts, SaleTest,
                         ::testing::Values(Sale{0, false}, Sale{8, false}, Sale{9, true},
                                           Sale{10, false}, Sale{29, true}, Sale{49, true},
                                           Sale{50, false}));

TEST(FittedScaleTest, OnlyWideTextShrinks) {
    EXPECT_FLOAT_EQ(fittedScale(100, 145, 0.32f), 0.32f);
    EXPECT_FLOAT_EQ(fittedScale(145, 145, 0.32f), 0.32f);
    // Text twice as wide as its space gets half the scale, 0.32 × 145 / 290 = 0.16. At exactly 145
    // the scale is still untouched.
    EXPECT_FLOAT_EQ(fittedScale(290, 145, 0.32f), 0.16f);
    EXPECT_FLOAT_EQ(fittedScale(100, 50, 0.4f), 0.2f);
}

}  // namespace
}  // namespace glintvale::progress
