// Pictures whose every pixel is opaque are drawn without blending at full
// opacity, and blended while they fade; the decision comes from the pixels.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/RenderSurface.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/Texture.h"
#include "support/EngineFixture.h"

namespace gv {
namespace {

using OpaquePictureTest = testing::EngineFixture;

// A 4 × 4 surface of one colour in `format`, with one pixel's alpha changed.
SDL_Surface* filled(Uint32 format, Uint8 cornerAlpha) {
    // The caller owns the surface and must free it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    // The last pixel of the last row, so a check that stops short of the end of the picture would
    // miss the changed alpha.
    SDL_Rect corner{3, 3, 1, 1};
    // SDL_FillRect stores the mapped value without blending, so the corner really holds this
    // alpha. In a format with no alpha channel SDL_MapRGBA drops it, and the corner equals the
    // rest.
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 200, 40, 90, cornerAlpha));
    return s;
}

TEST_F(OpaquePictureTest, EveryPixelOpaqueMakesAnOpaqueTexture) {
    struct Case {
        const char* what;
        Uint32 format;
        Uint8 cornerAlpha;
        bool opaque;
    };
    // The first row passes alpha 0 to a format that cannot store it, so the picture still counts
    // as opaque. The row at 254 shows that the test is exact: one pixel a single step below 255 is
    // enough to need blending.
    const Case cases[] = {
        {"no alpha channel", SDL_PIXELFORMAT_RGB888, 0, true},
        {"alpha all 255", SDL_PIXELFORMAT_RGBA32, 255, true},
        {"one pixel at 254", SDL_PIXELFORMAT_RGBA32, 254, false},
        {"one pixel clear", SDL_PIXELFORMAT_ARGB8888, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = filled(c.format, c.cornerAlpha);
        RefPtr<Texture2D> texture = Texture2D::createFromSurface(surface);
        SDL_FreeSurface(surface);
        ASSERT_NE(texture, nullptr) << c.what;
        EXPECT_EQ(texture->isOpaque(), c.opaque) << c.what;
    }
}

TEST_F(OpaquePictureTest, AnOpaquePictureIsCopiedAtFullOpacityAndBlendedWhileItFades) {
    using Blend = Renderer::Blend;
    struct Case {
        const char* what;
        Uint8 cornerAlpha;
        std::uint8_t opacity;
        Blend blend;
    };
    // Copying without blending needs both conditions, opaque pixels and opacity 255; the last two
    // rows each break one of them.
    const Case cases[] = {
        {"opaque at full opacity", 255, 255, Blend::None},
        {"opaque, half faded", 255, 128, Blend::Alpha},
        {"with a clear pixel", 0, 255, Blend::Alpha},
    };
    auto& director = Director::instance();
    for (const Case& c : cases) {
        SDL_Surface* surface = filled(SDL_PIXELFORMAT_RGBA32, c.cornerAlpha);
        RefPtr<Texture2D> texture = Texture2D::createFromSurface(surface);
        SDL_FreeSurface(surface);
        RefPtr<Scene> scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition(100, 100);
        sprite->setOpacity(c.opacity);
        scene->addChild(sprite);
        director.replaceScene(scene.get());
        // Lets the scene change take effect before recording starts, so the one frame drawn below
        // shows this case's sprite.
        director.tick(1.f / 60);
        std::vector<Renderer::DrawCall> calls;
        director.renderer()->recordCallsInto(&calls);
        director.drawFrame();
        // The renderer was handed a pointer to a vector local to this round. Recording stops
        // before the assertion, which may return early, so the pointer is not left in use after
        // the vector is gone.
        director.renderer()->recordCallsInto(nullptr);
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].blend, c.blend) << c.what;
        // What shows is the same either way: the picture, faded onto black.
        auto* offscreen = dynamic_cast<OffscreenSurface*>(director.surface());
        ASSERT_NE(offscreen, nullptr);
        SDL_Surface* shot = offscreen->sdlSurface();
        // The sprite's middle in frame pixels, away from the corner whose alpha the last case
        // clears.
        const Vec2 centre = director.worldToFrame().apply({100, 100});
        Uint8 r = 0, g = 0, b = 0, a = 0;
        // Rows are stepped by pitch, in bytes, since a row may be longer than its visible pixels.
        const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                            static_cast<int>(centre.y) * shot->pitch +
                            static_cast<int>(centre.x) * shot->format->BytesPerPixel;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(pixel), shot->format, &r, &g, &b, &a);
        // At opacity 128 red should be 200 * 128 / 255 = 100 and blue 90 * 128 / 255 = 45; the
        // margin of 2 allows for rounding in the blend.
        EXPECT_NEAR(r, 200 * c.opacity / 255, 2) << c.what;
        EXPECT_NEAR(b, 90 * c.opacity / 255, 2) << c.what;
    }
}

}  // namespace
}  // namespace gv
