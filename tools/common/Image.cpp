/*
 * Wraps SDL surfaces in owning pointers and brings loaded pictures to 32-bit RGBA, whatever their
 * format on disk.
 */
#include "Image.h"

#include <SDL_image.h>

#include <cstdio>

namespace gv::tools {

Surface makeSurface(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

Surface loadRgba(const std::string& path) {
    Surface raw(IMG_Load(path.c_str()));
    if (!raw) {
        std::fprintf(stderr, "%s: cannot read picture: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void copyPixels(SDL_Surface* src, const SDL_Rect* part, SDL_Surface* dst, int x, int y) {
    SDL_Rect to{x, y, 0, 0};
    // With blending on, transparent source pixels would leave the old ones in dst standing instead
    // of replacing them. The mode stays set on src after the call.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, part, dst, &to);
}

bool savePng(SDL_Surface* s, const std::string& path) {
    if (IMG_SavePNG(s, path.c_str()) == 0) return true;
    std::fprintf(stderr, "%s: cannot write picture: %s\n", path.c_str(), IMG_GetError());
    return false;
}

}  // namespace gv::tools
