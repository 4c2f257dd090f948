// Where frames are drawn: a desktop window or an offscreen surface. Both give
// an SDL renderer, so the same drawing code makes window frames and headless
// screenshots.
#pragma once

#include <memory>
#include <string>

#include "core/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace gv {

class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    virtual SDL_Renderer* sdlRenderer() const = 0;
    // Size in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void present() = 0;
    // Saves the last drawn frame as PNG (or JPEG when the name ends in .jpg).
    bool saveFrame(const std::string& path) const;
};

// A resizable window; the frame size is its drawable size.
class WindowSurface : public RenderSurface {
public:
    static std::unique_ptr<WindowSurface> create(const std::string& title, int width, int height);
    ~WindowSurface() override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    int pixelWidth() const override;
    int pixelHeight() const override;
    void present() override;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A software-rendered surface in memory (headless runs and tests).
class OffscreenSurface : public RenderSurface {
public:
    static std::unique_ptr<OffscreenSurface> create(int width, int height);
    ~OffscreenSurface() override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    int pixelWidth() const override;
    int pixelHeight() const override;
    void present() override {}
    SDL_Surface* sdlSurface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Saves an SDL surface as PNG, or as JPEG (quality 90) when the path ends in
// ".jpg" or ".jpeg". Logs and returns false on failure.
bool saveSurfaceImage(SDL_Surface* surface, const std::string& path);

}  // namespace gv
