/*
 * Checks how a goods shelf moves through its stored modes, from "empty" to "making", "perfection",
 * "sell" and back to "empty". Shelf state lives in the key-value store, so most tests write a
 * shelf's keys, call the shelf functions with a chosen second as the clock, and read the keys
 * back. Time passes only through that second, so no test waits. The first tests evaluate shelves
 * for progress and sales, the middle ones build the floor and repair broken records, and the last
 * ones cover the player's actions and what they cost.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GoodsTestSupport.h"
#include "app/StoreKeys.h"
#include "app/goods/Shelves.h"
#include "support/TempDir.h"

namespace glintvale::goods {
namespace {

using testing::GoodsStoreTest;
using testing::itemEntry;
using testing::ItemText;
using testing::kNow;

// Idol 2's item "3" is the worked example: 600 s to make, 300 s to sell,
// 20 coins a unit to make, 45 coins a unit sold.
constexpr int kTable = 2;
// The key of the item inside its table, stored as a string because shelves keep it that way under
// goodsNo.
constexpr const char* kItem = "3";

// Every test starts with one item, "towel", in table 2. Evaluations made through evaluate() append
// to sales and add to floorValue; both keep growing within a test, so tests that count sales for
// each case clear the list themselves.
class ShelvesTest : public GoodsStoreTest {
protected:
    void SetUp() override {
        GoodsStoreTest::SetUp();
        setTable(kTable, {{kItem, itemEntry("towel")}});
    }
    // Replaces the item that shelves refer to by table and key. A shelf already written picks up
    // the new times at its next evaluation, so this may be called before or after putShelf.
    void useItem(const ItemText& text) { setTable(kTable, {{kItem, itemEntry("towel", text)}}); }
    // Writes the same second as the making and the selling start, so one helper serves both modes.
    // It leaves goodsShelf alone: a shelf above the stored count is written but is still not
    // owned.
    void putShelf(int shelf, const char* mode, int units, int start, int sold = 0) {
        store.setString(keys::goodsMode(shelf), mode);
        store.setString(keys::goodsNo(shelf), kItem);
        store.setInt(keys::goodsListNum(shelf), kTable);
        store.setInt(keys::goodsNum(shelf), units);
        store.setInt(keys::goodsStartToMakeTime(shelf), start);
        store.setInt(keys::goodsStartToSellTime(shelf), start);
        store.setInt(keys::goodsSoldNum(shelf), sold);
    }
    // The floor as the sink sees it: every sale drops its coins.
    ShelfView evaluate(int shelf, int now, int penalty = 0) {
        // The power-ups are read from the store for the same second as the evaluation, so a test
        // switches one on or off just by writing its end time before the call.
        return evaluateShelf(store, shelf, tables, {now, penalty}, readPowerUps(store, now),
                             [this](const Sale& sale) {
                                 sales.push_back(sale);
                                 // The sink answers with the raw total and applies no limit. That
                                 // answer is what ends up under kNowFieldCoinNum, so a cap seen
                                 // there comes from the evaluation and not from here.
                                 floorValue += sale.item->coinSell;
                                 return floorValue;
                             });
    }
    std::string mode(int shelf) { return store.getString(keys::goodsMode(shelf)); }

    std::vector<Sale> sales;
    int floorValue = 0;
};

struct MakingCase {
    const char* name;
    int units;
    const char* timeMake;
    std::optional<int> powerUpLeft;  // seconds the making power-up still runs
    int penalty;
    int elapsed;
    const char* mode;
    // Fraction of the batch time that has passed. It is 0 once the batch is finished, not 1.
    float progress;
};

// The time needed is units times timeMake, divided by three under the power-up, plus the penalty.
// Three units of 600 s take 1800 s, or 600 s with the power-up; two units with a penalty of 50
// take 1250 s, so 1200 s gives 0.96. The power-up counts for the whole batch if it runs at the
// moment of evaluation, even with one second left.
TEST_F(ShelvesTest, MakingFinishesWhenTheBatchTimeAndThePenaltyHavePassed) {
    const MakingCase cases[] = {
        {"two units of 600 s, a second short", 2, "600", {}, 0, 1199, "making", 1199.f / 1200},
        {"two units of 600 s, done", 2, "600", {}, 0, 1200, "perfection", 0},
        {"three units, power-up with 1 s left", 3, "600", 1, 0, 600, "perfection", 0},
        {"three units, power-up, a second short", 3, "600", 1, 0, 599, "making", 599.f / 600},
        {"three units, power-up just expired", 3, "600", -1, 0, 600, "making", 600.f / 1800},
        {"1000 s three times faster is 333 s", 1, "1000", 3600, 0, 333, "perfection", 0},
        {"penalty 50: a batch of 1200 s takes 1250", 2, "600", {}, 50, 1200, "making", 0.96f},
        {"penalty 50, done", 2, "600", {}, 50, 1250, "perfection", 0},
        {"clock set back behind the start", 1, "600", {}, 0, -100, "making", 0},
    };
    for (const MakingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemText text;
        text.timeMake = c.timeMake;
        useItem(text);
        putShelf(0, "making", c.units, kNow - c.elapsed);
        // The optional is tested for having a value, not for being non-zero. A value of -1
        // therefore stores an end one second in the past, while no value stores 0.
        store.setInt(keys::powerUp("5"), c.powerUpLeft ? kNow + *c.powerUpLeft : 0);
        const ShelfView view = evaluate(0, kNow, c.penalty);
        EXPECT_EQ(mode(0), c.mode);
        EXPECT_EQ(view.mode, *parseMode(c.mode));
        EXPECT_FLOAT_EQ(view.progress, c.progress);
        // One side has to become a std::string; comparing the two character pointers would compare
        // addresses.
        EXPECT_EQ(view.busy, std::string(c.mode) == "making");
    }
    // The list is not cleared between the cases, so this covers all of them at once.
    EXPECT_TRUE(sales.empty());
}

struct SellingCase {
    const char* name;
    int units;
    const char* timeSell;
    bool fastSelling;
    int penalty;
    // Units already counted in goodsSoldNum when the evaluation starts. They must not reach the
    // sink again.
    int soldBefore;
    int elapsed;
    int credited;  // units credited by this evaluation
    const char* mode;
    // The stored sold count afterwards. It goes back to 0 when the batch sells out, so that the
    // next batch starts clean.
    int soldAfter;
    int unitsLeft;
};

// The units due are the elapsed time divided by the time per unit, limited to the batch, and only
// those beyond the stored sold count are credited. With 60 s a unit, 120 s makes two due, and one
// credited before leaves one. If the clock goes back and fewer are due than were sold, nothing is
// credited and the count stays. A unit's time never drops below one second: 2 s divided by three
// would otherwise be 0.
TEST_F(ShelvesTest, SellingCreditsTheUnitsDueSinceTheLastEvaluation) {
    const SellingCase cases[] = {
        {"none due yet", 3, "60", false, 0, 0, 59, 0, "sell", 0, 3},
        {"the first due", 3, "60", false, 0, 0, 60, 1, "sell", 1, 2},
        {"two due, one credited before", 3, "60", false, 0, 1, 120, 1, "sell", 2, 1},
        {"ten hours away: all three at once", 3, "60", false, 0, 0, 36000, 3, "empty", 0, 0},
        {"clock set back below the credited", 3, "60", false, 0, 2, 0, 0, "sell", 2, 1},
        {"set back, then caught up to the batch", 3, "60", false, 0, 2, 180, 1, "empty", 0, 0},
        {"a sold count above the batch", 3, "60", false, 0, 5, 0, 0, "empty", 0, 0},
        {"worked example: the first of two", 2, "300", false, 0, 0, 300, 1, "sell", 1, 1},
        {"worked example: the second of two", 2, "300", false, 0, 1, 600, 1, "empty", 0, 0},
        {"selling power-up: a unit every 100 s", 2, "300", true, 0, 0, 100, 1, "sell", 1, 1},
        {"two seconds three times faster still take one", 1, "2", true, 0, 0, 1, 1, "empty", 0, 0},
        {"penalty 50: not yet at 349 s", 2, "300", false, 50, 0, 349, 0, "sell", 0, 2},
        {"penalty 50: the first at 350 s", 2, "300", false, 50, 0, 350, 1, "sell", 1, 1},
    };
    for (const SellingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemText text;
        text.timeSell = c.timeSell;
        useItem(text);
        putShelf(0, "sell", c.units, kNow - c.elapsed, c.soldBefore);
        store.setInt(keys::powerUp("6"), c.fastSelling ? kNow + 3600 : 0);
        // The credited column counts this case alone, so sales of earlier cases have to go.
        sales.clear();
        const ShelfView view = evaluate(0, kNow, c.penalty);
        EXPECT_EQ(static_cast<int>(sales.size()), c.credited);
        EXPECT_EQ(mode(0), c.mode);
        EXPECT_EQ(store.getInt(keys::goodsSoldNum(0)), c.soldAfter);
        EXPECT_EQ(view.unitsLeft, c.unitsLeft);
        EXPECT_EQ(view.busy, std::string(c.mode) == "sell");
    }
}

// Evaluates one batch repeatedly at 60 s a unit. The second look at 61 s must not credit the first
// unit again, and the look at 900 s finds an empty shelf and adds nothing to the three sales.
TEST_F(ShelvesTest, EverySoldUnitIsRecordedOnceWithItsCoinsOnTheFloor) {
    putShelf(4, "sell", 3, kNow);
    // goodsShelf is the highest owned shelf number, not a count of shelves. Without this line
    // shelf 4 would not be owned and would sell nothing.
    store.setInt(keys::kGoodsShelf, 4);
    struct Step {
        int at;
        int salesSoFar;
        const char* mode;
    };
    const Step steps[] = {{59, 0, "sell"},  {60, 1, "sell"},   {61, 1, "sell"},  {150, 2, "sell"},
                          {179, 2, "sell"}, {180, 3, "empty"}, {900, 3, "empty"}};
    ItemText text;
    text.timeSell = "60";
    useItem(text);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        evaluate(4, kNow + step.at);
        EXPECT_EQ(static_cast<int>(sales.size()), step.salesSoFar);
        EXPECT_EQ(mode(4), step.mode);
        EXPECT_EQ(store.getInt(keys::goodsItemSales(kTable, kItem)), step.salesSoFar);
        // The character's sales are kept in coins, 45 a unit, whereas the item's sales above are
        // kept in units.
        EXPECT_EQ(store.getInt(keys::characterSales(kTable)), 45 * step.salesSoFar);
        EXPECT_EQ(store.getInt(keys::kNowFieldCoinNum), 45 * step.salesSoFar);
    }
    for (const Sale& sale : sales) {
        EXPECT_EQ(sale.shelf, 4);
        EXPECT_EQ(sale.table, kTable);
        EXPECT_EQ(sale.item->key, kItem);
    }
}

// All three units are due in a single evaluation, so the sink runs three times before
// evaluateShelf returns. Each call opens the file through a second store, which sees only what has
// been written out by then.
TEST_F(ShelvesTest, AKillBetweenTwoSalesLeavesEverySaleInTheFileCreditedOnce) {
    // What the file holds at each sale is what the next launch starts from
    // after a kill at that moment: however many of the sales so far it
    // holds, the sold count must match the sales recorded, or the next
    // evaluation credits a unit again.
    gv::testing::TempDir temp;
    const std::string path = temp.path() + "glintvale.sqlite";
    ASSERT_TRUE(store.open(path));
    ItemText text;
    text.timeSell = "60";
    useItem(text);
    putShelf(0, "sell", 3, kNow - 180);
    // Puts the selling shelf itself into the file, so that the state found by the first sink call
    // is the real starting point of the batch.
    store.flush();
    int sinkCalls = 0;
    evaluateShelf(store, 0, tables, {kNow, 0}, {}, [&](const Sale&) {
        // The call counter is raised inside this trace message. Removing the trace would leave
        // sinkCalls at 0 and break the checks below.
        SCOPED_TRACE("killed before sale " + std::to_string(++sinkCalls) + " is flushed");
        gv::KeyValueStore afterKill;
        EXPECT_TRUE(afterKill.open(path));
        const int sold = afterKill.getInt(keys::goodsSoldNum(0));
        // At call n the file may hold at most n - 1 sales, because the sale being reported is not
        // yet written out.
        EXPECT_LT(sold, sinkCalls);
        EXPECT_EQ(afterKill.getInt(keys::goodsItemSales(kTable, kItem)), sold);
        EXPECT_EQ(afterKill.getInt(keys::characterSales(kTable)), 45 * sold);
        return 0;
    });
    EXPECT_EQ(sinkCalls, 3);
    // The test does not flush after the evaluation, so finding the third sale and the "empty" mode
    // here shows that they had reached the file by the time evaluateShelf returned.
    gv::KeyValueStore relaunched;
    ASSERT_TRUE(relaunched.open(path));
    EXPECT_EQ(relaunched.getInt(keys::goodsItemSales(kTable, kItem)), 3);
    EXPECT_EQ(relaunched.getString(keys::goodsMode(0)), "empty");
}

// One sale of 45 coins on a floor of 29990 makes the sink answer 30035, and 30000 is what gets
// stored.
TEST_F(ShelvesTest, TheStoredFloorValueNeverPassesTheCap) {
    putShelf(0, "sell", 1, kNow - 300);
    floorValue = 29990;
    evaluate(0, kNow);
    EXPECT_EQ(store.getInt(keys::kNowFieldCoinNum), 30000);
}

// No record is kept of when a power-up ran; each evaluation applies the present speed to all the
// time since the start. Making progress can therefore fall: 400 of 600 s with the power-up becomes
// 650 of 1800 s after it ends. Sales are not taken back: one unit sold at 100 s stays sold at 200
// s, although 200 s at normal speed makes none due, and the second follows at 600 s.
TEST_F(ShelvesTest, PowerUpsAreReadAtEachEvaluation) {
    struct Step {
        int at;
        std::optional<int> powerUpUntil;  // seconds after the start; nothing: none bought
        const char* mode;
        float progress;
        int salesSoFar;
    };
    struct Run {
        const char* name;
        const char* startMode;
        const char* powerUp;
        std::vector<Step> steps;
    };
    const Run runs[] = {
        {"making power-up ends in the middle of a batch of three",
         "making",
         "5",
         {{400, 500, "making", 400.f / 600, 0}, {650, 500, "making", 650.f / 1800, 0}}},
        {"making power-up bought in the middle",
         "making",
         "5",
         {{100, {}, "making", 100.f / 1800, 0}, {600, 10000, "perfection", 0, 0}}},
        {"selling power-up bought in the middle",
         "sell",
         "6",
         {{299, {}, "sell", 0, 0}, {300, 10000, "empty", 0, 3}}},
        {"selling power-up ends in the middle",
         "sell",
         "6",
         {{100, 150, "sell", 0, 1}, {200, 150, "sell", 0, 1}, {600, 150, "sell", 0, 2}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        // The shelf is written once per run and not per step, since the steps depend on the sold
        // count and mode left by the one before.
        putShelf(0, run.startMode, 3, kNow);
        sales.clear();
        for (const Step& step : run.steps) {
            SCOPED_TRACE(step.at);
            store.setInt(keys::powerUp(run.powerUp),
                         step.powerUpUntil ? kNow + *step.powerUpUntil : 0);
            const ShelfView view = evaluate(0, kNow + step.at);
            EXPECT_EQ(mode(0), step.mode);
            EXPECT_FLOAT_EQ(view.progress, step.progress);
            EXPECT_EQ(static_cast<int>(sales.size()), step.salesSoFar);
        }
    }
}

// In making, the penalty is added once to the batch: at 600 s the time needed is 1200 + 400, so
// progress is 600 / 1600. The penalty is passed in by hand here, with 0 once the clock has caught
// up.
TEST_F(ShelvesTest, ThePenaltyShrinksAsTheClockCatchesUp) {
    // The clock was set back 1000 s at kNow; the clock check then gives a
    // penalty of (kNow + 1000) − now until it has caught up.
    struct Step {
        int at;
        int penalty;
        const char* mode;
        float progress;
        int salesSoFar;
    };
    putShelf(0, "making", 2, kNow);
    for (const Step& step : std::vector<Step>{{600, 400, "making", 600.f / 1600, 0},
                                              {800, 200, "making", 800.f / 1400, 0},
                                              {1100, 0, "making", 1100.f / 1200, 0},
                                              {1200, 0, "perfection", 0, 0}}) {
        SCOPED_TRACE(step.at);
        const ShelfView view = evaluate(0, kNow + step.at, step.penalty);
        EXPECT_EQ(mode(0), step.mode);
        EXPECT_FLOAT_EQ(view.progress, step.progress);
    }
    // In selling, the penalty is added to the time of each unit. At 800 s a unit takes 300 + 200
    // s, so one is due; taking the penalty once off the elapsed time would give two. At 900 s a
    // unit takes 400 s and two are due, and at 1000 s all three are.
    putShelf(1, "sell", 3, kNow);
    for (const Step& step : std::vector<Step>{{300, 700, "sell", 0, 0},
                                              {600, 400, "sell", 0, 0},
                                              {800, 200, "sell", 0, 1},
                                              {900, 100, "sell", 0, 2},
                                              {1000, 0, "empty", 0, 3}}) {
        SCOPED_TRACE(step.at);
        evaluate(1, kNow + step.at, step.penalty);
        EXPECT_EQ(mode(1), step.mode);
        EXPECT_EQ(static_cast<int>(sales.size()), step.salesSoFar);
    }
}

// The flag is raised by the sale that brings the item's count to exactly 10, 30 or 50 in these
// cases, not by being past the number. A count of 9 before the sale raises it, 10 does not.
TEST_F(ShelvesTest, TheTenthSaleOfAnItemLightsTheMissionsAndTheEleventhDoesNot) {
    const struct {
        int salesBefore;
        int flag;
    } cases[] = {{8, 0}, {9, 1}, {10, 0}, {29, 1}, {49, 1}, {50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salesBefore);
        // Cleared for each case, because a flag left from the case before would hide a sale that
        // fails to set it or make a quiet one look wrong.
        store.setInt(keys::kGoodsClearMission, 0);
        store.setInt(keys::goodsItemSales(kTable, kItem), c.salesBefore);
        putShelf(0, "sell", 1, kNow - 300);
        evaluate(0, kNow);
        EXPECT_EQ(store.getInt(keys::goodsItemSales(kTable, kItem)), c.salesBefore + 1);
        EXPECT_EQ(store.getInt(keys::kGoodsClearMission), c.flag);
    }
}

// At 5000 s every one of these shelves is long past its times, so only the mode or the missing
// ownership holds it back. A finished batch waits for startSelling; it does not go on sale by
// itself.
TEST_F(ShelvesTest, ShelvesOtherThanMakingOrSellingAreLeftAsTheyAre) {
    putShelf(0, "perfection", 2, kNow - 5000);
    putShelf(1, "empty", 2, kNow - 5000);
    putShelf(3, "sell", 2, kNow - 5000);  // above goodsShelf: not owned
    for (int shelf : {0, 1, 3}) evaluate(shelf, kNow);
    EXPECT_EQ(mode(0), "perfection");
    EXPECT_EQ(mode(1), "empty");
    EXPECT_EQ(mode(3), "sell");
    EXPECT_TRUE(sales.empty());
}

// --- building the floor --------------------------------------------------------

TEST_F(ShelvesTest, ANewPlayerOwnsThreeShelvesAndCanBuyTheFourth) {
    const auto modes = prepareShelves(store, tables, kNow);
    const char* expected[] = {"empty", "empty", "empty", "add", "close", "close", "close", "close"};
    // Shelves 0 to goodsShelf are owned, the next one is offered as "add" and the rest are
    // "close". The stored modes and the returned array have to agree.
    for (int shelf = 0; shelf < kShelfCount; ++shelf) {
        EXPECT_EQ(mode(shelf), expected[shelf]) << shelf;
        EXPECT_EQ(modes[static_cast<std::size_t>(shelf)], *parseMode(expected[shelf])) << shelf;
    }
    // A fresh store has no shelf modes at all, and filling them in is not reported as damage.
    EXPECT_TRUE(gv::loggedLines().empty());
}

TEST_F(ShelvesTest, WithEveryShelfOwnedNoneCanBeBought) {
    store.setInt(keys::kGoodsShelf, 7);
    store.setInt(keys::kTotalStone, 100);  // the stones are not what refuses
    prepareShelves(store, tables, kNow);
    for (int shelf = 0; shelf < kShelfCount; ++shelf) EXPECT_EQ(mode(shelf), "empty") << shelf;
    EXPECT_FALSE(buyShelf(store));
    EXPECT_EQ(store.getInt(keys::kGoodsShelf), 7);
    EXPECT_EQ(store.getInt(keys::kTotalStone), 100);
}

// One shelf record as stored, and what prepareShelves must make of it. The repairs keep as much as
// they can: a bad start or sold count is corrected in place, while an unusable mode, item or unit
// count empties the shelf.
struct RepairCase {
    const char* name;
    const char* mode;
    const char* item;
    int table;
    int units;
    int start;  // seconds after kNow
    int sold;
    const char* modeAfter;
    int startAfter;  // seconds after kNow
    int soldAfter;
    const char* logLine;  // a fragment of the line, or null for none
};

TEST_F(ShelvesTest, BrokenShelfRecordsAreRepairedWhenTheFloorIsBuilt) {
    // Item "4" has a selling time that is not a number. Its making time is not the broken part,
    // yet a shelf that is only making it is emptied too.
    setTable(kTable,
             {{kItem, itemEntry("towel")}, {"4", itemEntry("poster", {.timeSell = "soon"})}});
    const RepairCase cases[] = {
        {"a sound selling shelf", "sell", kItem, kTable, 3, -100, 1, "sell", -100, 1, nullptr},
        {"a mode no shelf has", "ready", kItem, kTable, 3, -100, 0, "empty", -100, 0, "\"ready\""},
        {"an owned shelf marked add", "add", kItem, kTable, 3, -100, 0, "empty", -100, 0,
         "\"add\""},
        {"an owned shelf marked close", "close", kItem, kTable, 3, 0, 0, "empty", 0, 0,
         "\"close\""},
        {"an item no table holds", "making", "99", kTable, 1, 0, 0, "empty", 0, 0,
         "no goods table holds"},
        {"a table that does not exist", "sell", kItem, 7, 1, 0, 0, "empty", 0, 0,
         "no goods table holds"},
        {"an item with broken times", "making", "4", kTable, 1, 0, 0, "empty", 0, 0,
         "times or prices"},
        {"no units", "making", kItem, kTable, 0, 0, 0, "empty", 0, 0, "0 units"},
        {"four units", "sell", kItem, kTable, 4, 0, 0, "empty", 0, 0, "4 units"},
        {"a start far in the future", "making", kItem, kTable, 1, 400 * 86400, 0, "making", 0, 0,
         "cannot be right"},
        {"a start a day ahead (clock set back)", "making", kItem, kTable, 1, 86400, 0, "making",
         86400, 0, nullptr},
        {"a negative start", "sell", kItem, kTable, 2, -kNow - 5, 0, "sell", 0, 0,
         "cannot be right"},
        {"a sold count above the batch", "sell", kItem, kTable, 2, -10, 3, "sell", -10, 2,
         "has sold 3 of 2"},
        {"a negative sold count", "sell", kItem, kTable, 2, -10, -1, "sell", -10, 0,
         "has sold -1 of 2"},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is checked for each case, so lines from the case before must not satisfy it.
        gv::clearLoggedLines();
        store.setString(keys::goodsMode(1), c.mode);
        store.setString(keys::goodsNo(1), c.item);
        store.setInt(keys::goodsListNum(1), c.table);
        store.setInt(keys::goodsNum(1), c.units);
        store.setInt(keys::goodsStartToMakeTime(1), kNow + c.start);
        store.setInt(keys::goodsStartToSellTime(1), kNow + c.start);
        store.setInt(keys::goodsSoldNum(1), c.sold);
        prepareShelves(store, tables, kNow);
        EXPECT_EQ(mode(1), c.modeAfter);
        // Only the start belonging to the mode is compared, since the repair corrects that one.
        // For instance, a selling shelf with a start of -5 gets kNow as its selling start.
        const std::string startKey = std::string(c.mode) == "sell" ? keys::goodsStartToSellTime(1)
                                                                   : keys::goodsStartToMakeTime(1);
        EXPECT_EQ(store.getInt(startKey), kNow + c.startAfter);
        EXPECT_EQ(store.getInt(keys::goodsSoldNum(1)), c.soldAfter);
        if (c.logLine) {
            EXPECT_TRUE(logged("shelf 1")) << c.logLine;
            EXPECT_TRUE(logged(c.logLine)) << c.logLine;
        } else {
            EXPECT_TRUE(gv::loggedLines().empty());
        }
    }
}

// An 18-hour batch of three with a minute behind it, and three units on sale
// for a minute. The floor is built once with the clock set back (the last
// clock check recorded kNow), then evaluated with the clock put right: a
// clock set back never speeds goods up, so nothing is finished or sold.
TEST_F(ShelvesTest, AClockSetBackKeepsTheStartTimesOfWorkingShelves) {
    // Second is used for the clock because the values go far back; a negative one lies before
    // 1970.
    const struct {
        const char* name;
        Second now;
    } clocks[] = {
        {"set back 400 days", Second{kNow} - 400 * 86400},
        {"a flat battery: 1965", -157'766'400},
    };
    useItem({.timeMake = "21600", .timeSell = "21600"});
    for (const auto& clock : clocks) {
        SCOPED_TRACE(clock.name);
        gv::clearLoggedLines();
        // The last clock check is what makes the starts believable. Against the set-back clock
        // alone, a start at kNow - 60 would lie almost 400 days ahead, as far as the one treated
        // as damage in the repair cases.
        store.setInt(keys::kStartTime, kNow);
        putShelf(0, "making", 3, kNow - 60);
        putShelf(1, "sell", 3, kNow - 60);
        prepareShelves(store, tables, clock.now);
        EXPECT_EQ(store.getInt(keys::goodsStartToMakeTime(0)), kNow - 60);
        EXPECT_EQ(store.getInt(keys::goodsStartToSellTime(1)), kNow - 60);
        EXPECT_TRUE(gv::loggedLines().empty());

        sales.clear();
        const ShelfView making = evaluate(0, kNow + 1);
        EXPECT_EQ(mode(0), "making");
        // 61 s have passed of three units at 21600 s, which is 64800 s. Had the floor replaced the
        // start with the set-back clock, the batch would be finished here.
        EXPECT_FLOAT_EQ(making.progress, 61.f / 64800);
        evaluate(1, kNow + 1);
        EXPECT_EQ(mode(1), "sell");
        EXPECT_TRUE(sales.empty());
    }
}

// Damage is told from a set-back clock by the latest second the game has
// seen: a start further ahead of it than any clock could have given.
TEST_F(ShelvesTest, AStartFarAheadOfTheLastClockCheckIsDamageEvenWithTheClockSetBack) {
    // The start lies 400 days past the last clock check and 800 days past the clock. It is
    // replaced by the clock's present second, not by that of the last check.
    const Second setBack = Second{kNow} - 400 * 86400;
    store.setInt(keys::kStartTime, kNow);
    putShelf(0, "making", 1, kNow + 400 * 86400);
    prepareShelves(store, tables, setBack);
    EXPECT_EQ(store.getInt(keys::goodsStartToMakeTime(0)), setBack);
    EXPECT_TRUE(logged("cannot be right"));
}

TEST_F(ShelvesTest, AGoodsShelfCountOutOfRangeIsClamped) {
    // The range is 0 to 7 because the value is a shelf number: 0 still means that the first shelf
    // is owned.
    for (const auto& [stored, kept] : {std::pair{9, 7}, std::pair{-2, 0}}) {
        store.setInt(keys::kGoodsShelf, stored);
        prepareShelves(store, tables, kNow);
        EXPECT_EQ(store.getInt(keys::kGoodsShelf), kept);
        EXPECT_TRUE(logged("goodsShelf " + std::to_string(stored)));
    }
}

// --- the player's actions -------------------------------------------------------

TEST_F(ShelvesTest, StartingToMakeSetsTheShelfAndPaysForTheBatch) {
    prepareShelves(store, tables, kNow);
    store.setInt(keys::kTotalPoint, 100);
    const GoodsItem& item = *findItem(tables, kTable, kItem);
    ASSERT_TRUE(startMaking(store, 1, kTable, item, 2, kNow));
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 60);
    EXPECT_EQ(mode(1), "making");
    EXPECT_EQ(store.getString(keys::goodsNo(1)), kItem);
    EXPECT_EQ(store.getInt(keys::goodsListNum(1)), kTable);
    EXPECT_EQ(store.getInt(keys::goodsNum(1)), 2);
    EXPECT_EQ(store.getInt(keys::goodsStartToMakeTime(1)), kNow);
    EXPECT_EQ(store.getInt(keys::goodsSoldNum(1)), 0);
    // Not on a busy shelf, not more than three units, not on a shelf not
    // owned, whatever the coins.
    store.setInt(keys::kTotalPoint, 1000);
    EXPECT_FALSE(startMaking(store, 1, kTable, item, 1, kNow));
    EXPECT_FALSE(startMaking(store, 2, kTable, item, 4, kNow));
    EXPECT_FALSE(startMaking(store, 2, kTable, item, 0, kNow));
    EXPECT_FALSE(startMaking(store, 3, kTable, item, 1, kNow));
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 1000);
    EXPECT_EQ(mode(2), "empty");
}

TEST_F(ShelvesTest, MakingIsPaidWithExactlyThePriceAndRefusedOneCoinShort) {
    // 20 coins a unit.
    const struct {
        int units;
        int coins;
        bool starts;
        int coinsAfter;
    } cases[] = {{1, 20, true, 0},   {1, 19, false, 19}, {3, 60, true, 0},
                 {3, 59, false, 59}, {3, 61, true, 1},   {2, 0, false, 0}};
    const GoodsItem& item = *findItem(tables, kTable, kItem);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " units with " + std::to_string(c.coins));
        // The case before may have left the shelf making, and a busy shelf would be refused
        // whatever the coins.
        store.setString(keys::goodsMode(0), "empty");
        store.setInt(keys::kTotalPoint, c.coins);
        EXPECT_EQ(startMaking(store, 0, kTable, item, c.units, kNow), c.starts);
        EXPECT_EQ(store.getInt(keys::kTotalPoint), c.coinsAfter);
        EXPECT_EQ(mode(0), c.starts ? "making" : "empty");
    }
}

// prepareShelves is left out on purpose, so shelf 0 has no stored mode when startMaking looks at
// it.
TEST_F(ShelvesTest, AShelfNeverWrittenIsAnEmptyOne) {
    store.setInt(keys::kTotalPoint, 100);
    EXPECT_TRUE(startMaking(store, 0, kTable, *findItem(tables, kTable, kItem), 1, kNow));
    EXPECT_EQ(mode(0), "making");
}

TEST_F(ShelvesTest, MakingOnAllEmptyShelvesStartsAsManyAsTheCoinsPayFor) {
    // Three empty shelves, two units at 30 coins, 130 coins: the two lowest
    // empty shelves start and 120 coins are paid.
    setTable(kTable, {{kItem, itemEntry("towel", {.coinMake = "30"})}});
    store.setInt(keys::kGoodsShelf, 3);
    prepareShelves(store, tables, kNow);
    putShelf(1, "making", 1, kNow);
    store.setInt(keys::kTotalPoint, 130);
    // Each shelf gets the full two units for 60 coins or does not start; the 10 coins left over do
    // not buy a smaller batch on shelf 3. The result is the number of shelves started.
    EXPECT_EQ(startMakingOnEmptyShelves(store, kTable, *findItem(tables, kTable, kItem), 2, kNow),
              2);
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 10);
    EXPECT_EQ(mode(0), "making");
    EXPECT_EQ(mode(2), "making");
    EXPECT_EQ(mode(3), "empty");
    EXPECT_EQ(store.getInt(keys::goodsNum(2)), 2);
}

TEST_F(ShelvesTest, OnlyAFinishedShelfGoesOnSale) {
    putShelf(0, "perfection", 2, kNow - 2000);
    putShelf(1, "making", 2, kNow);
    EXPECT_TRUE(startSelling(store, 0, kNow));
    EXPECT_EQ(mode(0), "sell");
    EXPECT_EQ(store.getInt(keys::goodsStartToSellTime(0)), kNow);
    EXPECT_EQ(store.getInt(keys::goodsNum(0)), 2);
    EXPECT_FALSE(startSelling(store, 1, kNow));
    // Starting a sale twice is refused and keeps the first start time; moving it would delay the
    // units already on their way.
    EXPECT_FALSE(startSelling(store, 0, kNow + 5));
    EXPECT_EQ(store.getInt(keys::goodsStartToSellTime(0)), kNow);
}

// With goodsShelf at 6 the purchase opens shelf 7, the last one. At 7 there is nothing left to
// sell, so even 500 stones are refused and none are taken.
TEST_F(ShelvesTest, TheLastShelfIsSoldForExactlyFiveStonesAndNoneAfterIt) {
    const struct {
        int owned;  // goodsShelf before
        int stones;
        bool bought;
    } cases[] = {{6, 5, true}, {6, 4, false}, {2, 5, true}, {7, 5, false}, {7, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " owned, " + std::to_string(c.stones) + " stones");
        store.setInt(keys::kGoodsShelf, c.owned);
        // The floor is built anew for each count, because an earlier case may have opened a shelf
        // that this one does not own.
        prepareShelves(store, tables, kNow);
        store.setInt(keys::kTotalStone, c.stones);
        EXPECT_EQ(buyShelf(store), c.bought);
        EXPECT_EQ(store.getInt(keys::kGoodsShelf), c.bought ? c.owned + 1 : c.owned);
        EXPECT_EQ(store.getInt(keys::kTotalStone), c.bought ? c.stones - 5 : c.stones);
        if (c.bought) {
            EXPECT_EQ(mode(c.owned + 1), "empty");
        }
    }
}

// A refused purchase changes neither the stones, the count nor the "add" mark. After a successful
// one, the next shelf's "add" is checked only once the floor has been built again.
TEST_F(ShelvesTest, BuyingTheNextShelfCostsFiveStones) {
    prepareShelves(store, tables, kNow);
    store.setInt(keys::kTotalStone, 4);
    EXPECT_FALSE(buyShelf(store));
    EXPECT_EQ(store.getInt(keys::kGoodsShelf), 2);
    EXPECT_EQ(mode(3), "add");
    store.setInt(keys::kTotalStone, 7);
    EXPECT_TRUE(buyShelf(store));
    EXPECT_EQ(store.getInt(keys::kGoodsShelf), 3);
    EXPECT_EQ(mode(3), "empty");
    EXPECT_EQ(store.getInt(keys::kTotalStone), 2);
    prepareShelves(store, tables, kNow);
    EXPECT_EQ(mode(4), "add");
}

TEST_F(ShelvesTest, EveryShelfIsAtWorkWhenNoneIsEmptyOrFinished) {
    prepareShelves(store, tables, kNow);
    EXPECT_FALSE(everyShelfAtWork(store));
    putShelf(0, "making", 1, kNow);
    putShelf(1, "sell", 1, kNow);
    // A finished batch waits for the player, so it counts as idle just like an empty shelf.
    putShelf(2, "perfection", 1, kNow);
    EXPECT_FALSE(everyShelfAtWork(store));
    putShelf(2, "sell", 1, kNow);
    // "add" and "close" shelves do not count.
    EXPECT_TRUE(everyShelfAtWork(store));
}

}  // namespace
}  // namespace glintvale::goods
