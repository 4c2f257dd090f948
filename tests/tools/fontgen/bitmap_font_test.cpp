// The bitmap fonts the build generates: every character the strings tables
// use has a glyph, and every glyph lies on a page that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The .fnt files and the page pictures they name are both looked up in this one folder.
const fs::path kFonts = fs::path(GV_TEST_RESOURCES) / "hd/ccbResources";

// A file that cannot be opened comes back as an empty string, not as an error. Callers therefore
// need a check of their own before looping, or a missing file would pass with nothing compared.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// key=value fields of one .fnt line ("file" keeps its quotes stripped).
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        const auto eq = word.find('=');
        // The tag that opens a line ("char", "page") has no '=' and is dropped here, which is why
        // load() tests the raw line for it.
        if (eq == std::string::npos) continue;
        std::string value = word.substr(eq + 1);
        // Quotes go by position: "a.png" with its quotes is 7 characters, so substr(1, 5) leaves
        // a.png.
        if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
        out[word.substr(0, eq)] = value;
    }
    return out;
}

struct Font {
    int scaleW = 0, scaleH = 0, pages = 0;
    std::set<std::string> pageFiles;
    std::map<char32_t, std::map<std::string, std::string>> chars;
};

Font load(const std::string& name) {
    Font f;
    std::istringstream in(readAll(kFonts / name));
    std::string line;
    while (std::getline(in, line)) {
        auto kv = fields(line);
        // rfind from position 0 can match only at the line's start. The blank in each tag matters:
        // "chars count=95" does not begin with "char ", so it is not taken for a glyph without an
        // id.
        if (line.rfind("common ", 0) == 0) {
            f.scaleW = std::stoi(kv["scaleW"]);
            f.scaleH = std::stoi(kv["scaleH"]);
            f.pages = std::stoi(kv["pages"]);
        } else if (line.rfind("page ", 0) == 0) {
            // A set, so a file named by two page lines counts once and the page count check then
            // fails.
            f.pageFiles.insert(kv["file"]);
        } else if (line.rfind("char ", 0) == 0) {
            f.chars[static_cast<char32_t>(std::stoul(kv["id"]))] = kv;
        }
    }
    return f;
}

std::set<char32_t> codePoints(const std::string& utf8) {
    std::set<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length of the UTF-8 sequence; the text is expected to be
        // well formed.
        const int len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shifted mask keeps the lead byte's payload bits, and each later byte adds six. For あ
        // (E3 81 82): E3 & 0F = 3, then 0xC1, then 0x3042.
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (int k = 1; k < len; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        // Line feeds, tabs and other control characters need no glyph.
        if (c >= 0x20) out.insert(c);
        i += len;
    }
    return out;
}

// Where a line may break; labels never draw it.
constexpr char32_t kBreakMark = 0x200B;

TEST(BitmapFontTest, TextFontCoversEveryStringsTable) {
    const Font font = load("aquarius_text_bold_50.fnt");
    ASSERT_FALSE(font.chars.empty());
    for (const char* table : {"ja.lproj/Localizable.strings", "en.lproj/Localizable.strings"}) {
        // The whole file is scanned, keys and comments included, so a character used only there
        // needs a glyph too.
        const auto text = readAll(fs::path(GV_TEST_RESOURCES) / table);
        ASSERT_FALSE(text.empty()) << table;
        for (char32_t c : codePoints(text))
            EXPECT_TRUE(font.chars.count(c) || c == kBreakMark)
                << table << ": no glyph for U+" << std::hex << static_cast<unsigned>(c);
    }
    // These must be in the font whether or not a table uses them at the moment.
    for (char32_t kana : {U'ぁ', U'ん', U'ァ', U'ヶ', U'ー', U'。', U'！'})
        EXPECT_TRUE(font.chars.count(kana)) << std::hex << static_cast<unsigned>(kana);
}

TEST(BitmapFontTest, GlyphsLieOnExistingPagesOfAtMost2048) {
    for (const char* name : {"aquarius_text_bold_50.fnt", "aquarius_num_small_100.fnt"}) {
        SCOPED_TRACE(name);
        const Font font = load(name);
        EXPECT_LE(font.scaleW, 2048);
        EXPECT_LE(font.scaleH, 2048);
        // Pages count from 0, so a glyph's page must stay below this number.
        ASSERT_EQ(static_cast<int>(font.pageFiles.size()), font.pages);
        for (const auto& file : font.pageFiles) EXPECT_TRUE(fs::exists(kFonts / file)) << file;
        for (const auto& [code, kv] : font.chars) {
            const int x = std::stoi(kv.at("x")), w = std::stoi(kv.at("width"));
            const int y = std::stoi(kv.at("y")), h = std::stoi(kv.at("height"));
            // The right and bottom edges are exclusive: x + w may equal the page width.
            EXPECT_LE(x + w, font.scaleW) << static_cast<unsigned>(code);
            EXPECT_LE(y + h, font.scaleH) << static_cast<unsigned>(code);
            EXPECT_LT(std::stoi(kv.at("page")), font.pages) << static_cast<unsigned>(code);
            EXPECT_GT(std::stoi(kv.at("xadvance")), 0) << static_cast<unsigned>(code);
        }
    }
    const Font numbers = load("aquarius_num_small_100.fnt");
    // The blank in this list counts as well: the number font needs a glyph for the space.
    for (char32_t c : std::u32string_view(U"0123456789,.:/+-%×xX LvMAX"))
        EXPECT_TRUE(numbers.chars.count(c)) << static_cast<unsigned>(c);
}

// Counters keep still as their digits change, while the words of durations
// and the percent sign get the room a proportional face gives them: squeezed
// into a digit's cell, bold and the outline filled "m" and "%" in.
TEST(BitmapFontTest, NumberFontHasEvenDigitsAndRoomyLetters) {
    const Font numbers = load("aquarius_num_small_100.fnt");
    auto advance = [&numbers](char32_t c) {
        // A missing glyph gives 0 instead of throwing. The assertion on '0' below keeps a font
        // without digits from passing as evenly spaced.
        auto it = numbers.chars.find(c);
        return it == numbers.chars.end() ? 0 : std::stoi(it->second.at("xadvance"));
    };
    const int digit = advance(U'0');
    ASSERT_GT(digit, 0);
    for (char32_t c : std::u32string_view(U"123456789")) EXPECT_EQ(advance(c), digit) << char(c);
    // Integer arithmetic: for a digit 51 wide the limit is 153 / 2 = 76, so "m" must advance at
    // least 77.
    EXPECT_GT(advance(U'm'), digit * 3 / 2);
    EXPECT_GT(advance(U'%'), digit * 3 / 2);
}

}  // namespace
