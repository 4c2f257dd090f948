// An idol's story list read and checked: the chapters in the device
// language, and a log line naming the file and the chapter for every entry
// that would leave the reader nowhere to go.
#include <gtest/gtest.h>

#include "app/story/StoryList.h"
#include "core/Log.h"

namespace glintvale::story {
namespace {

// Builds one well-formed chapter entry, in which numbers and flags are text, as the reader expects
// them. Both languages are filled in, so a test that wants a gap has to make one, and the defaults
// ask for no level and no coins.
gv::Value entry(const char* next, const char* level = "0", const char* coin = "0",
                const char* open = "0") {
    return gv::ValueMap{{"name", gv::ValueMap{{"ja", "はじまり"}, {"en", "Beginnings"}}},
                        {"description", gv::ValueMap{{"ja", "朝の川辺で"}, {"en", "By the river"}}},
                        {"level", level},
                        {"coin", coin},
                        {"open", open},
                        {"next", next},
                        {"file", "1_x"}};
}

class StoryListTest : public ::testing::Test {
protected:
    // The log is shared by the whole process. Clearing it here lets a test count lines, or expect
    // none, without seeing those of the test before.
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
    }
    // Matches part of a line, so a test can quote just the words it cares about.
    static bool logged(const std::string& fragment) {
        for (const auto& line : gv::loggedLines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

// A story list's "open" is false only for "0", "false" and no text; any
// other text opens the chapter.
TEST_F(StoryListTest, AChapterIsOpenUnlessItsOpenTextIsZeroFalseOrEmpty) {
    // The match is exact and case-sensitive: "FALSE" and "NO" open the chapter, and so does "00",
    // which a reading as a number would take for zero.
    const std::pair<const char*, bool> cases[] = {
        {"0", false},   {"false", false}, {"", false},    {"1", true},
        {"true", true}, {"YES", true},    {"yes", true},  {"no", true},
        {"NO", true},   {"FALSE", true},  {"open", true}, {"00", true},
    };
    for (const auto& [open, expected] : cases) {
        // The table has no "21" or "22", which is logged, but this test looks at the flag alone.
        const gv::Value table = gv::ValueMap{{"0", entry("ed", "0", "0", open)}};
        const StoryList list = StoryList::fromTable(table, "en", "story_list_1.plist");
        // Stops here if the chapter is missing, since the next line dereferences the result.
        ASSERT_TRUE(list.find("0"));
        EXPECT_EQ(list.find("0")->open, expected) << '"' << open << '"';
    }
}

TEST_F(StoryListTest, ChaptersInTheDeviceLanguageWithTheirGates) {
    // The two endings "21" and "22" are present because a list without them is logged, and the
    // last line of this test expects an empty log.
    const gv::Value table = gv::ValueMap{{"0", entry("1", "0", "0", "1")},
                                         {"1", entry("ed", "5", "1200")},
                                         {"21", entry("clear")},
                                         {"22", entry("clear")}};
    for (const char* language : {"ja", "en"}) {
        const StoryList list = StoryList::fromTable(table, language, "story_list_1.plist");
        const Chapter* first = list.find("0");
        ASSERT_TRUE(first);
        EXPECT_EQ(first->name, std::string(language) == "ja" ? "はじまり" : "Beginnings");
        EXPECT_EQ(first->description,
                  std::string(language) == "ja" ? "朝の川辺で" : "By the river");
        EXPECT_TRUE(first->open);
        EXPECT_EQ(first->next, "1");
    }
    const StoryList list = StoryList::fromTable(table, "en", "story_list_1.plist");
    const Chapter* second = list.find("1");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->open);
    // Level and coin are kept twice, as numbers for the gate check and as the text they were read
    // from.
    EXPECT_EQ(second->level, 5);
    EXPECT_EQ(second->coin, 1200);
    EXPECT_EQ(second->levelText, "5");
    EXPECT_EQ(second->coinText, "1200");
    // "ed" is a marker that stands for one of the endings, so it has no entry of its own and yet
    // is accepted as a "next" without a log line.
    EXPECT_EQ(list.find("ed"), nullptr);
    // Covers all three reads of the table above, two in the loop and one after it.
    EXPECT_TRUE(gv::loggedLines().empty());
}

TEST_F(StoryListTest, ANextThatLeadsNowhereIsLoggedWithFileAndChapter) {
    // One bad link among good ones: "0" leads to "1", which exists, while "1" leads to "7", which
    // does not.
    const gv::Value table = gv::ValueMap{{"0", entry("1")},
                                         {"1", entry("7")},
                                         {"2", entry("wait")},
                                         {"21", entry("clear")},
                                         {"22", entry("clear")}};
    const StoryList list = StoryList::fromTable(table, "en", "story_list_3.plist");
    EXPECT_TRUE(logged("story_list_3.plist: chapter \"1\" leads to \"7\", which has no entry"));
    EXPECT_EQ(gv::loggedLines().size(), 1u);  // "wait", "clear" and "1" lead where they should
    // The bad link is kept as read; a missing "next", by contrast, is replaced with "wait".
    EXPECT_EQ(list.find("1")->next, "7");     // read on, and coming soon after it
}

TEST_F(StoryListTest, BrokenEntriesAreLoggedAndTheRestIsRead) {
    // Works on a copy of a good entry with one key removed, so that nothing else in it can cause a
    // log line.
    gv::ValueMap noNext = entry("1").asMap();
    noNext.erase("next");
    gv::ValueMap noEnglish = entry("ed").asMap();
    // Replaces the whole name with a Japanese one; the description still has its English text.
    noEnglish["name"] = gv::ValueMap{{"ja", "つづき"}};
    // Three kinds of damage with three outcomes: no "next" becomes "wait", no name in the language
    // becomes empty text, and an entry that is not a dictionary is dropped. The first two chapters
    // stay in the list.
    const gv::Value table = gv::ValueMap{{"0", noNext}, {"1", noEnglish}, {"2", "not an entry"}};
    const StoryList list = StoryList::fromTable(table, "en", "story_list_2.plist");
    // A missing "next" gives two lines, one for the missing key and one for what is shown in its
    // place.
    EXPECT_TRUE(logged("story_list_2.plist: chapter \"0\" has no \"next\""));
    EXPECT_TRUE(
        logged("story_list_2.plist: chapter \"0\" has an empty \"next\"; shown as coming soon"));
    EXPECT_EQ(list.find("0")->next, "wait");
    EXPECT_TRUE(logged("story_list_2.plist: chapter \"1\" has no \"name\" in \"en\""));
    EXPECT_EQ(list.find("1")->name, "");
    EXPECT_TRUE(logged("story_list_2.plist: chapter \"2\" is not a dictionary; left out"));
    EXPECT_EQ(list.find("2"), nullptr);
    // Both endings need an entry because love, not a chapter's "next", decides which of them is
    // offered.
    EXPECT_TRUE(logged("story_list_2.plist: no chapter \"21\""));
    EXPECT_TRUE(logged("story_list_2.plist: no chapter \"22\""));
}

TEST_F(StoryListTest, AFileThatIsNotAListGivesNoChapters) {
    // The entry itself is good, but it sits in a vector, so there is no chapter key to file it
    // under and the list comes out empty.
    const StoryList list =
        StoryList::fromTable(gv::ValueVector{entry("1")}, "ja", "story_list_4.plist");
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(logged("story_list_4.plist: not a dictionary of chapters"));
}

}  // namespace
}  // namespace glintvale::story
