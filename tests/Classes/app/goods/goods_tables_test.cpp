/*
 * Checks how goods items and missions are read from property-list values, and the rules for
 * owning, buying and receiving that build on them. Tables are written out in each test and go
 * through the real readers; coins, owned flags and sales are then put into an in-memory store, and
 * the tests compare both the answer of a rule and what it wrote. A broken entry stays in its list
 * but is logged and marked not usable, and the rules turn it down. The fixture holds the store,
 * the tables and the log check for all but the first test.
 */
#include <gtest/gtest.h>

#include "GoodsTestSupport.h"
#include "app/StoreKeys.h"
#include "app/goods/GoodsTables.h"

namespace glintvale::goods {
namespace {

using testing::GoodsStoreTest;
using testing::itemEntry;

// The whole text has to be a number that fits an int: "600s", " 6" and an empty text give nothing,
// and neither does "99999999999", which is beyond the int range. A value that already is an int
// passes, but a fraction is refused and not rounded.
TEST(WholeNumberTest, OnlyWholeNumbersAreNumbers) {
    const struct {
        gv::Value value;
        // Empty braces in the table below stand for "no number", which differs from a valid 0.
        std::optional<int> number;
    } cases[] = {
        {gv::Value("600"), 600}, {gv::Value("0"), 0},     {gv::Value("-5"), -5},
        {gv::Value(42), 42},     {gv::Value("12.5"), {}}, {gv::Value("600s"), {}},
        {gv::Value(""), {}},     {gv::Value(" 6"), {}},   {gv::Value("99999999999"), {}},
        {gv::Value(), {}},       {gv::Value(2.5), {}},    {gv::Value(gv::ValueMap{}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wholeNumber(c.value), c.number) << c.value.asString();
}

// Gives these tests a suite name of their own; the state comes from the base class, new for each
// test.
class GoodsTablesTest : public GoodsStoreTest {};

// Keys are ordered as numbers: 2, 9, 10. Ordered as text, "10" would come first. The entries are
// given out of order on purpose.
TEST_F(GoodsTablesTest, ItemsAreReadInTheOrderOfTheirKeys) {
    // Fields not named here keep the defaults of ItemText, which is where the 600, 300, 20 and 100
    // below come from. Named fields must follow the order of their declaration.
    setTable(3, {{"10", itemEntry("band")},
                 {"2", itemEntry("towel", {.coinSell = "7", .level = "4", .open = "true"})},
                 {"9", itemEntry("stand")}});
    const GoodsTable& table = tables[3];
    ASSERT_EQ(table.items.size(), 3u);
    EXPECT_EQ(table.items[0].key, "2");
    EXPECT_EQ(table.items[1].key, "9");
    EXPECT_EQ(table.items[2].key, "10");
    const GoodsItem& towel = table.items[0];
    EXPECT_EQ(towel.name, "towel (en)");
    EXPECT_EQ(towel.file, "towel");
    EXPECT_EQ(towel.timeMake, 600);
    EXPECT_EQ(towel.timeSell, 300);
    EXPECT_EQ(towel.coinMake, 20);
    EXPECT_EQ(towel.coinSell, 7);
    EXPECT_EQ(towel.coin, 100);
    EXPECT_EQ(towel.level, 4);
    EXPECT_TRUE(towel.open);
    EXPECT_TRUE(towel.usable);
    EXPECT_EQ(findItem(tables, 3, "9")->file, "stand");
    // An unknown key and a table that was never filled both give a null pointer, so a caller has
    // to check before using the item.
    EXPECT_EQ(findItem(tables, 3, "4"), nullptr);
    EXPECT_EQ(findItem(tables, 4, "2"), nullptr);
    EXPECT_EQ(goodsPicture(3, towel.file), "thumbnail/goods/3/towel.png");
}

// Times must be at least 1 and prices must not be negative. A nullptr makes itemEntry leave the
// key out, which is how a missing field is built. Each case breaks one field, so the log line can
// be tied to it.
TEST_F(GoodsTablesTest, AnItemWithABrokenTimeOrPriceIsLoggedAndNotUsable) {
    const struct {
        const char* name;
        testing::ItemText text;
        const char* logLine;
    } cases[] = {
        {"time_make missing", {.timeMake = nullptr}, "item \"1\" has no time_make"},
        {"time_sell not a number", {.timeSell = "fast"}, "time_sell \"fast\", not a whole number"},
        {"time_sell zero", {.timeSell = "0"}, "time_sell 0, below 1"},
        {"coin_make a fraction", {.coinMake = "2.5"}, "coin_make \"2.5\""},
        {"coin_sell negative", {.coinSell = "-3"}, "coin_sell -3, below 0"},
        {"coin missing", {.coin = nullptr}, "has no coin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged for an earlier case could satisfy the checks of a later one.
        gv::clearLoggedLines();
        setTable(5, {{"1", itemEntry("light_stick", c.text)}});
        EXPECT_FALSE(tables[5].items.at(0).usable);
        EXPECT_TRUE(logged("plist/goods_5.plist: "));
        EXPECT_TRUE(logged(c.logLine));
    }
}

// Unlike a time or a price, a missing level has a fallback: the item is logged but stays usable at
// level 1.
TEST_F(GoodsTablesTest, AMissingLevelIsLoggedAndTakenAsOne) {
    setTable(1, {{"1", itemEntry("towel", {.level = nullptr})}});
    EXPECT_EQ(tables[1].items.at(0).level, 1);
    EXPECT_TRUE(tables[1].items.at(0).usable);
    EXPECT_TRUE(logged("plist/goods_1.plist: item \"1\" has no level"));
}

TEST_F(GoodsTablesTest, ATableThatIsNoDictionaryHasNoItems) {
    setTable(2, {});
    // Calls the reader directly, because setTable only accepts a map and this table is a plain
    // text.
    tables[2] = readGoodsTable(gv::Value("oops"), 2, "en", "plist/goods_2.plist");
    EXPECT_TRUE(tables[2].items.empty());
    EXPECT_TRUE(logged("plist/goods_2.plist: no goods table"));
}

// Ownership comes either from the item's open field, with nothing stored, or from a flag in the
// store.
TEST_F(GoodsTablesTest, AnItemIsOwnedOnceBoughtOrWhenOpen) {
    setTable(1, {{"1", itemEntry("towel")}, {"2", itemEntry("fan", {.open = "true"})}});
    // These references point into the table's item list, so the table must not be set again while
    // they are used.
    const GoodsItem& towel = tables[1].items[0];
    const GoodsItem& fan = tables[1].items[1];
    EXPECT_FALSE(itemOwned(store, 1, towel));
    EXPECT_TRUE(itemOwned(store, 1, fan));
    store.setInt(keys::goodsItemOwned(1, "1"), 1);
    EXPECT_TRUE(itemOwned(store, 1, towel));
    // The flag belongs to table and key together: key "1" bought in table 1 says nothing about key
    // "1" in table 2.
    EXPECT_FALSE(itemOwned(store, 2, towel));
}

// Having exactly the price is enough: 799 coins are refused and stay, 800 leave 0, and 1000 leave
// 200.
TEST_F(GoodsTablesTest, ARecipeIsBoughtOnceForItsPrice) {
    setTable(2, {{"4", itemEntry("hairband", {.coin = "800"})},
                 {"5", itemEntry("photos", {.timeSell = "x", .coin = "10"})}});
    const GoodsItem& hairband = tables[2].items[0];
    const struct {
        int coins;
        bool bought;
        int coinsAfter;
    } cases[] = {{799, false, 799}, {800, true, 0}, {1000, true, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // The flag is cleared for every case; otherwise the purchase at 800 would make the one at
        // 1000 fail as already owned.
        store.setInt(keys::goodsItemOwned(2, "4"), 0);
        store.setInt(keys::kTotalPoint, c.coins);
        EXPECT_EQ(buyRecipe(store, 2, hairband), c.bought);
        EXPECT_EQ(store.getInt(keys::goodsItemOwned(2, "4")), c.bought ? 1 : 0);
        EXPECT_EQ(store.getInt(keys::kTotalPoint), c.coinsAfter);
    }
    // Owned: never sold again, whatever the coins.
    store.setInt(keys::kTotalPoint, 5000);
    EXPECT_FALSE(buyRecipe(store, 2, hairband));
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 5000);
    // An item whose times are broken cannot be made, so its recipe is not sold.
    EXPECT_FALSE(buyRecipe(store, 2, tables[2].items[1]));
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 5000);
}

// --- missions ---------------------------------------------------------------------

gv::Value missionEntry(const char* item, const char* target, const char* coin, const char* stone) {
    return gv::ValueMap{{"file", item}, {"mission", target}, {"coin", coin}, {"stone", stone}};
}

// What remains is the target less the sales, but never below 0: with a target of 10, 9 sold leave
// 1 and 12 sold leave 0. Done follows from the sales, received from the stored flag.
TEST_F(GoodsTablesTest, MissionsAreDoneWhenTheItemHasSoldEnough) {
    const auto missions = readMissionTable(gv::ValueMap{{"1", missionEntry("3", "10", "500", "0")},
                                                        {"2", missionEntry("3", "30", "0", "3")}},
                                           "plist/mission_4.plist");
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[1].stone, 3);
    const struct {
        int sold;
        int receivedFlag;  // the stored flag of mission "1"
        int remaining;
        bool done;
        bool received;
    } cases[] = {{0, 0, 10, false, false},
                 {9, 0, 1, false, false},
                 {10, 0, 0, true, false},
                 {12, 0, 0, true, false},
                 {12, 1, 0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sold) + " sold, flag " + std::to_string(c.receivedFlag));
        store.setInt(keys::goodsItemSales(4, "3"), c.sold);
        store.setInt(keys::missionReceived(4, "1"), c.receivedFlag);
        const MissionState state = missionState(store, 4, missions[0]);
        EXPECT_EQ(state.sold, c.sold);
        EXPECT_EQ(state.remaining, c.remaining);
        EXPECT_EQ(state.done, c.done);
        EXPECT_EQ(state.received, c.received);
        // Both missions count sales of item "3", so only the mission's own key keeps their flags
        // apart.
        EXPECT_FALSE(missionState(store, 4, missions[1]).received) << "another mission's flag";
    }
}

// At 9 of 10 sold the call is refused and must leave the flag at 0. At 10 it succeeds and sets the
// flag, which then makes the second call fail.
TEST_F(GoodsTablesTest, AMissionIsReceivedOnceAndOnlyWhenDone) {
    const auto missions =
        readMissionTable(gv::ValueMap{{"7", missionEntry("2", "10", "500", "0")}}, "m");
    store.setInt(keys::goodsItemSales(1, "2"), 9);
    EXPECT_FALSE(receiveMission(store, 1, missions[0]));
    EXPECT_EQ(store.getInt(keys::missionReceived(1, "7")), 0);
    store.setInt(keys::goodsItemSales(1, "2"), 10);
    EXPECT_TRUE(receiveMission(store, 1, missions[0]));
    EXPECT_EQ(store.getInt(keys::missionReceived(1, "7")), 1);
    EXPECT_TRUE(missionState(store, 1, missions[0]).received);
    EXPECT_FALSE(receiveMission(store, 1, missions[0]));
}

// With "ten" as its target the mission has no number to reach, so even 100 sales must not count as
// done, nor can it be received.
TEST_F(GoodsTablesTest, ABrokenMissionIsLoggedAndNeverDone) {
    const auto missions = readMissionTable(
        gv::ValueMap{{"1", missionEntry("3", "ten", "500", "0")}}, "plist/mission_2.plist");
    EXPECT_FALSE(missions[0].usable);
    EXPECT_TRUE(logged("plist/mission_2.plist: item \"1\" has mission \"ten\""));
    store.setInt(keys::goodsItemSales(2, "3"), 100);
    EXPECT_FALSE(missionState(store, 2, missions[0]).done);
    EXPECT_FALSE(receiveMission(store, 2, missions[0]));
}

}  // namespace
}  // namespace glintvale::goods
