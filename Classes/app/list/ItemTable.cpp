#include "app/list/ItemTable.h"

#include <charconv>

#include "app/TextFormat.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace glintvale::list {

namespace {
class EntryReader {
public:
    EntryReader(const gv::Value& entry, const std::string& tableName, const std::string& key)
        : entry_(entry), where_(tableName + ": entry \"" + key + "\"") {}

    const gv::Value* field(const char* name) const {
        const gv::Value& value = entry_[name];
        if (!value.isNull()) return &value;
        gv::logLine(where_ + " has no \"" + name + "\"");
        return nullptr;
    }
    std::string text(const char* name) const {
        const gv::Value* value = field(name);
        return value ? value->asString() : std::string();
    }
    std::string localised(const char* name, const std::string& language) const {
        const gv::Value* value = field(name);
        if (!value) return {};
        const gv::Value& text = (*value)[language];
        if (text.isNull()) gv::logLine(where_ + " has no \"" + name + "\" in \"" + language + "\"");
        return text.asString();
    }
    // A whole number, written as an integer or as the text of one.
    std::optional<int> number(const char* name) const {
        const gv::Value* value = field(name);
        if (!value) return std::nullopt;
        if (value->type() == gv::Value::Type::Int) return value->asInt();
        const std::string text = value->asString();
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (value->type() == gv::Value::Type::String && error == std::errc() &&
            end == text.data() + text.size() && number >= 0)
            return number;
        gv::logLine(where_ + ": \"" + name + "\" is not a number (\"" + text + "\")");
        return std::nullopt;
    }
    bool flag(const char* name) const {
        const gv::Value* value = field(name);
        return value && value->asBool();
    }
    void missingPicture(const std::string& path) const {
        gv::logLine(where_ + ": picture \"" + path + "\" is missing");
    }

private:
    const gv::Value& entry_;
    std::string where_;
};

std::vector<std::string> listOrder(const gv::Value& table, const ItemTableKind& kind,
                                   const std::string& tableName) {
    if (kind.orderedById) return sortIdArrayFunction(table.asMap(), tableName);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : table.asMap()) keys.push_back(key);
    sortNumArrayFunction(keys);
    return keys;
}
}  // namespace

bool resourceExists(const std::string& path) {
    return !gv::FileUtils::instance().fullPathForFilename(path).empty();
}

std::vector<Item> readItems(const gv::Value& table, const ItemTableKind& kind,
                            const std::string& language, const std::string& tableName,
                            const FileExists& exists) {
    std::vector<Item> items;
    for (const std::string& key : listOrder(table, kind, tableName)) {
        const gv::Value& entry = table[key];
        if (entry.type() != gv::Value::Type::Map) {
            gv::logLine(tableName + ": entry \"" + key + "\" is not a dictionary; left out");
            continue;
        }
        const EntryReader read(entry, tableName, key);
        Item item;
        item.key = key;
        item.name = read.localised("name", language);
        item.description = read.localised("description", language);
        item.coin = read.number("coin");
        item.level = read.number("level");
        item.open = read.flag("open");
        item.file = read.text("file");
        if (!item.file.empty()) {
            const std::string path = kind.thumbnailFolder + "/" + item.file + ".png";
            if (exists(path))
                item.thumbnail = path;
            else
                read.missingPicture(path);
        }
        if (const auto info = read.number(kind.infoField.c_str()))
            item.info =
                kind.infoIsPercentBonus ? "+" + std::to_string(*info) + "%" : std::to_string(*info);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace glintvale::list
