// Phrase marks in the game's Japanese: between phrases, never inside a word,
// never next to a line break, a space or a placeholder's inside.
#include <gtest/gtest.h>

#include <string>

#include "PhraseMarks.h"

namespace gv::tools {
namespace {

// The marked text with "|" for each mark, to read the cases at a glance.
std::string shown(const std::string& text) {
    std::string out = markPhrases(text);
    for (std::size_t at; (at = out.find(kBreakMark)) != std::string::npos;)
        out.replace(at, kBreakMark.size(), "|");
    return out;
}

struct MarkCase {
    const char* name;
    const char* text;
    const char* marked;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class PhraseMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PhraseMarks, MarksBetweenPhrases) {
    EXPECT_EQ(shown(GetParam().text), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhraseMarks,
    ::testing::Values(
        // The request stays whole ("くださ|い。" was the fault).
        MarkCase{"Request", "名字と名前を両方入力してください。",
                 "名字と|名前を|両方入力してください。"},
        // A katakana word stays whole ("レシ|ピ").
        MarkCase{"KatakanaWord", "レシピを持っているグッズは、", "レシピを|持っている|グッズは、"},
        // A verb keeps its ending, a number its counter ("売|ろう").
        MarkCase{"VerbAndCounter", "%sを%d個売ろう", "%sを|%d個売ろう"},
        // A sentence ending stays with its verb ("増える|よ。").
        MarkCase{"SentenceEnding", "お客さんが増えるよ。", "お客さんが|増えるよ。"},
        // A hiragana word after a case particle begins a phrase; ICU's
        // one-letter pieces of words it does not know never do ("あ|そ|ぼう"),
        // and a verb or copula keeps its ending ("で|した", "届か|ない").
        MarkCase{"HiraganaAfterParticle", "自販機さんにもあいさつしたよ！",
                 "自販機さんにも|あいさつしたよ！"},
        MarkCase{"HiraganaPiecesStayWhole", "一緒にたくさんあそぼうね",
                 "一緒に|たくさんあそぼうね"},
        MarkCase{"EndingsStayWhole", "すてきなエンディングでした！届かないことが",
                 "すてきなエンディングでした！|届かないことが"},
        // A compound verb stays whole.
        MarkCase{"CompoundVerb", "読み終わった章は", "読み終わった章は"},
        // The range, the closing bracket and its particle, the hashtag hold on.
        MarkCase{"JoinedMarks", "1〜3個まとめて「LIVE!」をタップ #グリントヴェイル",
                 "1〜3個まとめて「LIVE!」を|タップ #グリントヴェイル"},
        // A name filled in later is one word with what follows it.
        MarkCase{"NamePlaceholder", "@name1さん、こっちこっち！", "@name1さん、|こっちこっち！"},
        MarkCase{"PositionalPlaceholder", "%sが輝ヶ谷町の%2$sでライブ中！",
                 "%sが|輝ヶ谷町の|%2$sで|ライブ中！"},
        // Line breaks of both kinds split paragraphs; no mark touches them.
        MarkCase{"LineBreaks", "ライブが始まるよ。¥n客席を見てね\nハートを集めよう",
                 "ライブが|始まるよ。¥n客席を|見てね\nハートを|集めよう"},
        MarkCase{"English", "Tap a shelf to make goods.", "Tap a shelf to make goods."},
        MarkCase{"AlreadyMarked", "お客さんが\xE2\x80\x8B増えるよ。", "お客さんが|増えるよ。"},
        MarkCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(PhraseMarks, MarkingTwiceChangesNothing) {
    const std::string once = markPhrases("つくりたいグッズをタップしよう。");
    EXPECT_NE(once, "つくりたいグッズをタップしよう。");
    EXPECT_EQ(markPhrases(once), once);
}

}  // namespace
}  // namespace gv::tools
