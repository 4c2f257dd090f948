/*
 * Turns an idol's property list into checked Chapter records that are looked up by key. read
 * builds the file name and hands the table to fromTable, which converts each dictionary entry
 * through readChapter and then tests the links between the finished chapters. Problems are logged
 * and reading goes on, so the caller gets a list that may be partial or empty and has to handle a
 * null from find.
 */
#include "app/story/StoryList.h"

#include "core/Log.h"
#include "io/PropertyList.h"

namespace glintvale::story {

namespace {

// "ed", "clear" and "wait" lead to no entry of their own.
bool leadsToAnEntry(const std::string& next) {
    return next != kEndingNext && next != kClearedNext && next != kWaitNext;
}

// A story list's truth value: false only for "0", "false" and no text, true
// for any other text (Value::asBool would take "no" or "open" for false).
bool openFlag(const gv::Value& value) {
    if (value.type() != gv::Value::Type::String) return value.asBool();
    const std::string text = value.asString();
    // The comparison is exact: "0" is closed, while "False" or "00" counts as open.
    return text != "0" && text != "false" && !text.empty();
}

class EntryReader {
public:
    EntryReader(const gv::Value& entry, const std::string& fileName, const std::string& key)
        : entry_(entry), where_(fileName + ": chapter \"" + key + "\"") {}

    std::string text(const char* name) const {
        const gv::Value& value = entry_[name];
        if (value.isNull()) gv::logLine(where_ + " has no \"" + name + "\"");
        return value.asString();
    }
    std::string localised(const char* name, const std::string& language) const {
        // A missing name and a missing language end in the same log line.
        const gv::Value& value = entry_[name][language];
        if (value.isNull())
            gv::logLine(where_ + " has no \"" + name + "\" in \"" + language + "\"");
        return value.asString();
    }
    const std::string& where() const { return where_; }

private:
    // Held by reference, so the entry has to outlive the reader.
    const gv::Value& entry_;
    std::string where_;
};

Chapter readChapter(const gv::Value& entry, const std::string& language,
                    const std::string& fileName, const std::string& key) {
    const EntryReader read(entry, fileName, key);
    Chapter chapter;
    chapter.name = read.localised("name", language);
    chapter.description = read.localised("description", language);
    chapter.levelText = read.text("level");
    chapter.coinText = read.text("coin");
    // The text reads above have already logged a missing level or coin, so the numbers are read
    // without a second check.
    chapter.level = entry["level"].asInt();
    chapter.coin = entry["coin"].asInt();
    chapter.open = openFlag(entry["open"]);
    chapter.next = read.text("next");
    chapter.file = read.text("file");
    // An empty key would count as a link to a chapter; as "wait" it passes the link check in
    // fromTable.
    if (chapter.next.empty()) {
        gv::logLine(read.where() + " has an empty \"next\"; shown as coming soon");
        chapter.next = kWaitNext;
    }
    return chapter;
}

}  // namespace

std::string storyListFile(int idol) {
    return "plist/story_list_" + std::to_string(idol) + ".plist";
}

StoryList StoryList::read(int idol, const std::string& language) {
    const std::string fileName = storyListFile(idol);
    return fromTable(gv::readPropertyList(fileName).value_or(gv::Value{}), language, fileName);
}

StoryList StoryList::fromTable(const gv::Value& table, const std::string& language,
                               const std::string& fileName) {
    StoryList list;
    list.fileName_ = fileName;
    if (table.type() != gv::Value::Type::Map) {
        gv::logLine(fileName + ": not a dictionary of chapters; the story shows coming soon");
        return list;
    }
    for (const auto& [key, entry] : table.asMap()) {
        if (entry.type() != gv::Value::Type::Map) {
            gv::logLine(fileName + ": chapter \"" + key + "\" is not a dictionary; left out");
            continue;
        }
        list.chapters_[key] = readChapter(entry, language, fileName, key);
    }
    // Links are tested in a second pass because a chapter may lead to a key that sorts later: in
    // this map "10" comes before "2".
    for (const auto& [key, chapter] : list.chapters_)
        if (leadsToAnEntry(chapter.next) && !list.find(chapter.next))
            gv::logLine(fileName + ": chapter \"" + key + "\" leads to \"" + chapter.next +
                        "\", which has no entry; the top shows coming soon there");
    // No "next" has to name these three: a story starts at "0", and "ed" leads to "21" or "22" by
    // love, so the loop above can miss their absence.
    for (const char* key : {kFirstChapter, kLowLoveEnding, kHighLoveEnding})
        if (!list.find(key))
            gv::logLine(fileName + ": no chapter \"" + key +
                        "\"; the top shows coming soon when it is due");
    return list;
}

// The pointer leads into this list's own map and must not be kept longer than the list.
const Chapter* StoryList::find(const std::string& key) const {
    auto it = chapters_.find(key);
    return it == chapters_.end() ? nullptr : &it->second;
}

}  // namespace glintvale::story
