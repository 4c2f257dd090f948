/*
 * Parses bitmap font text line by line into glyphs, kerning pairs and page paths, and keeps the
 * loaded fonts for the whole run. load finds and reads the file, has parse build the font and
 * stores it in a static cache, so the pointers it returns stay valid. parse splits a line into a
 * tag and its fields, which LineFields checks; a glyph, kerning pair or page is stored only when
 * its line is good, and the other lines still count.
 */
#include "scene/BMFont.h"

#include <charconv>
#include <memory>
#include <sstream>

#include "core/Log.h"
#include "io/FileUtils.h"

namespace gv {

namespace {

// What a font may declare: a few pages, characters of Unicode, and sizes no
// larger than a texture. Larger numbers would only overflow or exhaust
// memory.
constexpr int kMaxPages = 64;
// Fits an int, so ids can be parsed and checked as int before they become char32_t.
constexpr int kMaxCodePoint = 0x10FFFF;
// Also bounds offsets, advances and kerning, in both directions.
constexpr int kMaxPixels = 8192;

// One line's "key=value" pairs; values may be quoted (and then hold spaces).
std::map<std::string, std::string> attributes(const std::string& line, std::size_t from) {
    std::map<std::string, std::string> out;
    std::size_t i = from, n = line.size();
    // Each round takes one pair: id=0 file="a b.png" gives id the text 0 and file the text a
    // b.png.
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t eq = line.find('=', i);
        // A trailing word without '=' is dropped.
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; `i` then lands past the end and stops
            // the loop.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            std::size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos) end = n;
            value = line.substr(i, end - i);
            i = end;
        }
        // When a key is repeated, the last value wins.
        out[key] = value;
    }
    return out;
}

// Checked access to the fields of one line. The first problem is logged and turns ok() false for
// good, so a caller can read all its fields and ask ok() once before storing anything.
class LineFields {
public:
    LineFields(const std::string& line, std::size_t from, const std::string& fileName, int lineNo)
        : fields_(attributes(line, from)), fileName_(fileName), lineNo_(lineNo) {}
    // The integer under `key` from `low` to `high`; 0 and a log line when
    // absent, not a number or out of range.
    int number(const std::string& key, int low, int high) {
        auto it = fields_.find(key);
        int value = 0;
        if (it == fields_.end()) {
            complain("no " + key);
            return 0;
        }
        const std::string& s = it->second;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole value must be a number that fits an int: "12px" and "1.5" fail here, and so
        // does an overflow.
        if (ec != std::errc() || end != s.data() + s.size()) {
            complain(key + "=" + s + " is not a number");
            return 0;
        }
        if (value < low || value > high) {
            complain(key + "=" + s + " is out of range (" + std::to_string(low) + " to " +
                     std::to_string(high) + ")");
            return 0;
        }
        return value;
    }
    // The fallback applies only when the key is absent. A present but bad value still gives 0 and
    // spoils the line.
    int numberOr(const std::string& key, int fallback, int low, int high) {
        return fields_.count(key) ? number(key, low, high) : fallback;
    }
    std::string text(const std::string& key) {
        auto it = fields_.find(key);
        if (it == fields_.end()) complain("no " + key);
        return it == fields_.end() ? std::string() : it->second;
    }
    bool ok() const { return ok_; }

private:
    void complain(const std::string& what) {
        if (ok_)
            logLine("bitmap font " + fileName_ + ", line " + std::to_string(lineNo_) + ": " + what);
        ok_ = false;  // one line per bad line is enough
    }
    std::map<std::string, std::string> fields_;
    // A reference, so the object must not outlive the name; parse makes a new one for each line.
    const std::string& fileName_;
    int lineNo_;
    bool ok_ = true;
};

// Keeps the slash, so a page name can simply be appended: "fonts/a.fnt" gives "fonts/", and a bare
// "a.fnt" gives an empty folder.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

const BMGlyph* BMFont::glyph(char32_t c) const {
    if (auto it = glyphs.find(c); it != glyphs.end()) return &it->second;
    // insert() reports true only for a character not seen before, which limits the log to one line
    // per character and font.
    if (reportedMissing_.insert(c).second) {
        std::ostringstream code;
        code << std::hex << std::uppercase << static_cast<unsigned long>(c);
        logLine("bitmap font " + fileName + " has no glyph for U+" + code.str());
    }
    return nullptr;
}

// The order of the pair matters: A before V is a different entry from V before A. An unlisted pair
// gives 0.
int BMFont::kerningBetween(char32_t first, char32_t second) const {
    auto it = kerning.find({first, second});
    return it == kerning.end() ? 0 : it->second;
}

BMFont BMFont::parse(const std::string& text, const std::string& folder,
                     const std::string& fileName) {
    BMFont font;
    font.fileName = fileName;
    std::istringstream in(text);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // Files with Windows line ends leave a '\r' here, which would otherwise stick to the last
        // value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t tagEnd = line.find_first_of(" \t");
        std::string tag = line.substr(0, tagEnd);
        // For a line that is only a tag, the fields start at the line's end and so are empty.
        std::size_t rest = tagEnd == std::string::npos ? line.size() : tagEnd;
        LineFields f(line, rest, fileName, lineNo);
        if (tag == "common") {
            font.lineHeight = f.number("lineHeight", 0, kMaxPixels);
            font.base = f.numberOr("base", font.lineHeight, 0, kMaxPixels);
        } else if (tag == "page") {
            int id = f.number("id", 0, kMaxPages - 1);
            std::string file = f.text("file");
            if (!f.ok()) continue;
            // Pages may come in any order. If id 2 comes first, the list grows to three entries
            // and 0 and 1 stay empty until their own lines fill them.
            if (font.pages.size() <= static_cast<std::size_t>(id)) font.pages.resize(id + 1);
            font.pages[id] = folder + file;
        } else if (tag == "char") {
            // The fields without a fallback are mandatory; offsets and page default to 0. A
            // repeated id replaces the earlier glyph.
            BMGlyph g;
            int id = f.number("id", 0, kMaxCodePoint);
            g.x = f.number("x", 0, kMaxPixels);
            g.y = f.number("y", 0, kMaxPixels);
            g.width = f.number("width", 0, kMaxPixels);
            g.height = f.number("height", 0, kMaxPixels);
            g.xOffset = f.numberOr("xoffset", 0, -kMaxPixels, kMaxPixels);
            g.yOffset = f.numberOr("yoffset", 0, -kMaxPixels, kMaxPixels);
            g.xAdvance = f.number("xadvance", -kMaxPixels, kMaxPixels);
            g.page = f.numberOr("page", 0, 0, kMaxPages - 1);
            if (f.ok()) font.glyphs[static_cast<char32_t>(id)] = g;
        } else if (tag == "kerning") {
            int first = f.number("first", 0, kMaxCodePoint);
            int second = f.number("second", 0, kMaxCodePoint);
            int amount = f.number("amount", -kMaxPixels, kMaxPixels);
            if (f.ok())
                font.kerning[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] =
                    amount;
        }
        // "info", "chars" and "kernings" carry nothing the layout needs.
    }
    // Only reported: the font is still returned, with a line height of 0.
    if (font.lineHeight <= 0) logLine("bitmap font " + fileName + ": no common lineHeight");
    return font;
}

const BMFont* BMFont::load(const std::string& name) {
    // Keyed by name; a file that could not be read stays null, so it is
    // reported only once.
    static std::map<std::string, std::unique_ptr<BMFont>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    // The entry is made before the file is read, so each failed return below leaves a null behind
    // for later calls to find. Map entries do not move, which keeps the reference valid.
    std::unique_ptr<BMFont>& slot = cache[name];
    std::string path = FileUtils::instance().fullPathForFilename(name);
    std::optional<std::string> text =
        path.empty() ? std::nullopt : FileUtils::instance().readFile(path);
    if (!text) {
        logLine("bitmap font not found: " + name);
        return nullptr;
    }
    // Passing the resolved path makes messages name the file really used, and pages are looked for
    // beside it.
    BMFont font = parse(*text, folderOf(path), path);
    if (font.glyphs.empty()) {
        logLine("bitmap font " + path + " has no glyphs");
        return nullptr;
    }
    slot = std::make_unique<BMFont>(std::move(font));
    return slot.get();
}

}  // namespace gv
