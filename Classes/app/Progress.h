// The rules of the two currencies, idol experience and levels, and the goods
// sales totals. The header bar is the only caller on screens, but the rules
// work on the store alone, so they also run where no header exists yet.
#pragma once

#include <string>
#include <vector>

#include "io/KeyValueStore.h"

namespace glintvale::progress {

// Entry i: the experience needed to go from stored level i to i + 1.
using ExpTable = std::vector<int>;

// "plist/exp.plist", read once. A missing or damaged file is logged and gives
// an empty table, with which no level is ever reached.
const ExpTable& expTable();
// Reads and checks an experience table; entries below 1 are logged and raised
// to 1 so that a level-up loop always ends.
ExpTable readExpTable(const std::string& fileName);

// The experience for the level after `level`: levels past the table use its
// last entry.
int neededExp(const ExpTable& table, int level);

struct LevelState {
    int level = 0;  // zero-based
    int exp = 0;    // towards the next level
};
// Adds experience and takes as many levels as it pays for.
LevelState gainExp(const ExpTable& table, LevelState state, int amount);

// a + b, held at the largest or smallest int where it would pass them.
int addSaturated(int a, int b);

// Balance := max(0, balance + amount) under "totalPoint" / "totalStone"; flush.
void addBalance(gv::KeyValueStore& store, const char* key, int amount);
// Pays `amount` when the balance covers it (flush) and says so; a refused
// payment changes nothing.
bool payBalance(gv::KeyValueStore& store, const char* key, int amount);

// Whether `amount` more fits in a balance of `balance`: a purchase or a
// reward that would pass the largest balance is refused before anything
// changes, rather than taking its price and giving less.
bool fitsBalance(int balance, int amount);

// Stores experience for the idol: exp, level (several levels at once when
// earned) and the all-time total; flush.
void saveExp(gv::KeyValueStore& store, const ExpTable& table, int idol, int amount);

// One unit of goods sold: the idol's sales coins grow by `coins` and the
// item's sale count by one; the 10th, 30th and 50th sale raise the missions'
// attention flag. Returns whether this sale raised it. Flush.
bool recordGoodsSale(gv::KeyValueStore& store, int idol, const std::string& goodsKey, int coins);

// The scale of a count label that keeps it within `widest` units of content
// width: the normal scale, or less for wider text.
float fittedScale(float contentWidth, float widest, float normalScale);

}  // namespace glintvale::progress
