/*
 * Turns goods and mission tables into typed records and checks those records against the store for
 * ownership, sales and rewards. The readers keep a record for each key in numeric order, even when
 * its data is bad, and note in usable whether its numbers can be relied on; buying and mission
 * completion consult that flag later. Problems in the data are logged and replaced by defaults, so
 * reading goes on to the next entry. The tables and the store belong to the caller, and nothing is
 * kept here between calls.
 */
#include "app/goods/GoodsTables.h"

#include <charconv>

#include "app/Idols.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "core/Log.h"

namespace glintvale::goods {

namespace {

// Keys of a table in numeric order.
std::vector<std::string> orderedKeys(const gv::Value& root) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : root.asMap()) keys.push_back(key);
    sortNumArrayFunction(keys);
    return keys;
}

// Reads field `name` of an entry as a whole number of at least `least`;
// logs and gives nothing when it is missing, not a number or too small.
std::optional<int> field(const gv::Value& entry, const char* name, int least,
                         const std::string& fileName, const std::string& key) {
    const gv::Value& value = entry[name];
    // wholeNumber gives nothing for a missing value as well as for a malformed one; the null test
    // below merely picks the wording of the log line.
    const std::optional<int> number = wholeNumber(value);
    if (!number) {
        gv::logLine(fileName + ": item \"" + key + "\" has " +
                    (value.isNull() ? std::string("no ") + name
                                    : std::string(name) + " \"" + value.asString() +
                                          "\", not a whole number"));
        return std::nullopt;
    }
    if (*number < least) {
        gv::logLine(fileName + ": item \"" + key + "\" has " + name + " " +
                    std::to_string(*number) + ", below " + std::to_string(least));
        return std::nullopt;
    }
    return number;
}

}  // namespace

// The pointer refers into items, so it holds only as long as the table lives and its list is not
// changed.
const GoodsItem* GoodsTable::find(const std::string& key) const {
    for (const GoodsItem& item : items)
        if (item.key == key) return &item;
    return nullptr;
}

std::string goodsTableName(int table) {
    return "plist/goods_" + std::to_string(table) + ".plist";
}

std::string missionTableName(int table) {
    return "plist/mission_" + std::to_string(table) + ".plist";
}

std::string goodsPicture(int table, const std::string& file) {
    return "thumbnail/goods/" + std::to_string(table) + "/" + file + ".png";
}

std::optional<int> wholeNumber(const gv::Value& value) {
    if (value.type() == gv::Value::Type::Int) {
        const std::int64_t n = value.asInt64();
        // The range is tested on the 64-bit number, before the cast could change its value.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.type() != gv::Value::Type::String) return std::nullopt;
    const std::string text = value.asString();
    int n = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, n);
    // The whole text must be the number: "12a" stops before the end, "+12" and " 12" do not parse
    // at all, and 99999999999 is out of range. "-5" passes here, and the callers set their own
    // lower limits.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return n;
}

GoodsTable readGoodsTable(const gv::Value& root, int table, const std::string& language,
                          const std::string& fileName) {
    GoodsTable goods;
    goods.number = table;
    if (root.type() != gv::Value::Type::Map) {
        gv::logLine(fileName + ": no goods table");
        return goods;
    }
    for (const std::string& key : orderedKeys(root)) {
        const gv::Value& entry = root[key];
        GoodsItem item;
        item.key = key;
        if (entry.type() != gv::Value::Type::Map) {
            gv::logLine(fileName + ": item \"" + key + "\" is not a dictionary");
            // The record carries just its key, so the entry keeps its place in the list.
            goods.items.push_back(item);
            continue;
        }
        item.name = entry["name"][language].asString();
        item.file = entry["file"].asString();
        item.open = entry["open"].asBool();
        // Each field is read in its own statement so that every bad one is logged; reading them
        // inside the "&&" chain would stop at the first. Times must be at least 1, while prices
        // may be 0.
        const auto timeMake = field(entry, "time_make", 1, fileName, key);
        const auto timeSell = field(entry, "time_sell", 1, fileName, key);
        const auto coinMake = field(entry, "coin_make", 0, fileName, key);
        const auto coinSell = field(entry, "coin_sell", 0, fileName, key);
        const auto coin = field(entry, "coin", 0, fileName, key);
        item.usable = timeMake && timeSell && coinMake && coinSell && coin;
        // A failed field also becomes 0, which for a price is a valid amount, so usable is what
        // tells a free item from a broken one.
        item.timeMake = timeMake.value_or(0);
        item.timeSell = timeSell.value_or(0);
        item.coinMake = coinMake.value_or(0);
        item.coinSell = coinSell.value_or(0);
        item.coin = coin.value_or(0);
        // A bad level is logged but leaves usable as it is, unlike the five fields above.
        if (const auto level = wholeNumber(entry["level"]); level && *level >= 1) {
            item.level = *level;
        } else {
            gv::logLine(fileName + ": item \"" + key + "\" has no level of 1 or more; using 1");
        }
        if (item.file.empty()) gv::logLine(fileName + ": item \"" + key + "\" has no file");
        goods.items.push_back(item);
    }
    return goods;
}

GoodsTables readGoodsTables(const std::string& language, const TableReader& readTable) {
    GoodsTables tables;
    for (int table : idols::kEntries) {
        const std::string name = goodsTableName(table);
        // The name serves both to fetch the table and to label its log lines. A root that is not a
        // map still gets an entry here, with no items.
        tables[table] = readGoodsTable(readTable(name), table, language, name);
    }
    return tables;
}

const GoodsItem* findItem(const GoodsTables& tables, int table, const std::string& key) {
    auto it = tables.find(table);
    // An unknown table and an unknown key both give nullptr; otherwise the pointer refers into
    // tables and must not outlive it.
    return it == tables.end() ? nullptr : it->second.find(key);
}

bool itemOwned(const gv::KeyValueStore& store, int table, const GoodsItem& item) {
    // An item marked open in its table counts as owned without any store entry.
    return store.getInt(keys::goodsItemOwned(table, item.key)) == 1 || item.open;
}

bool buyRecipe(gv::KeyValueStore& store, int table, const GoodsItem& item) {
    if (itemOwned(store, table, item) || !item.usable) return false;
    // The balance is checked before anything is written. A balance equal to the price is enough:
    // 300 buys an item costing 300.
    if (store.getInt(keys::kTotalPoint) < item.coin) return false;
    store.setInt(keys::goodsItemOwned(table, item.key), 1);
    return progress::payBalance(store, keys::kTotalPoint, item.coin);
}

// --- missions -------------------------------------------------------------------

std::vector<Mission> readMissionTable(const gv::Value& root, const std::string& fileName) {
    std::vector<Mission> missions;
    if (root.type() != gv::Value::Type::Map) {
        gv::logLine(fileName + ": no mission table");
        return missions;
    }
    for (const std::string& key : orderedKeys(root)) {
        const gv::Value& entry = root[key];
        Mission mission;
        mission.key = key;
        mission.itemKey = entry["file"].asString();
        const auto target = field(entry, "mission", 1, fileName, key);
        const auto coin = field(entry, "coin", 0, fileName, key);
        const auto stone = field(entry, "stone", 0, fileName, key);
        // A mission without an item key has no sales count to be measured by, so it is unusable
        // even when its numbers are good.
        mission.usable = target && coin && stone && !mission.itemKey.empty();
        if (mission.itemKey.empty()) gv::logLine(fileName + ": item \"" + key + "\" has no file");
        mission.target = target.value_or(0);
        mission.coin = coin.value_or(0);
        mission.stone = stone.value_or(0);
        missions.push_back(mission);
    }
    return missions;
}

MissionState missionState(const gv::KeyValueStore& store, int table, const Mission& mission) {
    MissionState state;
    state.sold = store.getInt(keys::goodsItemSales(table, mission.itemKey));
    // An unusable mission may have a target of 0, which zero sales would already meet, so the flag
    // has to be tested too.
    state.done = mission.usable && state.sold >= mission.target;
    // With a target of 50 and 30 sold, 20 remain. The lower bound matters for an unusable mission
    // sold past its target, which is not done and would otherwise show a negative count.
    state.remaining = state.done ? 0 : std::max(mission.target - state.sold, 0);
    state.received = store.getInt(keys::missionReceived(table, mission.key)) == 1;
    return state;
}

bool receiveMission(gv::KeyValueStore& store, int table, const Mission& mission) {
    const MissionState state = missionState(store, table, mission);
    // The state is read afresh from the store, so a second call after a successful one finds the
    // mark and returns false.
    if (!state.done || state.received) return false;
    // This records the receipt and nothing else; the coin and stone amounts are not added to a
    // balance here. The flush has to follow the mark to cover it.
    store.setInt(keys::missionReceived(table, mission.key), 1);
    store.flush();
    return true;
}

}  // namespace glintvale::goods
