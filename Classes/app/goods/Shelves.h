// The goods shelves: eight records in the store that make goods and sell
// them unit by unit over real time. Nothing runs while the goods floor is not
// shown; each evaluation works from the stored start times and the second it
// is now, so the next one catches up whatever happened meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/goods/GoodsTables.h"
#include "app/stage/StageClock.h"
#include "io/KeyValueStore.h"

namespace glintvale::goods {

inline constexpr int kShelfCount = 8;  // 0 … 7, four to a row
inline constexpr int kShelfColumns = 4;
inline constexpr int kMaxUnits = 3;
inline constexpr int kShelfPriceStones = 5;
// The making and selling power-ups (app/shop/PowerUps.h) are three times
// faster while they run.
inline constexpr float kPowerUpSpeed = 3;
// A start time ahead of now is what a clock set back gives, and is kept; one
// more than this far ahead of the latest second the game has seen
// (deadlines::latestSecond) cannot come from any clock and is damage.
inline constexpr int kFurthestStartAhead = 366 * 24 * 3600;

enum class ShelfMode { Empty, Making, Perfection, Sell, Add, Close };
// The store's text of a mode ("empty", "making" …), and back; a text that is
// none of them gives nothing.
const char* modeName(ShelfMode mode);
std::optional<ShelfMode> parseMode(const std::string& text);

// "goods%d…" of shelf n.
struct ShelfRecord {
    std::optional<ShelfMode> mode;  // nothing for a text that is no mode
    std::string itemKey;
    int table = 0;
    int units = 0;
    int startToMake = 0;
    int startToSell = 0;
    int soldNum = 0;
};
ShelfRecord readShelf(const gv::KeyValueStore& store, int shelf);

// "goodsShelf", within 0 … 7 (logged and clamped when the store holds more
// or less).
int highestOwnedShelf(const gv::KeyValueStore& store);

// The floor is built: shelves above the highest owned become "add" (the next
// one) and "close"; an owned shelf whose mode is not one of the owned states,
// or whose record cannot work (an item no table holds or one that is not
// usable, a count outside 1 … 3), becomes "empty". A start time below 0 or
// damaged (see kFurthestStartAhead) starts again at now, a sold count
// outside 0 … units is clamped. Each repair is logged; the store is flushed.
// Returns the modes of the eight shelves.
std::array<ShelfMode, kShelfCount> prepareShelves(gv::KeyValueStore& store,
                                                  const GoodsTables& tables, Second now);

// Seconds a batch of `units` takes to make, and one unit to sell (before the
// penalty): a running power-up divides them by 3 in single precision,
// truncated; a unit never sells in less than a second.
std::int64_t makingSeconds(int units, int timeMake, bool fast);
std::int64_t sellingSeconds(int timeSell, bool fast);

struct PowerUps {
    bool fastMaking = false;
    bool fastSelling = false;
};
// Read at each evaluation, so a power-up that ends shortens no batch after it.
PowerUps readPowerUps(gv::KeyValueStore& store, Second now);

// One unit sold: its shelf, table and item. The evaluation stores the shelf's
// new sold count, lets the floor drop the coins (the sink returns the value
// of every coin now on the floor), stores that value capped, and then records
// the sale as the header does (progress::recordGoodsSale), which flushes it
// all at once: no unit is ever credited twice or lost.
struct Sale {
    int shelf = 0;
    int table = 0;
    const GoodsItem* item = nullptr;
};
using SaleSink = std::function<int(const Sale&)>;

// What a shelf shows after an evaluation.
struct ShelfView {
    ShelfMode mode = ShelfMode::Empty;
    float progress = 0;  // making: elapsed ÷ deadline length, 0 … 1
    int unitsLeft = 0;   // selling: units still to sell
    bool busy = false;   // making or selling
};

// Evaluates a "making" or "sell" shelf (any other is returned as it is):
// finished making becomes "perfection"; units sold since the last
// evaluation are credited one by one through `sink`; a shelf whose batch
// has all been credited becomes "empty". clock.penalty lengthens the making deadline and every
// sale interval. Writes and flushes the record.
ShelfView evaluateShelf(gv::KeyValueStore& store, int shelf, const GoodsTables& tables,
                        stage::StageClock clock, PowerUps powerUps, const SaleSink& sink);

// Starts making `units` (1 … 3) of an item on an empty owned shelf and pays
// coin_make × units. Refused (false, nothing written) when the shelf is not
// empty, the item cannot be made or the coins do not cover it.
bool startMaking(gv::KeyValueStore& store, int shelf, int table, const GoodsItem& item, int units,
                 Second now);
// The same on as many empty shelves, lowest first, as the coins pay for;
// returns how many started.
int startMakingOnEmptyShelves(gv::KeyValueStore& store, int table, const GoodsItem& item, int units,
                              Second now);
// A finished ("perfection") shelf goes on sale from now. Refused otherwise.
bool startSelling(gv::KeyValueStore& store, int shelf, Second now);
// The next shelf ("add") is bought for kShelfPriceStones stones: it is owned
// and empty. Refused (false, nothing written) when every shelf is owned or
// the stones do not cover it.
bool buyShelf(gv::KeyValueStore& store);

// True when no shelf 0 … 7 is "empty" or "perfection": everything the player
// owns is at work.
bool everyShelfAtWork(const gv::KeyValueStore& store);

}  // namespace glintvale::goods
