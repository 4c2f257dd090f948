/*
 * Converts text between UTF-8 and code points and breaks it into lines. wrapLines cuts the text at
 * newlines and hands each paragraph to wrapParagraph, which fills lines greedily: nextBreak
 * proposes places to break, and the caller's measure function decides how many of them fit. All
 * widths come from that function, so nothing here depends on a font.
 */
#include "scene/TextLayout.h"

namespace gv::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Kana, kanji, CJK and full-width punctuation, full-width forms, hangul.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that must not begin a line.
bool isNoStart(char32_t c) {
    static constexpr std::u32string_view set =
        U"、。，．・：；？！ー」』）〕］｝〉》】〙〗ゝゞヽヾ々…‥"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮ"
        U")]},.!?:;";
    return set.find(c) != std::u32string_view::npos;
}

// Characters that must not end a line.
bool isNoEnd(char32_t c) {
    static constexpr std::u32string_view set = U"「『（〔［｛〈《【〘〖([{";
    return set.find(c) != std::u32string_view::npos;
}

// Needs 1 <= i < s.size(), as it reads the character on either side. No break falls before a
// space, so spaces stay at the end of the line, where trimEnd drops them. In "ab cd" the only
// break is before index 3, the "c".
bool canBreakBefore(std::u32string_view s, std::size_t i) {
    char32_t prev = s[i - 1], cur = s[i];
    if (cur == U' ') return false;
    if (prev == U' ') return true;
    if (isNoStart(cur) || isNoEnd(prev)) return false;
    return isCjk(prev) || isCjk(cur);
}

// The next place after `from` where a line may end (the end of the text at
// the latest).
std::size_t nextBreak(std::u32string_view s, std::size_t from) {
    std::size_t i = from + 1;
    while (i < s.size() && !canBreakBefore(s, i)) ++i;
    return i;
}

std::u32string_view trimEnd(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
    return s;
}

void wrapParagraph(std::u32string_view para, float width, const MeasureFn& measure,
                   std::vector<std::u32string>& lines) {
    // An empty paragraph still adds one empty line, which keeps blank lines in the text.
    if (width <= 0 || para.empty()) {
        lines.emplace_back(para);
        return;
    }
    std::size_t pos = 0, n = para.size();
    while (pos < n) {
        // The longest run up to a break opportunity that fits.
        std::size_t end = pos;
        // Tries ever longer pieces and keeps the last that fits. With every character 1 wide and a
        // width of 5, "ab cd ef" is tried as "ab" (2), "ab cd" (5) and "ab cd ef" (8), so end
        // stays at 6 and the line is "ab cd". Trailing spaces are not measured.
        for (std::size_t b = pos; b < n;) {
            b = nextBreak(para, b);
            std::u32string_view piece = trimEnd(para.substr(pos, b - pos));
            // Only spaces so far: go on to the next break without counting this as a fit, or an
            // indented paragraph could begin with an empty line.
            if (piece.empty()) continue;
            if (measure(piece) > width) break;
            end = b;
        }
        // Nothing fits: a word wider than the line breaks between characters
        // (at least one per line, so narrow widths still make progress).
        if (end == pos) {
            // The first character is taken unmeasured, then more while they fit: at width 4,
            // "abcdef" gives "abcd" and the next round "ef".
            end = pos + 1;
            while (end < n && measure(para.substr(pos, end + 1 - pos)) <= width) ++end;
        }
        lines.emplace_back(trimEnd(para.substr(pos, end - pos)));
        pos = end;
        while (pos < n && para[pos] == U' ') ++pos;
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each byte yields at most one code point, so this is enough room.
    out.reserve(utf8.size());
    std::size_t i = 0, n = utf8.size();
    while (i < n) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character. For C3 A9, extra is 1, the lead leaves 3, and (3 << 6) | 0x29
        // gives U+00E9.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        char32_t c = extra == 0   ? byte
                     : extra == 1 ? byte & 0x1F
                     : extra == 2 ? byte & 0x0F
                                  : byte & 0x07;
        // Checked before the loop so that a character cut off at the end of the text is never read
        // past it.
        bool ok = extra >= 0 && i + extra < n;
        for (int k = 1; ok && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (ok) {
            out.push_back(c);
            i += extra + 1;
        } else {
            out.push_back(kReplacement);
            // Moves on by one byte only, so a good character after a broken one survives: E3 41
            // becomes U+FFFD and "A".
            ++i;
        }
    }
    return out;
}

// Each branch writes the lead byte, then six bits per continuation byte: U+3042 becomes E3 81 82.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<std::u32string> wrapLines(std::u32string_view text, float width,
                                      const MeasureFn& measure) {
    std::vector<std::u32string> lines;
    // Without this, wrapParagraph would add an empty line for empty text.
    if (text.empty()) return lines;
    for (std::size_t start = 0;;) {
        std::size_t newline = text.find(U'\n', start);
        wrapParagraph(
            text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos
                                                                    : newline - start),
            width, measure, lines);
        if (newline == std::u32string_view::npos) break;
        // After a final newline, start equals the text's size, so one more empty paragraph is
        // wrapped: "a\n" gives "a" and an empty line.
        start = newline + 1;
    }
    return lines;
}

}  // namespace gv::text
