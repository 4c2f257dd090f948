#include "ui/Scale9Sprite.h"

#include <SDL2/SDL.h>

#include "UiFixture.h"
#include "platform/RenderSurface.h"
#include "scene/Texture.h"

namespace gv::testing {
namespace {

constexpr Color3B kBottomLeft{0, 0, 255}, kBottomRight{255, 255, 0}, kTopLeft{255, 0, 0},
    kTopRight{0, 255, 0}, kEdge{128, 128, 128}, kMiddle{255, 255, 255}, kNothing{0, 0, 0};

// A 12 × 12-point picture (24 × 24 pixels) cut in thirds: four corners of
// distinct colours, grey edges and a white middle.
class Scale9SpriteTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
        auto fill = [s](int x, int y, int w, int h, Color3B c) {
            SDL_Rect r{x, y, w, h};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        };
        fill(0, 0, 24, 24, kEdge);
        fill(8, 8, 8, 8, kMiddle);
        fill(0, 0, 8, 8, kTopLeft);
        fill(16, 0, 8, 8, kTopRight);
        fill(0, 16, 8, 8, kBottomLeft);
        fill(16, 16, 8, 8, kBottomRight);
        RefPtr<Texture2D> texture = Texture2D::createFromSurface(s);
        SDL_FreeSurface(s);
        frame = SpriteFrame::create(texture, Rect(0, 0, 12, 12));
    }
    // Draws a nine-slice with its bottom-left corner at the origin.
    void draw(const Size& size, const Rect& insets = Rect()) {
        Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(frame, insets);
        nine->setAnchorPoint({0, 0});
        nine->setPosition(origin);
        nine->setPreferredSize(size);
        scene->addChild(nine);
        Director::instance().drawFrame();
    }
    // The colour drawn at a point relative to the nine-slice's corner.
    Color3B at(float x, float y) const {
        Vec2 p = Director::instance().worldToFrame().apply(origin + Vec2(x, y));
        auto* surface =
            static_cast<OffscreenSurface*>(Director::instance().surface())->sdlSurface();
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<int>(p.y) * surface->pitch;
        Uint32 pixel = reinterpret_cast<Uint32*>(row)[static_cast<int>(p.x)];
        Color3B c;
        SDL_GetRGB(pixel, surface->format, &c.r, &c.g, &c.b);
        return c;
    }

    RefPtr<SpriteFrame> frame;
    const Vec2 origin{10, 20};
};

struct Sample {
    float x, y;
    Color3B expected;
};

void expectSamples(const Scale9SpriteTest* t, std::initializer_list<Sample> samples,
                   const char* what) {
    for (const auto& s : samples) {
        Color3B c = t->at(s.x, s.y);
        EXPECT_TRUE(c == s.expected) << what << ": at (" << s.x << ", " << s.y << ") got "
                                     << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST_F(Scale9SpriteTest, StretchesEdgesAndMiddleButKeepsCornersAtThePreferredSize) {
    draw({100, 40});
    expectSamples(this,
                  {{1, 1, kBottomLeft},
                   {3.5f, 3.5f, kBottomLeft},
                   {99, 1, kBottomRight},
                   {96.5f, 3.5f, kBottomRight},
                   {1, 39, kTopLeft},
                   {99, 39, kTopRight},
                   {4.5f, 2, kEdge},
                   {95.5f, 2, kEdge},
                   {50, 38, kEdge},
                   {2, 20, kEdge},
                   {98, 20, kEdge},
                   {50, 20, kMiddle},
                   {4.5f, 4.5f, kMiddle},
                   {95.5f, 35.5f, kMiddle},
                   {-0.5f, 20, kNothing},
                   {100.5f, 20, kNothing},
                   {50, -0.5f, kNothing},
                   {50, 40.5f, kNothing}},
                  "100 x 40");
}

TEST_F(Scale9SpriteTest, ShrinksTheCornersWhenThePreferredSizeIsSmallerThanThem) {
    draw({6, 5});
    expectSamples(this,
                  {{1, 1, kBottomLeft},
                   {5, 1, kBottomRight},
                   {1, 4.5f, kTopLeft},
                   {5, 4.5f, kTopRight},
                   {6.5f, 2, kNothing},
                   {3, 5.5f, kNothing}},
                  "6 x 5");
}

TEST_F(Scale9SpriteTest, CapInsetsAreMeasuredFromTheTopLeft) {
    // Fixed borders of 2 points left, right and top, 6 at the bottom: the
    // middle band then reaches into the picture's corner and edge colours,
    // which the default thirds would not.
    draw({60, 40}, Rect(2, 2, 8, 4));
    expectSamples(this,
                  {{1, 1, kBottomLeft},
                   {1, 5, kEdge},
                   {1, 20, kEdge},
                   {1, 25, kTopLeft},
                   {1, 39, kTopLeft},
                   {10, 14, kEdge},
                   {30, 14, kMiddle},
                   {59, 1, kBottomRight},
                   {59, 5.5f, kEdge},
                   {59, 39, kTopRight}},
                  "insets 2, 2, 8, 4");
}

TEST_F(Scale9SpriteTest, BordersOfFractionalWidthReachTheFarEdge) {
    // Borders of 2.25 points start the right and top bands half a pixel into
    // a pixel; the bands still end on the box's edge, not a pixel short.
    draw({100, 40}, Rect(2.25f, 2.25f, 7.5f, 7.5f));
    expectSamples(this,
                  {{99.75f, 20, kEdge},
                   {50, 39.75f, kEdge},
                   {99.75f, 39.75f, kTopRight},
                   {100.25f, 20, kNothing},
                   {50, 40.25f, kNothing}},
                  "borders of 2.25");
}

TEST_F(Scale9SpriteTest, BandsMeetingBetweenPixelsLeaveNoSeam) {
    // Borders of 1.3 points (2.6 pixels) and a width and height that end
    // inside a pixel: every pixel whose centre lies in the box is drawn, on
    // the rows and columns through the middle and through the borders.
    const Size size{60.4f, 40.4f};
    draw(size, Rect(1.3f, 1.3f, 9.4f, 9.4f));
    for (float y : {0.75f, 20.25f, 39.75f})
        for (float x = 0.25f; x < size.width; x += 0.5f)
            EXPECT_FALSE(at(x, y) == kNothing) << "gap at (" << x << ", " << y << ")";
    for (float x : {0.75f, 30.25f, 59.75f})
        for (float y = 0.25f; y < size.height; y += 0.5f)
            EXPECT_FALSE(at(x, y) == kNothing) << "gap at (" << x << ", " << y << ")";
}

TEST_F(Scale9SpriteTest, TheContentSizeIsThePreferredSize) {
    Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(nine->originalSize(), Size(12, 12));
    EXPECT_EQ(nine->contentSize(), Size(12, 12));
    nine->setPreferredSize({80, 30});
    EXPECT_EQ(nine->contentSize(), Size(80, 30));
    EXPECT_EQ(Scale9Sprite::create("no/such/panel.png"), nullptr);
    EXPECT_TRUE(logged("no/such/panel.png"));
}

}  // namespace
}  // namespace gv::testing
