// The rows of a shop list, read once from its data table and checked: every
// field a row or the purchase panel uses is looked at here, and a missing
// field, a level or price that is not a number, or a thumbnail that is not
// there gets one log line naming the table file and the entry's key. The row
// then shows what there is: without a price or a level the item is not for
// sale, without a thumbnail its picture frame stays empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace glintvale::list {

struct Item {
    std::string key;                // the table's key, "1", "2", …
    std::string name, description;  // in the device language
    std::string file;
    std::string thumbnail;  // the picture's path; empty when it is missing
    std::string info;       // the badge: visitors, or the charm as "+15%"
    std::optional<int> coin, level;
    bool open = false;  // usable without buying

    bool forSale() const { return coin.has_value() && level.has_value(); }
};

// What differs between the tables of one kind.
struct ItemTableKind {
    // "thumbnail/stage/%s.png" with the item's "file".
    std::string thumbnailFolder;
    // The badge's field and how it is shown: "%s" of it, or "+%s%" of it.
    std::string infoField;
    bool infoIsPercentBonus = false;
    // Rows by "id" (0 … n − 1) rather than by the keys' numbers.
    bool orderedById = false;
};

using FileExists = std::function<bool(const std::string& path)>;
// Whether the resource search path finds the file.
bool resourceExists(const std::string& path);

// The rows in list order. tableName names the file in the log; entries that
// are not dictionaries are logged and left out.
std::vector<Item> readItems(const gv::Value& table, const ItemTableKind& kind,
                            const std::string& language, const std::string& tableName,
                            const FileExists& exists = resourceExists);

}  // namespace glintvale::list
