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

// Reads the fields of one entry of a table file; every problem is one log
// line naming the file and the entry's key. Shop tables with other fields
// read them with it too.
class EntryReader {
public:
    EntryReader(const gv::Value& entry, const std::string& tableName, const std::string& key);

    // The field, or null (logged) when the entry has none.
    const gv::Value* field(const char* name) const;
    std::string text(const char* name) const;
    // The field's text; empty, and nothing logged, when the entry has none.
    std::string optionalText(const char* name) const;
    // A dictionary of texts by language code, in `language`.
    std::string localised(const char* name, const std::string& language) const;
    // A whole number of 0 or more, written as an integer or as the text of
    // one; nothing (logged) otherwise.
    std::optional<int> number(const char* name) const;
    bool flag(const char* name) const;
    // The path when the file is there; else logged, and empty.
    std::string picture(const std::string& path, const FileExists& exists) const;
    // Any other problem with the entry, logged as "<file>: entry "<key>": <what>".
    void problem(const std::string& what) const;

private:
    const gv::Value& entry_;
    std::string where_;
};

// The keys of a table in numeric order ("2" before "10").
std::vector<std::string> numericKeys(const gv::Value& table);

// Calls `read` for each entry of the table in the order of `keys`; an entry
// that is not a dictionary is logged and left out.
using EntryRead = std::function<void(const std::string& key, const EntryReader& entry)>;
void readEntries(const gv::Value& table, const std::vector<std::string>& keys,
                 const std::string& tableName, const EntryRead& read);

// The rows in list order. tableName names the file in the log; entries that
// are not dictionaries are logged and left out.
std::vector<Item> readItems(const gv::Value& table, const ItemTableKind& kind,
                            const std::string& language, const std::string& tableName,
                            const FileExists& exists = resourceExists);

}  // namespace glintvale::list
