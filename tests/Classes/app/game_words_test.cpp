// The words a player meets everywhere read the same in every text of a
// language: the game's one name, one hashtag on every share, one word for
// the stones.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/StringsTable.h"
#include "support/TempDir.h"

namespace glintvale {
namespace {

struct Words {
    const char* lang;
    const char* name;                 // the game, as this language writes it
    const char* hashtag;              // the only hashtag a share carries
    std::vector<const char*> astray;  // spellings that must not appear
};

const Words kWords[] = {
    {"ja", "グリントヴェイル", "#グリントヴェイル", {"Glintvale", "グリントベイル", "石"}},
    {"en", "Glintvale", "#Glintvale", {"グリントヴェイル", "Glint Vale", "gem"}},
};

StringsTable gameStrings(const std::string& lang) {
    const std::string file = lang + ".lproj/Localizable.strings";
    return StringsTable::parse(gv::testing::readBytes(std::string(GV_TEST_RESOURCES) + "/" + file),
                               file);
}

TEST(GameWords, EachLanguageNamesTheGameTagsItsSharesAndCallsTheStonesOneWay) {
    for (const Words& w : kWords) {
        SCOPED_TRACE(w.lang);
        const StringsTable table = gameStrings(w.lang);
        ASSERT_FALSE(table.empty());
        EXPECT_NE(table.lookup("common_gamestart_title", "").find(w.name), std::string::npos);
        EXPECT_NE(table.lookup("setting_share_title", "").find(w.name), std::string::npos);
        EXPECT_EQ(table.lookup("host_notification_title", ""), w.name);
        const std::regex hashtag("#[^\\s#]+");
        std::set<std::string> tags;
        for (const auto& [key, text] : table.texts()) {
            for (const char* wrong : w.astray)
                EXPECT_EQ(text.find(wrong), std::string::npos) << key << ": " << text;
            for (std::sregex_iterator it(text.begin(), text.end(), hashtag), end; it != end; ++it)
                tags.insert(it->str());
        }
        EXPECT_EQ(tags, std::set<std::string>{w.hashtag});
        // Every share the game sends carries the tag.
        for (const char* share : {"index_sns_android", "character_sns_android",
                                  "character_sns_first_android", "pr_sns_android", "setting_sns"})
            EXPECT_NE(table.lookup(share, "").find(w.hashtag), std::string::npos) << share;
    }
}

}  // namespace
}  // namespace glintvale
