// The goods tables ("plist/goods_%d.plist", one per idol and one for the
// group) and the missions on their items ("plist/mission_%d.plist"), read
// and checked once, so the shelf rules never meet a value they cannot use.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "io/KeyValueStore.h"

namespace glintvale::goods {

// One goods item. Every leaf of the table is text; the times and prices must
// be whole numbers (times at least 1 second), or the item is not usable: it
// is logged, listed but never made, and a shelf holding it is emptied.
struct GoodsItem {
    std::string key;    // "1", "2", …
    std::string name;   // in the device language
    std::string file;   // base name of "thumbnail/goods/%d/%s.png"
    int timeMake = 0;   // seconds per unit
    int timeSell = 0;   // seconds per unit
    int coinMake = 0;   // coins paid per unit made
    int coinSell = 0;   // coins a sold unit drops
    int coin = 0;       // price of the recipe
    int level = 1;      // shown idol level the recipe needs
    bool open = false;  // made without buying the recipe
    bool usable = false;
};

struct GoodsTable {
    int number = 0;                // 1 … 5, or 100
    std::vector<GoodsItem> items;  // in the numeric order of their keys
    const GoodsItem* find(const std::string& key) const;
};

// "plist/goods_%d.plist", "plist/mission_%d.plist".
std::string goodsTableName(int table);
std::string missionTableName(int table);
// "thumbnail/goods/%d/%s.png".
std::string goodsPicture(int table, const std::string& file);

// A whole number held as an int or as decimal text ("600"); nothing else.
std::optional<int> wholeNumber(const gv::Value& value);

// Reads one goods table; faults are logged naming fileName and the item.
GoodsTable readGoodsTable(const gv::Value& root, int table, const std::string& language,
                          const std::string& fileName);

// The six tables, keyed by table number, as the goods floor keeps them.
using GoodsTables = std::map<int, GoodsTable>;
using TableReader = std::function<gv::Value(const std::string& fileName)>;
GoodsTables readGoodsTables(const std::string& language, const TableReader& readTable);
// The item on a shelf: table `table`, entry `key`; null when none holds it.
const GoodsItem* findItem(const GoodsTables& tables, int table, const std::string& key);

// The player may make an item once the recipe is bought ("goods_item_%d_%s")
// or when it is open.
bool itemOwned(const gv::KeyValueStore& store, int table, const GoodsItem& item);

// Buys an item's recipe: its price ("coin") is paid and the item is owned, in
// one flush. Refused (false, nothing written) when it is owned already, not
// usable, or the coins do not cover it.
bool buyRecipe(gv::KeyValueStore& store, int table, const GoodsItem& item);

// --- missions -------------------------------------------------------------------

// Sell `target` units of item `itemKey` (of the goods table of the same
// number) for `coin` coins, or `stone` stones when coin is 0.
struct Mission {
    std::string key;
    std::string itemKey;
    int target = 0;
    int coin = 0;
    int stone = 0;
    bool usable = false;  // target and rewards are whole numbers; logged when not
};
std::vector<Mission> readMissionTable(const gv::Value& root, const std::string& fileName);

struct MissionState {
    int sold = 0;
    int remaining = 0;  // max(target − sold, 0)
    bool done = false;  // sold ≥ target
    bool received = false;
};
MissionState missionState(const gv::KeyValueStore& store, int table, const Mission& mission);
// A done mission not yet received is marked received (flush) and true is
// returned: the caller pays its reward, once. Anything else changes nothing.
bool receiveMission(gv::KeyValueStore& store, int table, const Mission& mission);

}  // namespace glintvale::goods
