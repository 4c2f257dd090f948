// The drawing surface on Android. SDL's own Android window needs SDL's
// activity and its render thread, while here the host's GLSurfaceView owns
// the GL context and calls us on its thread. So the game draws with SDL's
// software renderer into a canvas in memory, and present() copies the canvas
// into the view's GL context, letter-boxed when the view has another shape.
//
// The canvas and its renderer live as long as the process, so the game's
// textures survive a lost GL context; only the few GL objects of the copy
// are made again (attachGl).
#pragma once

#include <memory>

#include "core/Geometry.h"
#include "platform/RenderSurface.h"

namespace glintvale::android {

class AndroidSurface : public gv::RenderSurface {
public:
    // A canvas of width × height pixels; null (and a log line) on failure.
    static std::unique_ptr<AndroidSurface> create(int width, int height);
    ~AndroidSurface() override;

    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    int pixelWidth() const override;
    int pixelHeight() const override;
    // Shows the canvas in the current GL context.
    void present() override;

    // Makes the GL objects in the current context, which is a new one: names
    // from a lost context are forgotten, never deleted. False (and a log
    // line) when the GL context refuses them.
    bool attachGl();
    // The view's size in pixels.
    void setViewSize(int width, int height);
    // A point of the view (pixels, y down) → the canvas point shown there.
    gv::Vec2 viewToCanvas(gv::Vec2 viewPixel) const;

private:
    struct Viewport {
        int x, y, width, height;
    };
    AndroidSurface() = default;
    Viewport viewport() const;

    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    unsigned program_ = 0, texture_ = 0, corners_ = 0;  // GL names
    int viewWidth_ = 0, viewHeight_ = 0;
};

}  // namespace glintvale::android
