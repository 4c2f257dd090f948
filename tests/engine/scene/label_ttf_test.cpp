#include <cmath>
#include <string>

#include "scene/Label.h"
#include "scene/Scene.h"
#include "support/TextFixture.h"

namespace gv::testing {
namespace {

class LabelTTFTest : public TextFixture {};

// The box around pixels whose red channel is lit.
SDL_Rect litBounds(SDL_Surface* s) {
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (pixelAt(s, x, y).r > 128) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

TEST_F(LabelTTFTest, SizeIsInPointsAndTextureAtContentScale) {
    LabelTTF* label = LabelTTF::create("Glintvale", "Helvetica", 20);
    Size size = label->contentSize();
    EXPECT_GE(size.height, 20);
    EXPECT_LE(size.height, 32);
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_EQ(label->texture()->pixelHeight(), std::lround(size.height * 2));
    EXPECT_EQ(label->texture()->pixelWidth(), std::lround(size.width * 2));
    // Kana are about one em wide (a little less in the proportional cut):
    // three of them at 20 points.
    float kana = LabelTTF::create("あいう", "Arial", 20)->contentSize().width;
    EXPECT_GT(kana, 45);
    EXPECT_LE(kana, 61.5);
}

TEST_F(LabelTTFTest, WidthGrowsWithText) {
    float one = LabelTTF::create("a", "Helvetica", 16)->contentSize().width;
    float two = LabelTTF::create("ab cd", "Helvetica", 16)->contentSize().width;
    LabelTTF* label = LabelTTF::create("ab cd", "Helvetica", 16);
    label->setString("ab cd ef gh");
    EXPECT_LT(0, one);
    EXPECT_LT(one, two);
    EXPECT_LT(two, label->contentSize().width);
}

TEST_F(LabelTTFTest, WrappingToAWidthGivesMoreLines) {
    float lineHeight = LabelTTF::create("a", "Helvetica", 20)->contentSize().height;
    for (const char* text :
         {"one two three four five six seven", "あいうえおかきくけこさしすせそ"}) {
        SCOPED_TRACE(text);
        LabelTTF* label = LabelTTF::create(text, "Helvetica", 20, Size(100, 0));
        EXPECT_FLOAT_EQ(label->contentSize().width, 100);
        EXPECT_GT(label->contentSize().height, 2.5f * lineHeight);
    }
    // Fifteen kana of 20 points, five to a 100-point line.
    LabelTTF* kana =
        LabelTTF::create("あいうえおかきくけこさしすせそ", "Helvetica", 20, Size(100, 0));
    EXPECT_LT(kana->contentSize().height, 3.5f * lineHeight);
    LabelTTF* broken = LabelTTF::create("a\nb", "Helvetica", 20);
    EXPECT_GT(broken->contentSize().height, 1.5f * lineHeight);
}

TEST_F(LabelTTFTest, FixedBoxKeepsItsSize) {
    LabelTTF* label = LabelTTF::create("hello", "Helvetica", 20, Size(100, 200));
    EXPECT_NEAR(label->contentSize().width, 100, 0.5);
    EXPECT_NEAR(label->contentSize().height, 200, 0.5);
}

TEST_F(LabelTTFTest, EmptyTextHasNoWidthAndNoTexture) {
    LabelTTF* label = LabelTTF::create("", "Helvetica", 20);
    EXPECT_EQ(label->contentSize().width, 0);
    EXPECT_EQ(label->texture(), nullptr);
    label->setString("x");
    EXPECT_NE(label->texture(), nullptr);
    label->setString("");
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_EQ(label->contentSize().width, 0);
    Scene* scene = Scene::create();
    scene->addChild(label);
    EXPECT_NE(renderAndRead(scene), nullptr);
}

TEST_F(LabelTTFTest, GlyphsTakeTheNodeColour) {
    LabelTTF* label = LabelTTF::create("■", "Helvetica", 60);
    label->setColor({255, 0, 0});
    label->setPosition(160, 240);
    Scene* scene = Scene::create();
    scene->addChild(label);
    SurfacePtr shot = renderAndRead(scene);
    ASSERT_NE(shot, nullptr);
    Color4B centre = pixelAt(shot.get(), 320, 480);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    SDL_Rect lit = litBounds(shot.get());
    EXPECT_GT(lit.w, 60);  // a glyph about 60 points, 120 pixels wide
}

// The bundled face draws "g" below the descent it declares. A label sized by
// its text shows as much of the glyph as a box with room to spare does.
TEST_F(LabelTTFTest, DescendersAreNotCut) {
    LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
    auto inkHeight = [this](LabelTTF* label) {
        label->setColor({255, 0, 0});
        label->setPosition(160, 240);
        Scene* scene = Scene::create();
        scene->addChild(label);
        SurfacePtr shot = renderAndRead(scene);
        return shot ? litBounds(shot.get()).h : 0;
    };
    int roomy = inkHeight(LabelTTF::create("g", "Helvetica", 60, Size(100, 150),
                                           TextHAlignment::Center, TextVAlignment::Center));
    int sized = inkHeight(LabelTTF::create("g", "Helvetica", 60));
    LabelTTF::setDefaultFontFile("");
    EXPECT_GT(roomy, 60);
    EXPECT_EQ(sized, roomy);
}

struct AlignCase {
    TextHAlignment h;
    TextVAlignment v;
    float x, y;  // where the text's centre should fall in the box, 0..1 from the top left
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "at " << c.x << ", " << c.y;
}

class LabelAlignment : public TextFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, PlacesTextInsideTheBox) {
    const AlignCase& c = GetParam();
    // A 200 × 200-point box centred in the design area: pixels 120..520 × 280..680.
    LabelTTF* label = LabelTTF::create("ab", "Helvetica", 20, Size(200, 200), c.h, c.v);
    label->setColor({255, 0, 0});
    label->setPosition(160, 240);
    Scene* scene = Scene::create();
    scene->addChild(label);
    SurfacePtr shot = renderAndRead(scene);
    ASSERT_NE(shot, nullptr);
    SDL_Rect lit = litBounds(shot.get());
    ASSERT_GT(lit.w, 0);
    float centreX = lit.x + lit.w / 2.f, centreY = lit.y + lit.h / 2.f;
    // The text is about 40 × 40 pixels; its centre lies within a text's size of the target.
    EXPECT_NEAR(centreX, 120 + 400 * c.x + 20 * (1 - 2 * c.x), 20);
    EXPECT_NEAR(centreY, 280 + 400 * c.y + 20 * (1 - 2 * c.y), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LabelAlignment,
    ::testing::Values(AlignCase{TextHAlignment::Left, TextVAlignment::Top, 0, 0},
                      AlignCase{TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
                      AlignCase{TextHAlignment::Right, TextVAlignment::Bottom, 1, 1}));

}  // namespace
}  // namespace gv::testing
