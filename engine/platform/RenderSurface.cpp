/*
 * Creates and frees the SDL objects behind window and offscreen surfaces, and copies a drawn frame
 * into an image file. Each create function fills its object step by step and returns null at the
 * first failure; the half-built object is then destroyed and frees what it had already made.
 * Renderers are destroyed before the window or surface they draw to.
 */
#include "platform/RenderSurface.h"

#include <SDL.h>

#include "core/Log.h"

namespace gv {

namespace {
// SDL counts subsystem starts, so an already running video system is not started again.
void ensureVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

// Reads back the renderer's current target, so call it after drawing and before present(), which
// leaves a window's back buffer undefined. The file is written only if the read worked; the
// temporary surface is freed either way.
bool RenderSurface::saveFrame(const std::string& path) const {
    SDL_Renderer* r = sdlRenderer();
    int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        saveSurfaceImage(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

std::unique_ptr<WindowSurface> WindowSurface::create(const std::string& title, int width,
                                                     int height) {
    ensureVideo();
    auto surface = std::unique_ptr<WindowSurface>(new WindowSurface());
    surface->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!surface->window_) {
        logLine(std::string("window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    // A vsynced renderer is tried first; software rendering is the fallback when none can be made.
    surface->renderer_ = SDL_CreateRenderer(surface->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!surface->renderer_)
        surface->renderer_ = SDL_CreateRenderer(surface->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!surface->renderer_) {
        logLine(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

WindowSurface::~WindowSurface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Asked afresh on each call, because the window can be resized and on high-DPI displays has more
// pixels than its nominal size.
int WindowSurface::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int WindowSurface::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void WindowSurface::present() {
    SDL_RenderPresent(renderer_);
}

// Needs no video subsystem, since the software renderer draws straight into the memory surface.
std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height) {
    auto surface = std::unique_ptr<OffscreenSurface>(new OffscreenSurface());
    surface->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface->surface_) {
        logLine(std::string("offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    surface->renderer_ = SDL_CreateSoftwareRenderer(surface->surface_);
    if (!surface->renderer_) {
        logLine(std::string("offscreen renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

OffscreenSurface::~OffscreenSurface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenSurface::pixelWidth() const {
    return surface_->w;
}
int OffscreenSurface::pixelHeight() const {
    return surface_->h;
}

}  // namespace gv
