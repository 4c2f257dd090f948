/*
 * Gathers code points from UTF-8 text or hexadecimal ranges into a set, which drops duplicates and
 * keeps them ascending. Both routes pass through one filter for control characters.
 */
#include "GlyphSet.h"

#include <charconv>
#include <string_view>

namespace gv::tools {
namespace {

void addIfPrintable(std::set<char32_t>& glyphs, char32_t c) {
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) glyphs.insert(c);
}

bool parseHex(std::string_view text, unsigned& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // The whole text must be consumed, so "30G" fails although its first two digits parse.
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

void addText(std::set<char32_t>& glyphs, const std::string& utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const unsigned char lead = *p++;
        int extra = 0;
        char32_t c = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
            c = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            continue;  // a stray continuation byte
        }
        // Leads from 0xF8 up took the three-byte branch above and are dropped here. The length
        // test keeps the loop below from reading past the end.
        if (lead >= 0xF8 || end - p < extra) continue;
        bool valid = true;
        for (int i = 0; i < extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) valid = false;
            // Each byte adds six bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (!valid) continue;  // resume at the byte after the lead
        p += extra;
        addIfPrintable(glyphs, c);
    }
}

bool addRange(std::set<char32_t>& glyphs, const std::string& range) {
    const std::string_view text(range);
    const auto dash = text.find('-');
    unsigned first = 0;
    unsigned last = 0;
    if (!parseHex(text.substr(0, dash), first)) return false;
    last = first;
    if (dash != std::string_view::npos && !parseHex(text.substr(dash + 1), last)) return false;
    // The upper limit also lets the loop end: were last the largest unsigned value, c would wrap
    // to 0 and never exceed it.
    if (first > last || last > 0x10FFFF) return false;
    for (unsigned c = first; c <= last; ++c) addIfPrintable(glyphs, c);
    return true;
}

}  // namespace gv::tools
