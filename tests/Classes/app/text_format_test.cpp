/*
 * Checks the text helpers for durations, splitting, replacing, placeholder filling and
 * number-aware sorting, mostly through tables of inputs with the expected result written out. The
 * parameterised fixtures hold no state of their own, so a new case is just one more row in its
 * list. Durations are tested twice, first with a lookup that exposes the chosen unit key, then
 * through a created GameApp with the units of the current language. The id-sorting tests also read
 * the shared log, so they clear it before the calls they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/TextFormat.h"
#include "core/Log.h"
#include "support/EngineFixture.h"

namespace glintvale {
namespace {

using Pieces = std::vector<std::string>;

// Units come back as their bracketed key, so the chosen unit is visible.
std::string bracketed(const std::string& key) {
    return "[" + key + "]";
}

struct TimeCase {
    int seconds;
    const char* words;
    const char* countdown;
};

class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

// Passing bracketed as the lookup keeps the strings tables out of this test, so a failure points
// at the arithmetic or at the choice of unit.
TEST_P(TimeTextTest, WordsAndCountdown) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(getTimeStrFunction(c.seconds, bracketed), c.words);
    EXPECT_EQ(getCountDownStrFunction(c.seconds), c.countdown);
}

// In words, a unit is singular at exactly 1 and zero parts are left out: 3601 is 1 hour, 0 minutes
// and 1 second, giving 1[Hour]1[Sec]. A total of zero must still show something, so it becomes
// 0[Mins]. The countdown keeps zero minutes, as in 01:00:01, and drops only the hours field when
// there are none.
INSTANTIATE_TEST_SUITE_P(
    Durations, TimeTextTest,
    ::testing::Values(TimeCase{0, "0[Mins]", "00:00"}, TimeCase{1, "1[Sec]", "00:01"},
                      // Two digits: 9 is padded, 10 is not, in every field.
                      TimeCase{9, "9[Secs]", "00:09"}, TimeCase{10, "10[Secs]", "00:10"},
                      TimeCase{9 * 3600 + 9 * 60 + 9, "9[Hours]9[Mins]9[Secs]", "09:09:09"},
                      TimeCase{59, "59[Secs]", "00:59"}, TimeCase{60, "1[Min]", "01:00"},
                      TimeCase{90, "1[Min]30[Secs]", "01:30"},
                      TimeCase{125, "2[Mins]5[Secs]", "02:05"}, TimeCase{600, "10[Mins]", "10:00"},
                      TimeCase{3600, "1[Hour]", "01:00:00"},
                      TimeCase{3601, "1[Hour]1[Sec]", "01:00:01"},
                      TimeCase{3661, "1[Hour]1[Min]1[Sec]", "01:01:01"},
                      TimeCase{3725, "1[Hour]2[Mins]5[Secs]", "01:02:05"},
                      TimeCase{7200, "2[Hours]", "02:00:00"},
                      // Hours are never folded into days.
                      TimeCase{360000, "100[Hours]", "100:00:00"},
                      // A deadline already passed shows as nothing left.
                      TimeCase{-5, "0[Mins]", "00:00"}));

// The units the players read come from the game's own strings tables.
class TimeUnitsTest : public gv::testing::EngineFixture {
protected:
    // The language is set through a static call, not on a fixture object, so it is put back to
    // English for the tests that follow.
    void TearDown() override {
        gv::Application::setCurrentLanguage(gv::Language::English);
        EngineFixture::TearDown();
    }
};

TEST_F(TimeUnitsTest, UnitsFromBothStringsTables) {
    struct LanguageCase {
        gv::Language language;
        const char* ninetySeconds;
        const char* twoHours;
    };
    for (const LanguageCase& c : {LanguageCase{gv::Language::English, "1min30sec", "2h"},
                                  LanguageCase{gv::Language::Japanese, "1分30秒", "2時間"}}) {
        // Both rounds start from the same single search path and set the language before the app
        // is created, so the Japanese round does not depend on what the English one left behind.
        gv::FileUtils::instance().setSearchPaths({"hd"});
        gv::Application::setCurrentLanguage(c.language);
        gv::RefPtr<GameApp> app = GameApp::create();
        EXPECT_EQ(getTimeStrFunction(90), c.ninetySeconds);
        EXPECT_EQ(getTimeStrFunction(7200), c.twoHours);
    }
}

// The delimiters are a set of single characters, not one separator string: ",_" cuts "a,b_c" at
// both marks. Empty pieces are dropped, so "1_2__3_" gives three pieces and "___" gives none.
struct SplitCase {
    const char* text;
    const char* delimiters;
    Pieces pieces;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, NonEmptyPiecesInOrder) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitStrFunction(c.text, c.delimiters), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitTest,
                         ::testing::Values(SplitCase{"1_2__3_", "_", {"1", "2", "3"}},
                                           SplitCase{"_lead", "_", {"lead"}},
                                           SplitCase{"a,b_c", ",_", {"a", "b", "c"}},
                                           SplitCase{"a_,b", ",_", {"a", "b"}},
                                           SplitCase{"whole", "_", {"whole"}},
                                           SplitCase{"___", "_", {}}, SplitCase{"", ",", {}},
                                           SplitCase{"12/3.png", "/", {"12", "3.png"}}));

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, EveryOccurrenceOnce) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(strReplaceFunction(c.text, c.from, c.to), c.result);
}

// The hex escape \xA5 ends before the n because n is not a hex digit. A letter from a to f in that
// place would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceTest,
    ::testing::Values(ReplaceCase{"a\xC2\xA5nb", "\xC2\xA5n", "\n", "a\nb"},
                      ReplaceCase{"\xC2\xA5n\xC2\xA5n", "\xC2\xA5n", "\n", "\n\n"},
                      ReplaceCase{"@name1 and @name1", "@name1", "Mio", "Mio and Mio"},
                      // The inserted text is not searched again.
                      ReplaceCase{"aa", "a", "aa", "aaaa"}, ReplaceCase{"xax", "x", "", "a"},
                      ReplaceCase{"abc", "z", "y", "abc"},
                      // Nothing to look for leaves the text as it is.
                      ReplaceCase{"abc", "", "y", "abc"}));

// Both %s and %d take the next text as it is, so numbers are passed as strings. Spare texts are
// ignored, and a placeholder with no text left stays visible, as in "a and %s".
TEST(FillFormatTest, EachPlaceholderTakesTheNextText) {
    const struct {
        const char* format;
        std::vector<std::string> texts;
        const char* result;
    } cases[] = {
        {"Sell %s ×%d", {"Mint Badge", "10"}, "Sell Mint Badge ×10"},
        {"%sを%d個売ろう", {"ミント缶バッジ", "30"}, "ミント缶バッジを30個売ろう"},
        {"Takes %s, costs %s, sells for %s",
         {"10min", "40", "90"},
         "Takes 10min, costs 40, sells for 90"},
        // An inserted text is not searched again.
        {"%s and %s", {"%s", "b"}, "%s and b"},
        {"%s only", {"a", "b"}, "a only"},
        {"%s and %s", {"a"}, "a and %s"},
        {"no placeholder", {"a"}, "no placeholder"},
    };
    for (const auto& c : cases) EXPECT_EQ(fillFormat(c.format, c.texts), c.result) << c.format;
}

struct SortCase {
    Pieces keys;
    Pieces sorted;
};

class NumSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(NumSortTest, AscendingByValue) {
    // The case is copied because the sort works in place and the test parameter is const.
    SortCase c = GetParam();
    sortNumArrayFunction(c.keys);
    EXPECT_EQ(c.keys, c.sorted);
}

// Plain text order would put "10" and "100" before "9". Only the leading digits count, so "3y"
// comes before "20x", and a key without a number, such as "none", comes before "1".
INSTANTIATE_TEST_SUITE_P(
    Keys, NumSortTest,
    ::testing::Values(SortCase{{"10", "9", "100", "65"}, {"9", "10", "65", "100"}},
                      SortCase{{"3", "none", "1"}, {"none", "1", "3"}},
                      SortCase{{"20x", "3y"}, {"3y", "20x"}}, SortCase{{}, {}}));

// Equal numbers must give false, since sorting needs a strict order. Reading stops at the first
// non-digit: "2_1" counts as 2 and is less than 12. The value 99999999999 does not fit in 32 bits
// and must still not come out below 1.
TEST(CompareNumStrings, ComparesLeadingNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    for (const Case& c :
         {Case{"9", "10", true}, Case{"10", "9", false}, Case{"7", "7", false}, Case{"", "1", true},
          Case{"abc", "0", false}, Case{"2_1", "12", true}, Case{"99999999999", "1", false}}) {
        EXPECT_EQ(compareNumStrings(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

// Builds a table whose entries hold their id as text. A key given twice would keep only its last
// id.
gv::ValueMap idTable(std::initializer_list<std::pair<const char*, int>> ids) {
    gv::ValueMap table;
    for (const auto& [key, id] : ids) table[key] = gv::ValueMap{{"id", std::to_string(id)}};
    return table;
}

// Ids are positions counted from 0: ids 0, 1, 2 and 3 belong to keys "2", "3", "1" and "10", which
// is the order returned. An empty table is valid input and, like a good one, logs nothing.
TEST(SortIdArray, KeysInIdOrder) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    EXPECT_EQ(sortIdArrayFunction(idTable({{"1", 2}, {"2", 0}, {"10", 3}, {"3", 1}})),
              (Pieces{"2", "3", "1", "10"}));
    EXPECT_TRUE(sortIdArrayFunction({}).empty());
    EXPECT_TRUE(gv::loggedLines().empty());
}

TEST(SortIdArray, BadIdsStillListEveryKeyOnceAndAreLogged) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    // A repeated id and one out of range.
    EXPECT_EQ(sortIdArrayFunction(idTable({{"1", 1}, {"2", 1}, {"3", 7}}), "plist/costume.plist"),
              (Pieces{"1", "2", "3"}));
    // Two bad ids still produce a single line. The assertion stops the test before an empty list
    // could be indexed below.
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_NE(gv::loggedLines()[0].find("plist/costume.plist: entry \"1\" has id 1"),
              std::string::npos);
}

}  // namespace
}  // namespace glintvale
