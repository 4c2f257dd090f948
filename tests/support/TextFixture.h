// Shared by the text and render-texture tests: a live director, a scratch
// directory, and pictures read back as RGBA pixels.
#pragma once

// The test targets get no SDL include path of their own; the engine links SDL.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "scene/Node.h"
#include "scene/RenderTexture.h"
#include "scene/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace gv::testing {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture file as RGBA32 pixels (null when unreadable).
inline SurfacePtr loadRgba(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

inline Color4B pixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class TextFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = freshTempDir();
    }
    void TearDown() override {
        // Cached textures belong to this test's renderer.
        TextureCache::instance().removeAllTextures();
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    std::string path(const std::string& file) const { return (dir_ / file).string(); }

    // Draws `node` into a texture of the frame's size and reads it back.
    SurfacePtr renderAndRead(Node* node, const std::string& file = "render.png") {
        RefPtr<RenderTexture> target = RenderTexture::create(640, 960);
        if (!target) return nullptr;
        target->render(node);
        if (!target->saveToFile(path(file))) return nullptr;
        return loadRgba(path(file));
    }

    std::filesystem::path dir_;
};

}  // namespace gv::testing
