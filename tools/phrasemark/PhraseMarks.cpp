#include "PhraseMarks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace gv::tools {

namespace {

enum class Kind { Hiragana, Content, Punctuation, Space };

Kind kindOf(UChar32 c) {
    if (c == u' ' || c == 0x3000) return Kind::Space;
    if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
    const bool katakana = (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
                          (c >= 0xFF66 && c <= 0xFF9F);
    const bool kanji = (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                       (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005 || c == 0x3006;
    if (katakana || kanji || u_isalnum(c)) return Kind::Content;
    return Kind::Punctuation;
}

bool oneOf(UChar32 c, std::u16string_view set) {
    return c <= 0xFFFF && set.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

// After these a new phrase may start whatever follows.
constexpr std::u16string_view kClauseEnds = u"、。，．！？!?,.";
// These hold on to what follows: ranges, middle dots, long vowels, hashtags,
// opening brackets.
constexpr std::u16string_view kJoinsNext = u"〜～・ー#@%&/＃＠＆＿_-（「『【〔［｛〈《([{";
// One-letter words that end a phrase: the case particles and sentence endings.
constexpr std::u16string_view kParticles = u"はがをにでとのもへやかねよ";
// The case particles after which a word in hiragana begins a phrase ("で",
// "か" and "と" also end verbs and copulas: "でした", "届かない").
constexpr std::u16string_view kCaseParticles = u"はをがにへも";
// One-letter words that begin one: the polite prefixes.
constexpr std::u16string_view kPrefixes = u"おご";
// The last kana of a verb or adjective stem that goes on into a compound
// ("読み終わる", "盛り上げる", "空き容量").
constexpr std::u16string_view kStemEnds = u"りみきしちいけげれめえせべぎびじ";

struct Token {
    icu::UnicodeString original;  // what the text holds
    icu::UnicodeString shadow;    // what ICU reads in its place
};

// Placeholders filled at run time read as a name or a number.
std::size_t placeholderLength(const icu::UnicodeString& s, int32_t i, icu::UnicodeString& shadow) {
    static const icu::UnicodeString kName = icu::UnicodeString::fromUTF8("ナマエ");
    if (s.compare(i, 5, icu::UnicodeString(u"@name"), 0, 5) == 0 && i + 5 < s.length() &&
        (s[i + 5] == u'1' || s[i + 5] == u'2')) {
        shadow = kName;
        return 6;
    }
    if (s[i] != u'%') return 0;
    int32_t j = i + 1;
    while (j < s.length() && s[j] >= u'0' && s[j] <= u'9') ++j;
    if (j > i + 1) {
        if (j >= s.length() || s[j] != u'$') return 0;
        ++j;
    }
    if (j >= s.length()) return 0;
    if (s[j] == u'd') {
        shadow = u"3";
    } else if (s[j] == u's' || s[j] == u'@') {
        shadow = kName;
    } else {
        return 0;
    }
    return static_cast<std::size_t>(j + 1 - i);
}

std::vector<Token> tokenize(const icu::UnicodeString& para) {
    std::vector<Token> tokens;
    for (int32_t i = 0; i < para.length();) {
        icu::UnicodeString shadow;
        std::size_t n = placeholderLength(para, i, shadow);
        if (n == 0) {
            n = static_cast<std::size_t>(U16_LENGTH(para.char32At(i)));
            shadow = para.tempSubString(i, static_cast<int32_t>(n));
        }
        tokens.push_back({para.tempSubString(i, static_cast<int32_t>(n)), shadow});
        i += static_cast<int32_t>(n);
    }
    return tokens;
}

bool allHiragana(const icu::UnicodeString& word) {
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1))
        if (kindOf(word.char32At(i)) != Kind::Hiragana) return false;
    return word.length() > 0;
}

bool hasContent(const icu::UnicodeString& word) {
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1))
        if (kindOf(word.char32At(i)) == Kind::Content) return true;
    return false;
}

// Whether a phrase may start between the words `before` and `after`.
bool phraseStarts(const icu::UnicodeString& before, const icu::UnicodeString& after) {
    const UChar32 last = before.char32At(before.length() - 1);
    const UChar32 first = after.char32At(0);
    if (kindOf(last) == Kind::Space || kindOf(first) == Kind::Space) return false;
    if (oneOf(last, kClauseEnds)) return true;
    // A word in hiragana after a particle begins a phrase of its own
    // ("さんにも|あいさつしたよ"); ICU cuts hiragana into single letters where
    // its dictionary has no word, so a one-letter piece never does.
    if (before.length() == 1 && oneOf(last, kCaseParticles) && allHiragana(after) &&
        after.length() > 1)
        return true;
    if (!hasContent(after) || oneOf(last, kJoinsNext)) return false;
    switch (kindOf(last)) {
        case Kind::Punctuation:
            return true;
        case Kind::Hiragana:
            if (!allHiragana(before)) return !oneOf(last, kStemEnds);
            if (before.length() > 1) return true;
            return oneOf(last, kParticles) && !oneOf(last, kPrefixes);
        default:
            return false;  // compounds, and numbers with their counters
    }
}

class Breakers {
public:
    Breakers() {
        UErrorCode status = U_ZERO_ERROR;
        words_.reset(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        lines_.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    }

    // The shadow offsets where a phrase starts.
    std::vector<int32_t> phraseStarts(const icu::UnicodeString& shadow) {
        words_->setText(shadow);
        lines_->setText(shadow);
        std::vector<int32_t> bounds;
        for (int32_t b = words_->first(); b != icu::BreakIterator::DONE; b = words_->next())
            bounds.push_back(b);
        std::vector<int32_t> starts;
        for (std::size_t k = 1; k + 1 < bounds.size(); ++k) {
            const int32_t at = bounds[k];
            if (!lines_->isBoundary(at)) continue;
            if (gv::tools::phraseStarts(shadow.tempSubStringBetween(bounds[k - 1], at),
                                        shadow.tempSubStringBetween(at, bounds[k + 1])))
                starts.push_back(at);
        }
        return starts;
    }

private:
    std::unique_ptr<icu::BreakIterator> words_, lines_;
};

icu::UnicodeString markParagraph(const icu::UnicodeString& para, Breakers& breakers) {
    const std::vector<Token> tokens = tokenize(para);
    icu::UnicodeString shadow;
    std::vector<int32_t> tokenStarts;
    for (const Token& t : tokens) {
        tokenStarts.push_back(shadow.length());
        shadow += t.shadow;
    }
    const std::vector<int32_t> starts = breakers.phraseStarts(shadow);
    icu::UnicodeString out;
    std::size_t next = 0;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        while (next < starts.size() && starts[next] < tokenStarts[t]) ++next;
        if (next < starts.size() && starts[next] == tokenStarts[t])
            out += icu::UnicodeString::fromUTF8(kBreakMark);
        out += tokens[t].original;
    }
    return out;
}

}  // namespace

std::string markPhrases(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    bool japanese = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (c == 0x200B) return std::string(utf8);
        japanese = japanese || (c >= 0x3041 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF);
    }
    if (!japanese) return std::string(utf8);

    static Breakers breakers;
    icu::UnicodeString out;
    const icu::UnicodeString yenN = icu::UnicodeString::fromUTF8("¥n");
    int32_t start = 0;
    for (int32_t i = 0; i <= text.length();) {
        const bool end = i == text.length();
        const int32_t separator = end                             ? 0
                                  : text[i] == u'\n'              ? 1
                                  : text.compare(i, 2, yenN) == 0 ? 2
                                                                  : 0;
        if (!end && separator == 0) {
            ++i;
            continue;
        }
        out += markParagraph(text.tempSubStringBetween(start, i), breakers);
        if (end) break;
        out += text.tempSubString(i, separator);
        i += separator;
        start = i;
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

}  // namespace gv::tools
