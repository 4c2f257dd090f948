/*
 * Does the arithmetic of levels, balances and sales and writes the results to the store. Sums are
 * formed in 64 bits and brought back into int range before they are saved, so large values stop at
 * the limit instead of wrapping round. The experience table comes from a file and feeds the level
 * calculation. Functions that save flush the store once, after their last write.
 */
#include "app/Progress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/StoreKeys.h"
#include "core/Log.h"
#include "io/PropertyList.h"

namespace glintvale::progress {

namespace {
// Store values are ints: a sum past the largest stays there.
int saturated(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}
}  // namespace

int addSaturated(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

ExpTable readExpTable(const std::string& fileName) {
    ExpTable table;
    auto root = gv::readPropertyList(fileName);
    if (!root) return table;
    if (root->type() != gv::Value::Type::Vector || root->asVector().empty()) {
        gv::logLine(fileName + ": expected a non-empty array of experience amounts");
        return table;
    }
    for (const gv::Value& entry : root->asVector()) {
        int need = entry.asInt();
        // An amount of 0 would make gainExp divide by zero at the last entry.
        if (need < 1) {
            gv::logLine(fileName + ": entry " + std::to_string(table.size()) + " is " +
                        entry.asString() + ", not a positive amount; using 1");
            need = 1;
        }
        table.push_back(need);
    }
    return table;
}

const ExpTable& expTable() {
    static const ExpTable table = readExpTable("plist/exp.plist");
    return table;
}

int neededExp(const ExpTable& table, int level) {
    // Must come before size() - 1, which would wrap on an empty table; with INT_MAX needed,
    // ordinary gains only pile up.
    if (table.empty()) return INT_MAX;
    std::size_t index = std::min<std::size_t>(std::max(level, 0), table.size() - 1);
    return table[index];
}

// With a table of 10 and 20, level 0 and 5 experience, a gain of 30 makes 35: 10 buys level 1, 20
// buys level 2, and 5 remain.
LevelState gainExp(const ExpTable& table, LevelState state, int amount) {
    std::int64_t exp = std::int64_t{state.exp} + amount;
    const int lastTableLevel = static_cast<int>(table.size()) - 1;
    for (int need = neededExp(table, state.level); exp >= need;
         need = neededExp(table, state.level)) {
        if (state.level >= lastTableLevel) {
            // Past the table every level costs the same: all at once, as a
            // huge store value would otherwise take billions of steps.
            const std::int64_t levels = std::min<std::int64_t>(exp / need, INT_MAX - state.level);
            state.level += static_cast<int>(levels);
            exp -= levels * need;
            // Needed at level INT_MAX, where levels is 0 and the loop would otherwise never end.
            break;
        }
        exp -= need;
        ++state.level;
    }
    state.exp = saturated(exp);
    return state;
}

void addBalance(gv::KeyValueStore& store, const char* key, int amount) {
    store.setInt(key, std::max(0, saturated(std::int64_t{store.getInt(key)} + amount)));
    store.flush();
}

// A balance of 50 pays 50 and becomes 0; for 51 nothing is written and the result is false.
bool payBalance(gv::KeyValueStore& store, const char* key, int amount) {
    const std::int64_t left = std::int64_t{store.getInt(key)} - amount;
    if (left < 0) return false;
    store.setInt(key, saturated(left));
    store.flush();
    return true;
}

bool fitsBalance(int balance, int amount) {
    return std::int64_t{balance} + amount <= INT_MAX;
}

void saveExp(gv::KeyValueStore& store, const ExpTable& table, int idol, int amount) {
    LevelState now{store.getInt(keys::characterLevel(idol)),
                   store.getInt(keys::characterExp(idol))};
    LevelState after = gainExp(table, now, amount);
    store.setInt(keys::characterLevel(idol), after.level);
    store.setInt(keys::characterExp(idol), after.exp);
    store.setInt(keys::characterTotalExp(idol),
                 saturated(std::int64_t{store.getInt(keys::characterTotalExp(idol))} + amount));
    store.flush();
}

bool recordGoodsSale(gv::KeyValueStore& store, int idol, const std::string& goodsKey, int coins) {
    store.setInt(keys::characterSales(idol),
                 saturated(std::int64_t{store.getInt(keys::characterSales(idol))} + coins));
    const std::string salesKey = keys::goodsItemSales(idol, goodsKey);
    int before = store.getInt(salesKey);
    store.setInt(salesKey, saturated(std::int64_t{before} + 1));
    // The count before excludes this sale, so the 10th, 30th and 50th sales are the milestones.
    bool milestone = before == 9 || before == 29 || before == 49;
    if (milestone) store.setInt(keys::kGoodsClearMission, 1);
    store.flush();
    return milestone;
}

// At 400 wide, with widest 200 and normal scale 0.5, the result is 0.25: the content is drawn 100
// wide, as content of width 200 would be.
float fittedScale(float contentWidth, float widest, float normalScale) {
    return contentWidth > widest ? widest / contentWidth * normalScale : normalScale;
}

}  // namespace glintvale::progress
