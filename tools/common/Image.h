#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace gv::tools {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A blank (fully transparent) RGBA surface.
Surface makeSurface(int w, int h);

// Loads a picture as RGBA; null with a message on stderr if it cannot be read.
Surface loadRgba(const std::string& path);

// Copies src (or a part of it) into dst at (x, y), alpha included, no blending.
void copyPixels(SDL_Surface* src, const SDL_Rect* part, SDL_Surface* dst, int x, int y);

// Writes a PNG; false with a message on stderr on failure.
bool savePng(SDL_Surface* s, const std::string& path);

}  // namespace gv::tools
