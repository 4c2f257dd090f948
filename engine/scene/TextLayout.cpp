#include "scene/TextLayout.h"

#include <algorithm>

namespace gv::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kBreakMark = 0x200B;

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

// The break rule for text without phrase marks: Latin words at spaces, CJK
// between any two characters that may part.
bool canBreakBefore(std::u32string_view s, std::size_t i) {
    char32_t prev = s[i - 1], cur = s[i];
    if (cur == U' ') return false;
    if (prev == U' ') return true;
    if (isNoStart(cur) || isNoEnd(prev)) return false;
    return isCjk(prev) || isCjk(cur);
}

// One paragraph without its marks, and where they stood.
struct Paragraph {
    std::u32string text;
    std::vector<bool> markBefore;  // markBefore[i]: a mark stood before text[i]
    bool marked = false;           // the whole text carries marks
};

Paragraph stripMarks(std::u32string_view para, bool marked) {
    Paragraph p;
    p.marked = marked;
    bool pending = false;
    for (char32_t c : para) {
        if (c == kBreakMark) {
            pending = true;
            continue;
        }
        p.text.push_back(c);
        p.markBefore.push_back(pending);
        pending = false;
    }
    return p;
}

// A good place for a line to start: after spaces, and in marked text at a
// mark, otherwise by the plain rule.
bool isBreak(const Paragraph& p, std::size_t i) {
    const std::u32string_view s = p.text;
    if (s[i] == U' ') return false;
    if (s[i - 1] == U' ') return true;
    if (p.marked) return p.markBefore[i] && !isNoStart(s[i]);
    return canBreakBefore(s, i);
}

std::u32string_view trimEnd(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
    return s;
}

struct Line {
    std::size_t start, end;  // end: where the next line starts, spaces included
};

class Wrapper {
public:
    Wrapper(const Paragraph& p, float width, const MeasureFn& measure)
        : p_(p), s_(p.text), width_(width), measure_(measure) {}

    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (std::size_t pos = 0, n = s_.size(); pos < n;) {
            std::size_t end = longestFit(pos, [&](std::size_t i) { return isBreak(p_, i); });
            // A phrase wider than the line parts by the plain rule, then
            // anywhere (at least one character a line, so it always ends).
            if (end == pos)
                end = longestFit(pos, [&](std::size_t i) { return canBreakBefore(s_, i); });
            if (end == pos) {
                end = pos + 1;
                while (end < n && fits(pos, end + 1)) ++end;
            }
            out.push_back({pos, end});
            pos = end;
            while (pos < n && s_[pos] == U' ') ++pos;
            out.back().end = pos;
        }
        balanceLastTwo(out);
        return out;
    }

    std::u32string text(const Line& line) const {
        return std::u32string(trimEnd(s_.substr(line.start, line.end - line.start)));
    }

private:
    bool fits(std::size_t from, std::size_t to) const {
        std::u32string_view piece = trimEnd(s_.substr(from, to - from));
        return piece.empty() || measure_(piece) <= width_;
    }

    // The farthest break after `pos` (or the paragraph's end) up to which the
    // text fits; `pos` when none does.
    template <typename BreakRule>
    std::size_t longestFit(std::size_t pos, BreakRule isAllowed) const {
        std::size_t end = pos;
        for (std::size_t b = pos + 1; b <= s_.size(); ++b) {
            if (b < s_.size() && !isAllowed(b)) continue;
            if (!fits(pos, b)) break;
            end = b;
        }
        return end;
    }

    bool isOrphan(const Line& line) const {
        std::u32string_view text = trimEnd(s_.substr(line.start, line.end - line.start));
        if (text.size() <= 2) return true;
        for (std::size_t i = line.start + 1; i < line.start + text.size(); ++i)
            if (isBreak(p_, i)) return false;
        return true;
    }

    // A last line of one word, one phrase or two characters takes more of
    // the line above it: the last two lines part where the wider of them is
    // narrowest (the longer last line on a tie), never wider than now.
    void balanceLastTwo(std::vector<Line>& lines) const {
        if (lines.size() < 2 || !isOrphan(lines.back())) return;
        Line& above = lines[lines.size() - 2];
        Line& last = lines.back();
        const float lastWidth = measure_(trimEnd(s_.substr(last.start, last.end - last.start)));
        float best = std::max(measure_(trimEnd(s_.substr(above.start, last.start - above.start))),
                              lastWidth);
        std::size_t bestBreak = 0;
        for (std::size_t b = above.start + 1; b < last.end; ++b) {
            if (!isBreak(p_, b) || !fits(above.start, b)) continue;
            std::size_t next = b;
            while (next < last.end && s_[next] == U' ') ++next;
            if (next == last.end || !fits(next, last.end)) continue;
            const float lower = measure_(trimEnd(s_.substr(next, last.end - next)));
            const float wider =
                std::max(measure_(trimEnd(s_.substr(above.start, b - above.start))), lower);
            if (lower > lastWidth && (bestBreak == 0 ? wider <= best : wider < best)) {
                best = wider;
                bestBreak = b;
            }
        }
        if (bestBreak == 0) return;
        std::size_t next = bestBreak;
        while (s_[next] == U' ') ++next;
        above.end = next;
        last.start = next;
    }

    const Paragraph& p_;
    std::u32string_view s_;
    float width_;
    const MeasureFn& measure_;
};

void wrapParagraph(std::u32string_view para, bool marked, float width, const MeasureFn& measure,
                   std::vector<std::u32string>& lines) {
    const Paragraph p = stripMarks(para, marked);
    if (width <= 0 || p.text.empty()) {
        lines.push_back(p.text);
        return;
    }
    const Wrapper wrapper(p, width, measure);
    for (const Line& line : wrapper.lines()) lines.push_back(wrapper.text(line));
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
    if (text.empty()) return lines;
    const bool marked = text.find(kBreakMark) != std::u32string_view::npos;
    for (std::size_t start = 0;;) {
        std::size_t newline = text.find(U'\n', start);
        wrapParagraph(
            text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos
                                                                    : newline - start),
            marked, width, measure, lines);
        if (newline == std::u32string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

std::string withoutBreakMarks(std::string_view utf8) {
    std::string out(utf8);
    for (std::size_t at; (at = out.find(kBreakMarkUtf8)) != std::string::npos;)
        out.erase(at, kBreakMarkUtf8.size());
    return out;
}

}  // namespace gv::text
