/*
 * Turns a table of dictionaries into the items a list shows, keeping an entry even when some of
 * its fields are faulty. readItems settles the order of the keys, readEntries passes over entries
 * that are not dictionaries and hands each other one to a callback with an EntryReader, and the
 * callback fills one Item. The reader logs faults under the table and entry name and answers with
 * an empty text, false or nothing, so one bad field does not cost the row.
 */
#include "app/list/ItemTable.h"

#include <charconv>

#include "app/TextFormat.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace glintvale::list {

EntryReader::EntryReader(const gv::Value& entry, const std::string& tableName,
                         const std::string& key)
    : entry_(entry), where_(tableName + ": entry \"" + key + "\"") {}

// A field that is absent and one that is null are treated alike. The typed readers below go
// through here, except optionalText, so they need no log line of their own for a missing field.
const gv::Value* EntryReader::field(const char* name) const {
    const gv::Value& value = entry_[name];
    if (!value.isNull()) return &value;
    gv::logLine(where_ + " has no \"" + name + "\"");
    return nullptr;
}

std::string EntryReader::text(const char* name) const {
    const gv::Value* value = field(name);
    return value ? value->asString() : std::string();
}

// Reads past field() so that a missing value leaves no line in the log.
std::string EntryReader::optionalText(const char* name) const {
    return entry_[name].asString();
}

std::string EntryReader::localised(const char* name, const std::string& language) const {
    const gv::Value* value = field(name);
    if (!value) return {};
    const gv::Value& text = (*value)[language];
    if (text.isNull()) gv::logLine(where_ + " has no \"" + name + "\" in \"" + language + "\"");
    return text.asString();
}

std::optional<int> EntryReader::number(const char* name) const {
    const gv::Value* value = field(name);
    if (!value) return std::nullopt;
    if (value->type() == gv::Value::Type::Int) return value->asInt();
    const std::string text = value->asString();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An Int was returned above as it is; text must be a whole number from its first character to
    // its last. "600" gives 600, while "600x" stops early, "-5" is below 0, and an empty or too
    // large text sets error. Other types are refused even if their text would parse.
    if (value->type() == gv::Value::Type::String && error == std::errc() &&
        end == text.data() + text.size() && number >= 0)
        return number;
    gv::logLine(where_ + ": \"" + name + "\" is not a number (\"" + text + "\")");
    return std::nullopt;
}

bool EntryReader::flag(const char* name) const {
    const gv::Value* value = field(name);
    return value && value->asBool();
}

void EntryReader::problem(const std::string& what) const {
    gv::logLine(where_ + ": " + what);
}

std::string EntryReader::picture(const std::string& path, const FileExists& exists) const {
    // The empty path tells the caller that there is no picture to load.
    if (exists(path)) return path;
    problem("picture \"" + path + "\" is missing");
    return {};
}

namespace {
std::vector<std::string> listOrder(const gv::Value& table, const ItemTableKind& kind,
                                   const std::string& tableName) {
    if (kind.orderedById) return sortIdArrayFunction(table.asMap(), tableName);
    return numericKeys(table);
}
}  // namespace

std::vector<std::string> numericKeys(const gv::Value& table) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : table.asMap()) keys.push_back(key);
    sortNumArrayFunction(keys);
    return keys;
}

bool resourceExists(const std::string& path) {
    return !gv::FileUtils::instance().fullPathForFilename(path).empty();
}

// The order of keys is the order of the calls. A key the table does not hold is skipped and logged
// like an entry of the wrong type. The reader is a temporary, so the callback must not keep a
// reference to it.
void readEntries(const gv::Value& table, const std::vector<std::string>& keys,
                 const std::string& tableName, const EntryRead& read) {
    for (const std::string& key : keys) {
        const gv::Value& entry = table[key];
        if (entry.type() != gv::Value::Type::Map) {
            gv::logLine(tableName + ": entry \"" + key + "\" is not a dictionary; left out");
            continue;
        }
        read(key, EntryReader(entry, tableName, key));
    }
}

std::vector<Item> readItems(const gv::Value& table, const ItemTableKind& kind,
                            const std::string& language, const std::string& tableName,
                            const FileExists& exists) {
    std::vector<Item> items;
    readEntries(table, listOrder(table, kind, tableName), tableName,
                [&](const std::string& key, const EntryReader& read) {
                    Item item;
                    item.key = key;
                    item.name = read.localised("name", language);
                    item.description = read.localised("description", language);
                    // A missing or unreadable price or level stays without a value rather than
                    // becoming 0, so it cannot be mistaken for a free item.
                    item.coin = read.number("coin");
                    item.level = read.number("level");
                    item.open = read.flag("open");
                    item.file = read.text("file");
                    // A missing file name has already been logged by text(), so no path is built
                    // from it and no second fault is reported.
                    if (!item.file.empty())
                        item.thumbnail =
                            read.picture(kind.thumbnailFolder + "/" + item.file + ".png", exists);
                    // A value of 15 becomes "+15%" for a percent bonus and "15" otherwise. Without
                    // a number, info keeps its initial value.
                    if (const auto info = read.number(kind.infoField.c_str()))
                        item.info = kind.infoIsPercentBonus ? "+" + std::to_string(*info) + "%"
                                                            : std::to_string(*info);
                    items.push_back(std::move(item));
                });
    return items;
}

}  // namespace glintvale::list
