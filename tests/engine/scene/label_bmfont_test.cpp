/*
 * Checks how a bitmap font is parsed and how a label lays out its text, with a small font written
 * to disk before each test. Parser tests hand text straight to BMFont::parse and compare pixels;
 * label tests load a font file and compare points, which are half as large. A label makes one
 * sprite child for each glyph it draws, so the children's boxes and texture rectangles show the
 * layout. Complaints are read from the captured log, where some tests also count them to show that
 * a fault is reported once.
 */
#include <fstream>

#include "scene/BMFont.h"
#include "scene/Label.h"
#include "support/TextFixture.h"

namespace gv::testing {
namespace {

// Pixels of a content-scale-2 font: every point value below is half of these.
constexpr const char* kFnt = R"(info face="Fixture" size=20 bold=0 padding=0,0,0,0
common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=2
page id=0 file="fixture_0.png"
page id=1 file="fixture_1.png"
chars count=5
char id=65   x=0  y=0  width=10 height=16 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15
char id=66   x=10 y=0  width=10 height=16 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15
char id=32   x=0  y=0  width=0  height=0  xoffset=0 yoffset=0 xadvance=6  page=0 chnl=15
char id=12354 x=20 y=0 width=18 height=18 xoffset=1 yoffset=1 xadvance=20 page=0 chnl=15
char id=67   x=0  y=0  width=10 height=16 xoffset=0 yoffset=2 xadvance=10 page=1 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

// The pages are plain white, because the tests look at rectangles and textures and not at glyph
// shapes.
class LabelBMFontTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        for (const char* page : {"fixture_0.png", "fixture_1.png"}) {
            // The size matches scaleW and scaleH in kFnt, so the glyph rectangles lie inside the
            // page.
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32));
            SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
            // A fatal failure in SetUp skips the test body, so no test runs with a page missing.
            ASSERT_EQ(IMG_SavePNG(s.get(), path(page).c_str()), 0);
        }
        fnt_ = path("fixture.fnt");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a label opens it.
        std::ofstream(fnt_) << kFnt;
    }
    // The pointers do not keep the sprites alive, so fetch them again after the text or alignment
    // changes. A child that is no Sprite shows up as null.
    std::vector<Sprite*> glyphs(LabelBMFont* label) {
        std::vector<Sprite*> out;
        for (const auto& child : label->children())
            out.push_back(dynamic_cast<Sprite*>(child.get()));
        return out;
    }
    std::size_t linesMentioning(const std::string& fragment) const {
        std::size_t n = 0;
        // Adds 1 for a line that holds the fragment, however often it occurs there.
        for (const auto& line : loggedLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    std::string fnt_;
};

TEST_F(LabelBMFontTest, ParsesGlyphsKerningAndPages) {
    BMFont font = BMFont::parse(kFnt, "fonts/", "fixture.fnt");
    EXPECT_EQ(font.lineHeight, 20);
    EXPECT_EQ(font.base, 16);
    ASSERT_EQ(font.pages.size(), 2u);
    // The list is indexed by page id, and the folder passed to parse goes in front of the file
    // name.
    EXPECT_EQ(font.pages[1], "fonts/fixture_1.png");
    const BMGlyph* a = font.glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 2);
    EXPECT_EQ(a->xAdvance, 12);
    EXPECT_EQ(font.glyph(U'C')->page, 1);
    // The file gives code points in decimal: 12354 is U+3042, this kana.
    EXPECT_EQ(font.glyph(U'あ')->xAdvance, 20);
    EXPECT_EQ(font.kerningBetween(U'A', U'B'), -2);
    // A kerning pair has an order, and a pair that is not listed counts as 0.
    EXPECT_EQ(font.kerningBetween(U'B', U'A'), 0);
}

TEST_F(LabelBMFontTest, BadLineIsLoggedAndTheRestKept) {
    // The second line has a value that is no number. The third lacks offsets and a page and is
    // still accepted, so those keys are optional.
    BMFont font = BMFont::parse(
        "common lineHeight=10\nchar id=65 x=zz y=0 width=1 height=1 xadvance=4\n"
        "char id=66 x=0 y=0 width=1 height=1 xadvance=5\n",
        "", "broken.fnt");
    EXPECT_TRUE(logged("broken.fnt, line 2"));
    EXPECT_EQ(font.glyphs.count(U'A'), 0u);
    ASSERT_EQ(font.glyphs.count(U'B'), 1u);
    EXPECT_EQ(font.glyphs.at(U'B').xAdvance, 5);
}

// Numbers no font needs would overflow or take all the memory; such a line is
// logged and left out.
TEST_F(LabelBMFontTest, NumbersOutOfRangeAreLoggedAndLeftOut) {
    // Each entry breaks one limit: page ids, code points, glyph sizes, texture positions, advances
    // or kerning. 1114112 is one past the last Unicode code point, and page 64 one past the
    // highest page allowed.
    const char* lines[] = {
        "page id=2147483647 file=\"x.png\"",
        "page id=200000000 file=\"x.png\"",
        "page id=-1 file=\"x.png\"",
        "char id=1114112 x=0 y=0 width=1 height=1 xadvance=1",
        "char id=-5 x=0 y=0 width=1 height=1 xadvance=1",
        "char id=66 x=0 y=0 width=2147483647 height=1 xadvance=1",
        "char id=67 x=-3 y=0 width=1 height=1 xadvance=1",
        "char id=68 x=0 y=0 width=1 height=1 xadvance=99999",
        "char id=69 x=0 y=0 width=1 height=1 xadvance=1 page=64",
        "kerning first=2147483647 second=65 amount=1",
        "kerning first=65 second=65 amount=-100000",
    };
    for (const char* line : lines) {
        // Without this, the message from an earlier round would satisfy the checks of this one.
        clearLoggedLines();
        BMFont font = BMFont::parse(std::string("common lineHeight=10\n") + line +
                                        "\nchar id=65 x=0 y=0 width=1 height=1 xadvance=4\n",
                                    "", "big.fnt");
        EXPECT_TRUE(logged("big.fnt, line 2")) << line;
        EXPECT_TRUE(logged("out of range")) << line;
        EXPECT_TRUE(font.pages.empty()) << line;
        EXPECT_EQ(font.glyphs.size(), 1u) << line;
        EXPECT_TRUE(font.kerning.empty()) << line;
    }
    // The other side of the limits: the largest values still accepted, and a negative advance.
    BMFont edge = BMFont::parse(
        "common lineHeight=8192\npage id=63 file=\"p.png\"\n"
        "char id=1114111 x=8192 y=0 width=8192 height=1 xadvance=-8192 page=63\n",
        "", "edge.fnt");
    // One page with id 63 makes 64 entries, as the list must reach that index.
    EXPECT_EQ(edge.pages.size(), 64u);
    EXPECT_EQ(edge.glyphs.count(U'\U0010FFFF'), 1u);
}

TEST_F(LabelBMFontTest, LaysOutByAdvanceOffsetAndKerning) {
    LabelBMFont* label = LabelBMFont::create("AB", fnt_);
    // (12 − 2 + 10) px wide, one 20 px line.
    EXPECT_FLOAT_EQ(label->contentSize().width, 10);
    EXPECT_FLOAT_EQ(label->contentSize().height, 10);
    auto sprites = glyphs(label);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->textureRect(), Rect(0, 0, 5, 8));
    // Texture rectangles are in points too: x 10 and a size of 10 × 16 pixels become 5 and 5 × 8.
    EXPECT_EQ(sprites[1]->textureRect(), Rect(5, 0, 5, 8));
    // A: pen 0 + xoffset 1; its bottom 20 − 2 − 16 px above the line's foot.
    EXPECT_EQ(sprites[0]->boundingBox(), Rect(0.5f, 1, 5, 8));
    // B: after A's advance and the kerning pair.
    EXPECT_EQ(sprites[1]->boundingBox(), Rect(5, 1, 5, 8));
}

TEST_F(LabelBMFontTest, LinesStackAtLineHeight) {
    LabelBMFont* label = LabelBMFont::create("A\nB", fnt_);
    // The wider line decides: A advances 12 pixels, B 10, so 6 points.
    EXPECT_FLOAT_EQ(label->contentSize().width, 6);
    EXPECT_FLOAT_EQ(label->contentSize().height, 20);
    auto sprites = glyphs(label);
    ASSERT_EQ(sprites.size(), 2u);
    // The y axis points up, so the first line lies higher. Both glyphs share an offset and height,
    // which leaves just the line height of 20 pixels.
    EXPECT_FLOAT_EQ(sprites[0]->boundingBox().minY() - sprites[1]->boundingBox().minY(), 10);
    // The pen returns to 0 and the pair A, B is not kerned across the break; it would give −1
    // here.
    EXPECT_FLOAT_EQ(sprites[1]->boundingBox().minX(), 0);
}

TEST_F(LabelBMFontTest, WrapsToWidthAndAlignsEachLine) {
    // "AB" is 20 px; "AB AB" would be 46 px, more than the 24 px (12 points) line.
    LabelBMFont* label = LabelBMFont::create("AB AB AB", fnt_, 12, TextHAlignment::Right);
    // The label keeps the width it was given, although its widest line takes 10 points.
    EXPECT_FLOAT_EQ(label->contentSize().width, 12);
    EXPECT_FLOAT_EQ(label->contentSize().height, 30);
    auto sprites = glyphs(label);
    ASSERT_EQ(sprites.size(), 6u);
    // Right-aligned: each line starts 4 px (2 points) in, A's offset adds 0.5.
    for (int line = 0; line < 3; ++line)
        EXPECT_FLOAT_EQ(sprites[line * 2]->boundingBox().minX(), 2.5f);
    // The change lays the text out again at once. The 0.5 left over is A's own offset.
    label->setAlignment(TextHAlignment::Left);
    EXPECT_FLOAT_EQ(glyphs(label)[0]->boundingBox().minX(), 0.5f);
    // Japanese breaks between characters: three 10-point kana to 25-point lines.
    label->setString("あああ");
    // Two kana take 20 points and a third would need 30, so the text breaks into two lines of 10
    // points each.
    label->setWidth(25);
    EXPECT_FLOAT_EQ(label->contentSize().height, 20);
}

TEST_F(LabelBMFontTest, MissingGlyphIsLoggedOnceAndTheRestShows) {
    LabelBMFont* label = LabelBMFont::create("AZZB", fnt_);
    // Both Zs are skipped without a sprite to stand in for them.
    EXPECT_EQ(glyphs(label).size(), 2u);
    label->setString("ZA");
    LabelBMFont::create("Z", fnt_);
    // Z is asked for in three texts and by two labels, yet logged once, so the record of reported
    // glyphs is not kept per label.
    EXPECT_EQ(linesMentioning("U+5A"), 1u);
}

TEST_F(LabelBMFontTest, MissingFileIsLoggedOnceAndGivesAnEmptyLabel) {
    std::string missing = path("missing.fnt");
    LabelBMFont* label = LabelBMFont::create("AB", missing);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->children().size(), 0u);
    EXPECT_EQ(label->contentSize(), Size());
    // A new text, and then a second label, must not report the same missing file again.
    label->setString("ABC");
    LabelBMFont::create("A", missing);
    EXPECT_EQ(linesMentioning(missing), 1u);
}

TEST_F(LabelBMFontTest, GlyphsOfEveryPageTakeColourAndOpacity) {
    LabelBMFont* label = LabelBMFont::create("AC", fnt_);
    auto sprites = glyphs(label);
    ASSERT_EQ(sprites.size(), 2u);
    // C lies on page 1 and A on page 0, so one label has to draw from two textures.
    EXPECT_NE(sprites[0]->texture(), sprites[1]->texture());
    // The cache returns the same texture for the same path, so pointers can be compared.
    EXPECT_EQ(sprites[1]->texture(), TextureCache::instance().addImage(path("fixture_1.png")));
    EXPECT_FALSE(logged("another texture"));
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    // The sprites were fetched before the setters ran, so this also needs the setters to keep them
    // and pass the values down.
    for (Sprite* s : sprites) {
        EXPECT_EQ(s->displayedColor(), (Color3B{255, 0, 0}));
        EXPECT_EQ(s->displayedOpacity(), 128);
    }
}

TEST_F(LabelBMFontTest, GameFontLoadsFromTheResourceTree) {
    // Found through the "hd" search path, its page next to it.
    LabelBMFont* label = LabelBMFont::create("120", "ccbResources/aquarius_num_small_100.fnt");
    EXPECT_EQ(label->children().size(), 3u);
    EXPECT_FLOAT_EQ(label->contentSize().height, 50);  // 100 px lines at scale 2
    // An empty log shows that the font, its page and all three digits were found.
    EXPECT_TRUE(loggedLines().empty());
}

}  // namespace
}  // namespace gv::testing
