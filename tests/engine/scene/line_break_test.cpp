/*
 * Runs texts through decodeUtf8, wrapLines and encodeUtf8 and compares the resulting lines with a
 * table of expected ones. The measure passed in counts code points instead of asking a font, so
 * where a line breaks depends on the text and width alone. The rows cover spaces, words too long
 * for a line, Japanese line-start and line-end rules, U+200B marks and the evening out of short
 * last lines. A separate test pins the UTF-8 conversion that the table relies on.
 */
#include <gtest/gtest.h>

#include "scene/TextLayout.h"

namespace gv::text {
namespace {

struct BreakCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    std::string text;
    // In characters. Zero means no limit, so only newlines break the text; a width below one
    // character still puts one character on each line.
    float width;
    std::vector<std::string> lines;
};

// Every character is one unit wide, so widths count characters.
std::vector<std::string> wrapped(const std::string& utf8, float width) {
    auto measure = [](std::u32string_view run) { return static_cast<float>(run.size()); };
    std::vector<std::string> out;
    for (const auto& line : wrapLines(decodeUtf8(utf8), width, measure))
        out.push_back(encodeUtf8(line));
    return out;
}

// GoogleTest finds this through the argument's namespace and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class LineBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreak, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(wrapped(c.text, c.width), c.lines);
}

// "the quick brown fox" at 10 breaks after "the quick" (9), because " brown" would make it 15. At
// width 3, "あいう。" cannot leave the full stop to start a line, so う moves down with it. In
// NoLoneLastWord, "Tap a shelf to make goods" is 25 and would fit in 26, leaving "here." alone;
// breaking after "to" gives lines of 14 and 16 instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreak,
    ::testing::Values(
        BreakCase{"NoWidthOneLine", "hello big world", 0, {"hello big world"}},
        BreakCase{"EnglishAtSpaces", "the quick brown fox", 10, {"the quick", "brown fox"}},
        BreakCase{"ExactFit", "abc def", 7, {"abc def"}},
        BreakCase{"SpacesAtBreakDropped", "ab   cd", 3, {"ab", "cd"}},
        BreakCase{"LongWordBetweenCharacters", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        BreakCase{"LongWordAfterShortOne", "a abcdefgh", 4, {"a", "abcd", "efgh"}},
        BreakCase{
            "JapaneseBetweenCharacters", "あいうえおかきくけ", 3, {"あいう", "えおか", "きくけ"}},
        BreakCase{"MixedLatinAndKana", "Hi あいうえ", 4, {"Hi あ", "いうえ"}},
        BreakCase{"LatinWordNextToKanjiStaysWhole", "漢字Glint", 6, {"漢字", "Glint"}},
        BreakCase{"Newlines", "one\ntwo\n\nthree", 0, {"one", "two", "", "three"}},
        BreakCase{"NewlinesAndWidth", "ab cd\nef", 2, {"ab", "cd", "ef"}},
        BreakCase{"TrailingNewline", "ab\n", 0, {"ab", ""}},
        BreakCase{"NoLineStartsWithFullStop", "あいう。えおかき", 3, {"あい", "う。え", "おかき"}},
        BreakCase{"NoLineStartsWithSmallKana", "あいうっかきくけ", 3, {"あい", "うっか", "きくけ"}},
        BreakCase{"NoLineStartsWithLongVowel", "ありがとーね", 4, {"ありが", "とーね"}},
        BreakCase{"NoLineEndsWithOpeningBracket", "あい「うえ」", 3, {"あい", "「う", "え」"}},
        BreakCase{"WidthNarrowerThanOneCharacter", "あい", 0.5f, {"あ", "い"}},
        // Marked text (the build puts U+200B between Japanese phrases) breaks
        // only at its marks and never draws them.
        BreakCase{
            "MarkedRequestStaysWhole", "楽しんで\u200Bください。", 7, {"楽しんで", "ください。"}},
        BreakCase{"MarkedWordStaysWhole",
                  "この\u200Bレシピを\u200B買う",
                  5,
                  {"この", "レシピを", "買う"}},
        BreakCase{"MarkedVerbStaysWhole",
                  "「クッキー」を\u200B30個売ろう",
                  8,
                  {"「クッキー」を", "30個売ろう"}},
        BreakCase{"MarkedEndingStaysWithVerb",
                  "お客さんが\u200B増えるよ。",
                  8,
                  {"お客さんが", "増えるよ。"}},
        BreakCase{"MarksNotDrawn", "あ\u200Bい\nう", 0, {"あい", "う"}},
        // A name put into a marked text at run time stays with its phrase.
        BreakCase{"NameInMarkedText",
                  "ああああさん、\u200Bこっちこっち！",
                  8,
                  {"ああああさん、", "こっちこっち！"}},
        // A phrase wider than the line parts by the plain rule.
        BreakCase{"MarkedPhraseTooWide",
                  "はい、\u200Bありがとうございました。",
                  6,
                  {"はい、", "ありがとうご", "ざいました。"}},
        // A lone last word or one or two characters take more of the line
        // above where both lines still fit; otherwise they stay.
        BreakCase{"NoLoneLastWord",
                  "Tap a shelf to make goods here.",
                  26,
                  {"Tap a shelf to", "make goods here."}},
        BreakCase{"NoTwoCharactersAlone", "あいうえおかき", 5, {"あいう", "えおかき"}},
        BreakCase{"NoLonePhrase",
                  "あいう\u200Bえおか\u200Bきくけ\u200Bこさ",
                  9,
                  {"あいうえおか", "きくけこさ"}},
        BreakCase{"LoneWordStaysWhenNothingBetterFits", "Tap goodness", 9, {"Tap", "goodness"}},
        BreakCase{"Empty", "", 5, {}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// The sample has characters of one, two, three and four bytes, so each UTF-8 length makes the
// round trip.
TEST(Utf8, RoundTripsAndReplacesBadBytes) {
    std::string text = "aé漢😀";
    EXPECT_EQ(decodeUtf8(text), (std::u32string{U'a', U'é', U'漢', U'😀'}));
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape. The text ends two bytes into a three-byte sequence, and each of those bytes
    // gives its own U+FFFD.
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b\xe3\x81"),
              (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace gv::text
