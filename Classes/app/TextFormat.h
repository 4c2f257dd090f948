// Small text helpers shared by the screens: the two ways a number of seconds
// is shown, splitting and rewriting texts, and ordering the numeric item keys
// of the data tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace glintvale {

// A strings-table lookup by key; a missing key gives the empty text.
using TextLookup = std::function<std::string(const std::string& key)>;

// A duration in words, units from the strings table ("Hour"/"Hours",
// "Min"/"Mins", "Sec"/"Secs"); zero parts are left out, 0 is "0" + "Mins".
// Hours are not folded into days.
std::string getTimeStrFunction(int seconds, const TextLookup& localized);
// The same, with the application's strings table.
std::string getTimeStrFunction(int seconds);

// "mm:ss" below an hour, else "hh:mm:ss"; every part at least two digits.
std::string getCountDownStrFunction(int seconds);

// The non-empty pieces of text between any of the delimiter characters.
std::vector<std::string> splitStrFunction(const std::string& text, const std::string& delimiters);

// Every occurrence of from replaced by to, left to right; an inserted to is
// never searched again.
std::string strReplaceFunction(std::string text, const std::string& from, const std::string& to);

// A strings-table format filled in order: each "%s" or "%d" takes the next
// text. Placeholders beyond the texts stay as they are, texts beyond the
// placeholders are dropped, and an inserted text is never searched again.
std::string fillFormat(std::string format, const std::vector<std::string>& texts);

// The keys of a table of entries, ordered by each entry's "id" (0 … n−1).
// Ids outside that run are logged naming `source` (the table's file); every
// key is still listed once, by id and then by number.
std::vector<std::string> sortIdArrayFunction(const gv::ValueMap& table,
                                             const std::string& source = "item table");

// Ascending by integer value (leading digits, 0 when none), so "10" follows "9".
void sortNumArrayFunction(std::vector<std::string>& keys);
// True when a's integer value is smaller than b's.
bool compareNumStrings(const std::string& a, const std::string& b);

}  // namespace glintvale
