// Bitmap fonts in the BMFont text format, parsed once per file. Every value
// is in pixels of the (content-scaled) page pictures.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gv {

struct BMGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page, top-left origin
    int xOffset = 0, yOffset = 0;             // from the pen and the line top
    int xAdvance = 0;
    int page = 0;
};

class BMFont {
public:
    std::string fileName;
    int lineHeight = 0, base = 0;
    std::vector<std::string> pages;  // full paths, by page id
    std::unordered_map<char32_t, BMGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;

    // Null for a character the font lacks, logged the first time.
    const BMGlyph* glyph(char32_t c) const;
    int kerningBetween(char32_t first, char32_t second) const;

    // Reads a .fnt text; `folder` is where its pages are (ends in "/" or is
    // empty). Problems are logged naming `fileName`.
    static BMFont parse(const std::string& text, const std::string& folder,
                        const std::string& fileName);
    // The font of a file (resolved through the search paths), parsed on first
    // use; null, logged once, when the file is missing or has no glyphs.
    static const BMFont* load(const std::string& name);

private:
    mutable std::set<char32_t> reportedMissing_;
};

}  // namespace gv
