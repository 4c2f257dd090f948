// An idol's progress through her story: love and the ending, the gates in
// front of a chapter, a clear and its rewards, the end of a chapter, the
// archive and the reset. Expected values are written out from the rules.
#include <gtest/gtest.h>

#include <map>

#include "app/story/StoryProgress.h"
#include "core/Log.h"

namespace glintvale::story {
namespace {

// Gives each test a new store in memory, so keys start out unset and nothing carries over from one
// test to the next. The log is shared by the process and has to be cleared by hand.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        store.open(":memory:");
    }
    bool logged(const std::string& fragment) const {
        for (const auto& line : gv::loggedLines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    gv::KeyValueStore store;
};

// --- love and the ending --------------------------------------------------------------

struct LoveCase {
    // Love is the raw stored amount; percent is its share of the idol's full love, which differs
    // from idol to idol.
    int idol, love, percent;
    const char* ending;
};

TEST(StoryLove, PercentOfFullLoveAndTheEndingItChooses) {
    // The percent is cut toward zero, not rounded. For idol 1, with a full love of 51, 38 gives
    // 3800 / 51 = 74.5 and shows 74; rounding up would reach 75 and switch the ending. Likewise -6
    // gives -11.76 and shows -11. Only the upper end is capped, at 100.
    const LoveCase cases[] = {
        {1, 38, 74, "21"},                        // 74.5: the ending for lower love
        {1, 39, 76, "22"},                        // 76.47
        {1, 51, 100, "22"},                       // full love
        {1, 80, 100, "22"},                       // more than full love still shows 100
        {1, 0, 0, "21"},     {1, -6, -11, "21"},  // negative love stays negative
        {2, 31, 73, "21"},                        // 73.8 of 42
        {2, 32, 76, "22"},   {3, 36, 75, "22"},   // exactly 75 of 48
        {3, 35, 72, "21"},   {4, 27, 75, "22"},   // exactly 75 of 36
        {4, 26, 72, "21"},   {5, 34, 75, "22"},   // 75.5 of 45
        {5, 33, 73, "21"},   {100, 2, 66, "21"},  // the group's full love is 3
        {100, 3, 100, "22"},
    };
    for (const LoveCase& c : cases) {
        SCOPED_TRACE("idol " + std::to_string(c.idol) + " love " + std::to_string(c.love));
        EXPECT_EQ(lovePercent(c.love, c.idol), c.percent);
        // The ending is chosen from the whole percent, not from raw love: 74 gives "21" and 75
        // gives "22".
        EXPECT_EQ(endingKey(c.percent), c.ending);
    }
}

TEST(StoryLove, TheEndingIsOfferedForEdAndClearOnly) {
    // The arguments are the stored chapter, the ending already begun (empty for none) and the love
    // percent. Only "ed" and "clear" are turned into an ending; other keys come back unchanged.
    EXPECT_EQ(chapterToOffer("ed", "", 74), "21");
    EXPECT_EQ(chapterToOffer("ed", "", 75), "22");
    EXPECT_EQ(chapterToOffer("clear", "", 74), "21");
    EXPECT_EQ(chapterToOffer("clear", "", 100), "22");
    EXPECT_EQ(chapterToOffer("3", "", 100), "3");
    EXPECT_EQ(chapterToOffer("21", "", 100), "21");  // a stored ending key is a plain key
}

TEST(StoryLove, AnEndingBegunIsOfferedWhateverTheLove) {
    // Love alone would give "22" here and "21" on the next line. The begun ending wins both times,
    // so a change in love partway through cannot switch the reader to the other one.
    EXPECT_EQ(chapterToOffer("ed", "21", 100), "21");
    EXPECT_EQ(chapterToOffer("ed", "22", 0), "22");
    EXPECT_EQ(chapterToOffer("clear", "21", 76), "21");
    EXPECT_EQ(chapterToOffer("3", "22", 0), "3");  // only the ending is kept
}

// --- the gates -------------------------------------------------------------------------

struct GateCase {
    // storedLevel counts from 0 and level from 1, so the check compares storedLevel + 1 with
    // level.
    const char* name;
    bool open, bought;
    int coins, price, storedLevel, level;
    Gate gate;
    bool levelShort, coinsShort;
};

TEST(StoryGates, LevelAndCoinsAgainstTheChapter) {
    // Open or paid chapters are answered with Read before price and level count, so 0 coins
    // against 500 leaves both short flags false. Otherwise, meeting the exact amount is enough: a
    // stored 4 counts as level 5 and 500 coins cover 500, while a stored 3 counts as 4 and falls
    // short. A free chapter that is not open still goes through Buy.
    const GateCase cases[] = {
        {"open chapter, nothing needed", true, false, 0, 500, 0, 9, Gate::Read, false, false},
        {"already paid", false, true, 0, 500, 0, 9, Gate::Read, false, false},
        {"both covered", false, false, 500, 500, 4, 5, Gate::Buy, false, false},
        {"no requirement, free", false, false, 0, 0, 0, 0, Gate::Buy, false, false},
        {"one coin short", false, false, 499, 500, 4, 5, Gate::Refused, false, true},
        {"shown level one below", false, false, 900, 500, 3, 5, Gate::Refused, true, false},
        {"both short", false, false, 10, 500, 0, 5, Gate::Refused, true, true},
        {"level far above", false, false, 500, 500, 40, 5, Gate::Buy, false, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chapter chapter;
        chapter.open = c.open;
        chapter.coin = c.price;
        chapter.level = c.level;
        const GateCheck check = checkGate(chapter, c.bought, c.coins, c.storedLevel);
        EXPECT_EQ(check.gate, c.gate);
        // The flags are checked for each outcome, so a Read or Buy that reports something short
        // fails as well. When both are short, both must be set.
        EXPECT_EQ(check.purchase.levelShort, c.levelShort);
        EXPECT_EQ(check.purchase.coinsShort, c.coinsShort);
    }
}

using StoryProgressTest = StoreTest;

TEST_F(StoryProgressTest, UnlockingSetsThePaymentFlagOnly) {
    store.setInt("totalPoint", 800);
    // The chapter is "3", not an ending, so no begun ending may be recorded.
    unlockChapter(store, 2, "3");
    EXPECT_EQ(store.getInt("character_2_story_bought"), 1);
    // The flag belongs to one idol; paying for idol 2 must leave idol 1 unpaid.
    EXPECT_EQ(store.getInt("character_1_story_bought"), 0);
    EXPECT_EQ(store.getInt("totalPoint"), 800);  // the header pays
    EXPECT_EQ(begunEnding(store, 2), "");
}

TEST_F(StoryProgressTest, UnlockingAnEndingKeepsItUntilItIsReadToItsEnd) {
    // The stored chapter is the marker "ed", while the key unlocked is the ending that was
    // actually offered.
    store.setString("character_2_story", "ed");
    unlockChapter(store, 2, "22");
    EXPECT_EQ(begunEnding(store, 2), "22");
    finishChapter(store, 2, "22", "clear");
    EXPECT_EQ(begunEnding(store, 2), "");

    // Second way out: a reset must forget the begun ending too, or the restarted story would be
    // held to the old choice whatever its love.
    unlockChapter(store, 2, "21");
    resetStory(store, 2);
    EXPECT_EQ(begunEnding(store, 2), "");
}

TEST_F(StoryProgressTest, ADamagedEndingBegunIsLoggedAndLoveChooses) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    // "7" is neither "21" nor "22". It is answered as no ending begun, so chapterToOffer falls
    // back to the love percent.
    store.setString("character_1_story_ending", "7");
    EXPECT_EQ(begunEnding(store, 1), "");
    // Must hold before the first line is indexed below.
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_NE(gv::loggedLines()[0].find("character_1_story_ending"), std::string::npos);
}

TEST_F(StoryProgressTest, AStoryNeverStartedBeginsAtChapterZero) {
    EXPECT_EQ(startProgress(store, 3), "0");
    // The start is written as well as returned. A chapter already stored is returned as it is,
    // which the second half checks with "ed".
    EXPECT_EQ(store.getString("character_3_story"), "0");
    store.setString("character_3_story", "ed");
    EXPECT_EQ(startProgress(store, 3), "ed");
}

// --- a clear --------------------------------------------------------------------------------

TEST_F(StoryProgressTest, TheFirstClearGivesEverythingOnce) {
    // 80 percent is above the 75 that the clear message asks for, so a first clear here earns
    // everything at once.
    const ClearCount first = countClear(store, 4, 80);
    EXPECT_TRUE(first.counted);
    EXPECT_TRUE(first.firstClear);
    EXPECT_TRUE(first.clearMessage);
    EXPECT_TRUE(first.achievement);
    EXPECT_EQ(store.getInt("character_4_clear"), 1);
    EXPECT_EQ(store.getInt("character_4_face"), 1);
    // This flag marks the current run as counted. It is what keeps the next call from counting the
    // same clear again.
    EXPECT_EQ(store.getInt("character_4_story_clear_check"), 1);
    EXPECT_EQ(store.getInt("story_clear_message"), 1);
    EXPECT_EQ(store.getInt("achievementClearStory4"), 1);

    // The story top loads again on the cleared story: nothing more is counted.
    const ClearCount again = countClear(store, 4, 80);
    EXPECT_FALSE(again.counted);
    EXPECT_FALSE(again.firstClear);
    EXPECT_FALSE(again.clearMessage);
    EXPECT_FALSE(again.achievement);
    EXPECT_EQ(store.getInt("character_4_clear"), 1);
}

TEST_F(StoryProgressTest, AClearAfterARestartCountsWithoutTheRewards) {
    countClear(store, 1, 80);
    // The reset takes back the counted flag but keeps the number of clears, so the next clear
    // counts as the second and is not a first clear.
    resetStory(store, 1);
    const ClearCount second = countClear(store, 1, 90);
    EXPECT_TRUE(second.counted);
    EXPECT_FALSE(second.firstClear);
    EXPECT_FALSE(second.clearMessage);  // once per installation
    EXPECT_FALSE(second.achievement);
    EXPECT_EQ(store.getInt("character_1_clear"), 2);
}

struct MessageCase {
    // messageBefore is the stored "story_clear_message" flag, which is shared by all idols.
    int percent;
    int messageBefore;
    bool message;
};

TEST_F(StoryProgressTest, TheClearMessageNeedsSeventyFivePercentAndComesOnce) {
    // 74 is just too low and 75 just enough; 100 gets no message because the flag was already set.
    const MessageCase cases[] = {{74, 0, false}, {75, 0, true}, {100, 1, false}};
    // Each case takes another idol, because a second clear by the same one would not be counted.
    int idol = 1;
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.percent);
        store.setInt("story_clear_message", c.messageBefore);
        EXPECT_EQ(countClear(store, idol, c.percent).clearMessage, c.message);
        // The condition groups as (message || messageBefore) ? 1 : 0: the flag ends up set if it
        // was set before or the message came now.
        EXPECT_EQ(store.getInt("story_clear_message"), c.message || c.messageBefore ? 1 : 0);
        ++idol;
    }
}

TEST_F(StoryProgressTest, AnAchievementAlreadyStoredIsNotReportedAgain) {
    // The achievement has a flag of its own, apart from the number of clears. With it set in
    // advance, the clear is still a first clear, even at 0 percent, but reports no achievement.
    store.setInt("achievementClearStory100", 1);
    const ClearCount count = countClear(store, 100, 0);
    EXPECT_TRUE(count.firstClear);
    EXPECT_FALSE(count.achievement);
}

// --- the end of a chapter and the reset -------------------------------------------------------

TEST_F(StoryProgressTest, FinishingAChapterMovesOnAndClearsThePlace) {
    // Starts partway through a paid chapter, with a saved place and display, so that each value
    // has something to lose.
    store.setString("character_2_story", "3");
    store.setInt("character_2_story_bought", 1);
    store.setInt("character_2_story_save", 17);
    store.setString("character_2_story_save_display", "@mio_smile,@,@,@office.png,@,@calm,@1");
    store.setString("story_archive", "1_0");
    // "3" is the chapter just read and goes to the front of the archive as "2_3"; "4" becomes the
    // stored chapter. The payment flag drops to 0, so "4" has to pass its own gate instead of
    // using the payment for "3".
    finishChapter(store, 2, "3", "4");
    EXPECT_EQ(store.getString("character_2_story"), "4");
    EXPECT_EQ(store.getInt("character_2_story_bought"), 0);
    EXPECT_EQ(store.getInt("character_2_story_save"), 0);
    EXPECT_EQ(store.getString("character_2_story_save_display"), "");
    EXPECT_EQ(store.getString("story_archive"), "2_3,1_0");
}

TEST_F(StoryProgressTest, AResetKeepsTheClearsTheLookTheArchiveAndTheAchievement) {
    // Each value starts away from its cleared state, otherwise a key the reset missed would go
    // unnoticed.
    store.setInt("character_5_love", 40);
    store.setString("character_5_story", "clear");
    store.setInt("character_5_story_bought", 1);
    store.setInt("character_5_story_save", 9);
    store.setString("character_5_story_save_display", "@sumire_think,@,@,@,@,@,@1");
    store.setInt("character_5_story_clear_check", 1);
    store.setInt("character_5_clear", 2);
    store.setInt("character_5_face", 1);
    store.setString("story_archive", "5_22,5_4");
    store.setInt("achievementClearStory5", 1);
    // Another idol's love, here to show that the reset touches one idol only.
    store.setInt("character_1_love", 12);

    resetStory(store, 5);

    const std::map<std::string, int> cleared{{"character_5_love", 0},
                                             {"character_5_story_bought", 0},
                                             {"character_5_story_save", 0},
                                             {"character_5_story_clear_check", 0}};
    for (const auto& [key, value] : cleared) EXPECT_EQ(store.getInt(key), value) << key;
    // Back to "0", the same chapter that startProgress gives a story never started.
    EXPECT_EQ(store.getString("character_5_story"), "0");
    EXPECT_EQ(store.getString("character_5_story_save_display"), "");
    // The kept number of clears is what stops a restarted story from earning its first-clear
    // rewards again.
    const std::map<std::string, int> kept{{"character_5_clear", 2},
                                          {"character_5_face", 1},
                                          {"achievementClearStory5", 1},
                                          {"character_1_love", 12}};
    for (const auto& [key, value] : kept) EXPECT_EQ(store.getInt(key), value) << key;
    EXPECT_EQ(store.getString("story_archive"), "5_22,5_4");
}

// --- the archive ---------------------------------------------------------------------------------

struct ArchiveCase {
    // Used for adding and for removing. An archive entry is the idol number, an underscore and the
    // chapter key, with the entries joined by commas.
    const char* name;
    const char* before;
    const char* entry;
    const char* after;
};

TEST_F(StoryProgressTest, TheArchiveHoldsTenNewestFirstWithoutRepeats) {
    // An entry already there keeps its place and is not moved to the front. At ten entries a new
    // one pushes out the last, here "1_0"; at nine, the new one makes ten and nothing drops. Empty
    // pieces vanish when the list is written back.
    const ArchiveCase cases[] = {
        {"empty", "", "1_0", "1_0"},
        {"new in front", "1_0,2_0", "1_1", "1_1,1_0,2_0"},
        {"already there: unchanged", "1_1,1_0,2_0", "1_0", "1_1,1_0,2_0"},
        {"ten: the oldest drops", "1_9,1_8,1_7,1_6,1_5,1_4,1_3,1_2,1_1,1_0", "2_0",
         "2_0,1_9,1_8,1_7,1_6,1_5,1_4,1_3,1_2,1_1"},
        {"nine: all stay", "1_8,1_7,1_6,1_5,1_4,1_3,1_2,1_1,1_0", "2_0",
         "2_0,1_8,1_7,1_6,1_5,1_4,1_3,1_2,1_1,1_0"},
        {"empty pieces are skipped", ",1_0,,2_0,", "3_0", "3_0,1_0,2_0"},
    };
    for (const ArchiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the archive, so no case depends on the one before.
        store.setString("story_archive", c.before);
        saveArchive(store, c.entry);
        EXPECT_EQ(store.getString("story_archive"), c.after);
    }
}

TEST_F(StoryProgressTest, AReplayTakesItsChapterOutOfTheArchive) {
    // Taking out the only entry leaves empty text, with no stray comma, and an entry that is not
    // there changes nothing.
    const ArchiveCase cases[] = {
        {"the only one", "3_2", "3_2", ""},
        {"others keep their order", "1_0,3_2,2_1", "3_2", "1_0,2_1"},
        {"not there", "1_0", "3_2", "1_0"},
    };
    for (const ArchiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.setString("story_archive", c.before);
        removeFromArchive(store, c.entry);
        EXPECT_EQ(store.getString("story_archive"), c.after);
    }
}

// Builds a table with one open, free chapter for each key, named after it, so that a row's name
// shows which entry it came from.
gv::Value listTable(std::initializer_list<const char*> keys) {
    gv::ValueMap table;
    for (const char* key : keys) {
        gv::ValueMap entry{{"name", gv::ValueMap{{"ja", std::string("第") + key + "話"},
                                                 {"en", std::string("Chapter ") + key}}},
                           {"description", gv::ValueMap{{"ja", "あらすじ"}, {"en", "About"}}},
                           {"level", "0"},
                           {"coin", "0"},
                           {"open", "1"},
                           {"next", "wait"},
                           {"file", key}};
        table[key] = entry;
    }
    return table;
}

TEST_F(StoryProgressTest, ArchiveRowsFollowThePiecesAndLeaveOutUnknownOnes) {
    // This list has "22" but no "1_5" to offer, which gives the test both a hit and a miss for
    // idol 1.
    const StoryList momoka = StoryList::fromTable(listTable({"0", "1", "22"}), "en", "list_1");
    const StoryList group = StoryList::fromTable(listTable({"0"}), "en", "list_100");
    const StoryList none;
    // The return type is spelled out so that the lambda hands back a reference to one of the lists
    // above and not a copy. Other idols get the empty list.
    const StoryListOf listOf = [&](int idol) -> const StoryList& {
        return idol == 1 ? momoka : idol == 100 ? group : none;
    };
    // Three of the six pieces are left out: "7_0", "1_5" and "nonsense". The rest keep their
    // order, so the rows are "1_22", "100_0" and "1_0", with idol 100 between the two chapters of
    // idol 1.
    const auto rows = archiveRows({"1_22", "100_0", "7_0", "1_5", "1_0", "nonsense"}, listOf);
    // Must hold before the rows are indexed below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].idol, 1);
    EXPECT_EQ(rows[0].chapterKey, "22");
    EXPECT_EQ(rows[0].chapter.name, "Chapter 22");
    EXPECT_EQ(rows[1].idol, 100);
    EXPECT_EQ(rows[1].chapterKey, "0");
    EXPECT_EQ(rows[2].chapterKey, "0");
    // Looks for fragments instead of counting lines, because building the lists above has already
    // logged their missing endings. The logged piece is quoted whole, so a damaged archive can be
    // traced to the entry at fault.
    EXPECT_TRUE(logged("\"7_0\" names no idol"));
    EXPECT_TRUE(logged("\"1_5\" has no entry in list_1"));
    EXPECT_TRUE(logged("\"nonsense\" names no idol"));
}

}  // namespace
}  // namespace glintvale::story
