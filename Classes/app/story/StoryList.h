// An idol's story list, "plist/story_list_<idol>.plist": the chapters by
// their key, each saying what it costs and which key follows it. Read once
// per screen and checked: a broken entry or a "next" that leads nowhere gets
// a log line naming the file and the key, and the story top then shows
// coming soon where the reader would have gone.
#pragma once

#include <map>
#include <string>

#include "core/Value.h"

namespace glintvale::story {

// The keys with a fixed role in a list or as a "next".
inline constexpr const char* kFirstChapter = "0";
inline constexpr const char* kEndingNext = "ed";  // the ending is chosen by love
inline constexpr const char* kClearedNext = "clear";
inline constexpr const char* kWaitNext = "wait";  // the chapter is not out yet
inline constexpr const char* kLowLoveEnding = "21";
inline constexpr const char* kHighLoveEnding = "22";

struct Chapter {
    std::string name, description;  // in the device language
    // As written; "level" is the idol level shown to the player (stored
    // level + 1), 0 for none; "coin" the price, 0 for free.
    std::string levelText, coinText;
    int level = 0;
    int coin = 0;
    bool open = false;  // read without paying
    std::string next;
    std::string file;  // "<idol>_<key>", the archive's form
};

// "plist/story_list_<idol>.plist".
std::string storyListFile(int idol);

class StoryList {
public:
    StoryList() = default;
    // Reads and checks the idol's list in `language` ("ja" or "en"); a
    // missing or broken file gives an empty list (logged).
    static StoryList read(int idol, const std::string& language);
    // The same from a table already read; fileName names it in log lines.
    static StoryList fromTable(const gv::Value& table, const std::string& language,
                               const std::string& fileName);

    // Null when the key has no entry.
    const Chapter* find(const std::string& key) const;
    const std::string& fileName() const { return fileName_; }
    bool empty() const { return chapters_.empty(); }

private:
    std::string fileName_;
    std::map<std::string, Chapter> chapters_;
};

}  // namespace glintvale::story
