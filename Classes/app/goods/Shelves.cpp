/*
 * Moves each shelf record through its modes by comparing the start times in the store with the
 * current second, so no timer has to run between calls. prepareShelves comes first and leaves
 * records the other functions can work on. From then on startMaking, evaluateShelf and
 * startSelling carry a shelf from empty through making and perfection to sell, and evaluateShelf
 * empties it again. The store is the only state they share: each call reads the record afresh, and
 * what it changes is written back before it returns. Changes that need coins or stones are checked
 * in full before the first write.
 */
#include "app/goods/Shelves.h"

#include <algorithm>
#include <cstdint>

#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/goods/Floor.h"
#include "app/shop/PowerUps.h"
#include "core/Log.h"

namespace glintvale::goods {

namespace {

struct ModeName {
    ShelfMode mode;
    const char* name;
};
// Both modeName and parseMode search this table, so a new mode needs a row here. Without one,
// modeName would give it the text of Empty and the shelf would lose its state in the store.
constexpr ModeName kModeNames[] = {
    {ShelfMode::Empty, keys::goods_mode::kEmpty},
    {ShelfMode::Making, keys::goods_mode::kMaking},
    {ShelfMode::Perfection, keys::goods_mode::kPerfection},
    {ShelfMode::Sell, keys::goods_mode::kSell},
    {ShelfMode::Add, keys::goods_mode::kAdd},
    {ShelfMode::Close, keys::goods_mode::kClose},
};

void writeMode(gv::KeyValueStore& store, int shelf, ShelfMode mode) {
    store.setString(keys::goodsMode(shelf), modeName(mode));
}

std::string shelfName(int shelf) {
    return "store: shelf " + std::to_string(shelf);
}

// The lower bound matters because highestOwnedShelf is never below 0, so a negative index would
// otherwise pass as owned.
bool owned(const gv::KeyValueStore& store, int shelf) {
    return shelf >= 0 && shelf <= highestOwnedShelf(store);
}

// The item a making, finished or selling shelf works on, or null (logged)
// when its record cannot work.
const GoodsItem* workingItem(const ShelfRecord& record, const GoodsTables& tables, int shelf) {
    // This only judges and logs. Both callers, prepareShelves and evaluateShelf, take null as the
    // order to empty the shelf and zero its sold count themselves.
    const GoodsItem* item = findItem(tables, record.table, record.itemKey);
    if (!item) {
        gv::logLine(shelfName(shelf) + " holds item \"" + record.itemKey + "\" of table " +
                    std::to_string(record.table) + ", which no goods table holds; emptied");
        return nullptr;
    }
    if (!item->usable) {
        gv::logLine(shelfName(shelf) + " holds item \"" + record.itemKey + "\" of table " +
                    std::to_string(record.table) + ", whose times or prices are broken; emptied");
        return nullptr;
    }
    // Later steps clamp the sold count to 0 … units, and std::clamp needs an upper bound that is
    // not below the lower one. A count below 1 must therefore stop here.
    if (record.units < 1 || record.units > kMaxUnits) {
        gv::logLine(shelfName(shelf) + " makes " + std::to_string(record.units) +
                    " units, not 1 to 3; emptied");
        return nullptr;
    }
    return item;
}

void repairStartTime(gv::KeyValueStore& store, int shelf, const std::string& key, int stored,
                     Second now) {
    // A start in the past passes however old it is, since a long absence just means finished work.
    // A start up to 31,622,400 seconds past the latest second seen also passes; one second more is
    // replaced by now.
    if (stored >= 0 && stored - deadlines::latestSecond(store, now) <= kFurthestStartAhead) return;
    gv::logLine(shelfName(shelf) + ": " + key + " " + std::to_string(stored) +
                " cannot be right; starting again now");
    store.setInt(key, deadlines::storedSecond(now));
}

}  // namespace

const char* modeName(ShelfMode mode) {
    for (const ModeName& entry : kModeNames)
        if (entry.mode == mode) return entry.name;
    return keys::goods_mode::kEmpty;
}

// An unknown text gives nothing rather than Empty, so that prepareShelves can tell a damaged mode
// from a stored "empty" and log it.
std::optional<ShelfMode> parseMode(const std::string& text) {
    for (const ModeName& entry : kModeNames)
        if (text == entry.name) return entry.mode;
    return std::nullopt;
}

// The values are copied as stored, without any check. A caller must run workingItem before it
// relies on the table, item or units, and clamp soldNum itself.
ShelfRecord readShelf(const gv::KeyValueStore& store, int shelf) {
    ShelfRecord record;
    record.mode = parseMode(store.getString(keys::goodsMode(shelf)));
    record.itemKey = store.getString(keys::goodsNo(shelf));
    record.table = store.getInt(keys::goodsListNum(shelf));
    record.units = store.getInt(keys::goodsNum(shelf));
    record.startToMake = store.getInt(keys::goodsStartToMakeTime(shelf));
    record.startToSell = store.getInt(keys::goodsStartToSellTime(shelf));
    record.soldNum = store.getInt(keys::goodsSoldNum(shelf));
    return record;
}

int highestOwnedShelf(const gv::KeyValueStore& store) {
    // The clamp itself is silent and leaves the store alone; prepareShelves compares the result
    // with the raw value to log and correct it. With 0 as the lowest result, the first shelf is
    // always owned.
    return std::clamp(store.getInt(keys::kGoodsShelf), 0, kShelfCount - 1);
}

std::array<ShelfMode, kShelfCount> prepareShelves(gv::KeyValueStore& store,
                                                  const GoodsTables& tables, Second now) {
    const int stored = store.getInt(keys::kGoodsShelf);
    const int top = highestOwnedShelf(store);
    if (stored != top) {
        gv::logLine("store: goodsShelf " + std::to_string(stored) + " is no shelf; using " +
                    std::to_string(top));
        store.setInt(keys::kGoodsShelf, top);
    }
    std::array<ShelfMode, kShelfCount> modes{};
    for (int shelf = 0; shelf < kShelfCount; ++shelf) {
        ShelfMode& mode = modes[static_cast<std::size_t>(shelf)];
        if (shelf > top) {
            // The stored mode of a shelf that is not owned is overwritten unread. With shelf 2 the
            // highest owned, shelf 3 becomes "add" and 4 to 7 become "close".
            mode = shelf == top + 1 ? ShelfMode::Add : ShelfMode::Close;
            writeMode(store, shelf, mode);
            continue;
        }
        const ShelfRecord record = readShelf(store, shelf);
        mode = record.mode.value_or(ShelfMode::Empty);
        const bool working =
            mode == ShelfMode::Making || mode == ShelfMode::Perfection || mode == ShelfMode::Sell;
        if (!working) {
            const std::string text = store.getString(keys::goodsMode(shelf));
            // A shelf with no text yet is made empty without a log line, as is one that already
            // says "empty". An unknown text has no mode, which differs from Empty, so it is logged
            // like "add" or "close".
            if (!text.empty() && record.mode != ShelfMode::Empty)
                gv::logLine(shelfName(shelf) + " is owned but in mode \"" + text + "\"; emptied");
            mode = ShelfMode::Empty;
        } else if (!workingItem(record, tables, shelf)) {
            mode = ShelfMode::Empty;
            store.setInt(keys::goodsSoldNum(shelf), 0);
        } else {
            if (mode == ShelfMode::Making)
                repairStartTime(store, shelf, keys::goodsStartToMakeTime(shelf), record.startToMake,
                                now);
            if (mode == ShelfMode::Sell)
                repairStartTime(store, shelf, keys::goodsStartToSellTime(shelf), record.startToSell,
                                now);
            const int sold = std::clamp(record.soldNum, 0, record.units);
            if (sold != record.soldNum) {
                gv::logLine(shelfName(shelf) + " has sold " + std::to_string(record.soldNum) +
                            " of " + std::to_string(record.units) + " units; using " +
                            std::to_string(sold));
                store.setInt(keys::goodsSoldNum(shelf), sold);
            }
        }
        writeMode(store, shelf, mode);
    }
    store.flush();
    return modes;
}

std::int64_t makingSeconds(int units, int timeMake, bool fast) {
    // The product is formed in 64 bits because units × timeMake can exceed an int.
    const std::int64_t seconds = static_cast<std::int64_t>(units) * timeMake;
    if (!fast) return seconds;
    // A batch of 100 seconds takes 33 when fast. A batch under 3 seconds comes to 0, which
    // evaluateShelf takes as finished at once.
    return static_cast<std::int64_t>(static_cast<float>(seconds) / kPowerUpSpeed);
}

std::int64_t sellingSeconds(int timeSell, bool fast) {
    std::int64_t seconds = timeSell;
    if (fast) seconds = static_cast<std::int64_t>(static_cast<float>(seconds) / kPowerUpSpeed);
    // A fast unit of 2 seconds truncates to 0 and is raised to 1. evaluateShelf divides by this
    // interval plus the penalty, so a 0 here could make it divide by zero.
    return std::max<std::int64_t>(seconds, 1);
}

PowerUps readPowerUps(gv::KeyValueStore& store, Second now) {
    return {shop::secondsLeft(store, shop::powerup_id::kFastMaking, now) > 0,
            shop::secondsLeft(store, shop::powerup_id::kFastSelling, now) > 0};
}

ShelfView evaluateShelf(gv::KeyValueStore& store, int shelf, const GoodsTables& tables,
                        stage::StageClock clock, PowerUps powerUps, const SaleSink& sink) {
    const ShelfRecord record = readShelf(store, shelf);
    ShelfView view;
    view.mode = record.mode.value_or(ShelfMode::Empty);
    // Shelves that have nothing to catch up leave here before any write. An unknown mode is shown
    // as empty, but its text stays in the store.
    if (!owned(store, shelf) || (view.mode != ShelfMode::Making && view.mode != ShelfMode::Sell))
        return view;
    const GoodsItem* item = workingItem(record, tables, shelf);
    if (!item) {
        view.mode = ShelfMode::Empty;
        writeMode(store, shelf, view.mode);
        store.setInt(keys::goodsSoldNum(shelf), 0);
        store.flush();
        return view;
    }
    const std::int64_t now = clock.now;
    if (view.mode == ShelfMode::Making) {
        const std::int64_t length =
            makingSeconds(record.units, item->timeMake, powerUps.fastMaking) + clock.penalty;
        const std::int64_t elapsed = now - record.startToMake;
        // Testing for the end first also protects the division below: when elapsed is 0 or more
        // and still short of length, length is above 0. A clock set back makes elapsed negative,
        // which shows as progress 0.
        if (elapsed >= length) {
            view.mode = ShelfMode::Perfection;
            writeMode(store, shelf, view.mode);
            store.flush();
        } else {
            view.progress =
                elapsed < 0 ? 0 : static_cast<float>(elapsed) / static_cast<float>(length);
            view.busy = true;
        }
        return view;
    }
    // Selling: the units that should have sold by now, never fewer than
    // those already credited.
    const std::int64_t due = (now - record.startToSell) /
                             (sellingSeconds(item->timeSell, powerUps.fastSelling) + clock.penalty);
    const int units = record.units;
    int credited = std::clamp(record.soldNum, 0, units);
    const Sale sale{shelf, record.table, item};
    while (credited < std::min<std::int64_t>(due, units)) {
        ++credited;
        store.setInt(keys::goodsSoldNum(shelf), credited);
        // Without a sink no coins are dropped: the stored floor value is read back and the sale is
        // still recorded.
        const int floorValue = sink ? sink(sale) : store.getInt(keys::kNowFieldCoinNum);
        store.setInt(keys::kNowFieldCoinNum, storedFloorValue(floorValue));
        progress::recordGoodsSale(store, record.table, item->key, item->coinSell);
    }
    // If due has reached units, the loop has credited them all. A record that already held the
    // full count also ends here, even when due is lower, and the shelf is emptied without another
    // sale.
    if (due < units && credited < units) {
        view.unitsLeft = units - credited;
        store.setInt(keys::goodsSoldNum(shelf), credited);
        view.busy = true;
    } else {
        view.mode = ShelfMode::Empty;
        writeMode(store, shelf, view.mode);
        store.setInt(keys::goodsSoldNum(shelf), 0);
    }
    store.flush();
    return view;
}

bool startMaking(gv::KeyValueStore& store, int shelf, int table, const GoodsItem& item, int units,
                 Second now) {
    // A mode that is none of the shelf modes is an empty shelf, as the floor sees it.
    if (!owned(store, shelf) ||
        readShelf(store, shelf).mode.value_or(ShelfMode::Empty) != ShelfMode::Empty)
        return false;
    if (!item.usable || units < 1 || units > kMaxUnits) return false;
    // The product is compared in 64 bits. Once the int balance is known to cover it, the price
    // fits an int and the cast at the end loses nothing.
    const std::int64_t price = std::int64_t{item.coinMake} * units;
    if (store.getInt(keys::kTotalPoint) < price) return false;
    store.setString(keys::goodsNo(shelf), item.key);
    store.setInt(keys::goodsNum(shelf), units);
    store.setInt(keys::goodsListNum(shelf), table);
    store.setInt(keys::goodsStartToMakeTime(shelf), deadlines::storedSecond(now));
    store.setInt(keys::goodsSoldNum(shelf), 0);
    writeMode(store, shelf, ShelfMode::Making);
    // Paid and started in the one flush.
    return progress::payBalance(store, keys::kTotalPoint, static_cast<int>(price));
}

int startMakingOnEmptyShelves(gv::KeyValueStore& store, int table, const GoodsItem& item, int units,
                              Second now) {
    int started = 0;
    // Each call reads the balance left by the one before. With 70 coins and a price of 30 a shelf,
    // two shelves start and the rest are refused.
    for (int shelf = 0; shelf < kShelfCount; ++shelf)
        if (startMaking(store, shelf, table, item, units, now)) ++started;
    return started;
}

bool startSelling(gv::KeyValueStore& store, int shelf, Second now) {
    // The sold count is not touched, because startMaking has already set it to 0. The item is not
    // looked up either; the next evaluateShelf does that.
    if (!owned(store, shelf) || readShelf(store, shelf).mode != ShelfMode::Perfection) return false;
    store.setInt(keys::goodsStartToSellTime(shelf), deadlines::storedSecond(now));
    writeMode(store, shelf, ShelfMode::Sell);
    store.flush();
    return true;
}

bool buyShelf(gv::KeyValueStore& store) {
    // With shelf 7 owned, next is 8 and the purchase is refused. Only the bought shelf's mode is
    // written; prepareShelves is what turns the one after it into "add".
    const int next = highestOwnedShelf(store) + 1;
    if (next >= kShelfCount || store.getInt(keys::kTotalStone) < kShelfPriceStones) return false;
    store.setInt(keys::kGoodsShelf, next);
    writeMode(store, next, ShelfMode::Empty);
    return progress::payBalance(store, keys::kTotalStone, kShelfPriceStones);
}

bool everyShelfAtWork(const gv::KeyValueStore& store) {
    for (int shelf = 0; shelf < kShelfCount; ++shelf) {
        const auto mode =
            parseMode(store.getString(keys::goodsMode(shelf))).value_or(ShelfMode::Empty);
        // "add" and "close" shelves do not count against the result, while an unknown mode counts
        // as empty. Modes are read as stored, so a batch past its deadline still counts as at work
        // until evaluateShelf has moved it on.
        if (mode == ShelfMode::Empty || mode == ShelfMode::Perfection) return false;
    }
    return true;
}

}  // namespace glintvale::goods
