/*
 * Draws a node tree into a texture by redirecting the shared renderer for the length of one call,
 * then putting its target and mapping back. init makes the texture, and render and saveToFile use
 * it unchecked, so both need an init that succeeded. Order matters in render, because the renderer
 * queues quads: the queue must be emptied before the target changes in either direction.
 */
#include "scene/RenderTexture.h"

#include <SDL.h>

#include "core/Director.h"
#include "core/Log.h"
#include "platform/RenderSurface.h"
#include "scene/Node.h"
#include "scene/Renderer.h"

namespace gv {

namespace {

// Points the renderer at the texture for the lifetime of the object, and
// back at whatever it drew into before.
class TargetScope {
public:
    // previous_ is read in the initialiser list, before the body switches targets. Scopes can
    // therefore nest, and a null target stands for the default one.
    TargetScope(SDL_Renderer* sdl, SDL_Texture* target)
        : sdl_(sdl), previous_(SDL_GetRenderTarget(sdl)) {
        SDL_SetRenderTarget(sdl_, target);
    }
    ~TargetScope() { SDL_SetRenderTarget(sdl_, previous_); }
    // A copy would restore the old target a second time, possibly in the middle of another scope.
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* sdl_;
    SDL_Texture* previous_;
};

}  // namespace

RenderTexture* RenderTexture::create(int pixelWidth, int pixelHeight) {
    return createAutoreleased<RenderTexture>(pixelWidth, pixelHeight);
}

bool RenderTexture::init(int pixelWidth, int pixelHeight) {
    Renderer* renderer = Director::instance().renderer();
    if (!renderer || pixelWidth <= 0 || pixelHeight <= 0) {
        logLine("render texture " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                ": no renderer or an empty size");
        return false;
    }
    // SDL accepts a texture as a render target when it was created with target access.
    SDL_Texture* target = SDL_CreateTexture(renderer->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
    if (!target) {
        logLine(std::string("render texture could not be made: ") + SDL_GetError());
        return false;
    }
    texture_ = Texture2D::create(target, pixelWidth, pixelHeight);
    return texture_ != nullptr;
}

void RenderTexture::render(Node* node, const Color4B& background) {
    Director& director = Director::instance();
    Renderer* renderer = director.renderer();
    if (!renderer) return;
    renderer->flush();  // whatever was queued belongs to the old target
    Affine savedMapping = renderer->worldToPixels();
    {
        TargetScope scope(renderer->sdl(), texture_->sdlTexture());
        SDL_Renderer* sdl = renderer->sdl();
        SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl);
        Size frame = director.frameSize();
        // Reads right to left: world to frame, then frame to texture. With an 800 x 600 frame and
        // a 400 x 300 texture both factors are 0.5, so frame point (200, 100) lands on (100, 50).
        Affine toTexture = Affine{texture_->pixelWidth() / frame.width,   0, 0,
                                  texture_->pixelHeight() / frame.height, 0, 0} *
                           director.worldToFrame();
        renderer->setWorldToPixels(toTexture);
        // Like the frame, nothing outside the design area.
        Size design = director.winSize();
        // Must follow setWorldToPixels, since the rectangle is converted with the mapping in force
        // at the time of the call.
        renderer->pushClipRect({0, 0, design.width, design.height});
        // A null node leaves the texture filled with the background.
        if (node) {
            // Where it stands on screen, whatever its parent.
            Node* parent = node->parent();
            // The parent gives its transform but not its colour or opacity: a node under a faded
            // parent is drawn here at its own opacity.
            node->visit(*renderer, parent ? parent->nodeToWorldTransform() : Affine(), Color3B{},
                        255);
        }
        // Also flushes the quads still queued, while the texture is the target. Moved outside the
        // scope, they would end up in the previous target.
        renderer->popClipRect();
    }
    renderer->setWorldToPixels(savedMapping);
}

bool RenderTexture::saveToFile(const std::string& fullPath) const {
    Renderer* renderer = Director::instance().renderer();
    if (!renderer) return false;
    int w = texture_->pixelWidth(), h = texture_->pixelHeight();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) return false;
    bool read;
    {
        // SDL_RenderReadPixels reads from the current target, so the texture has to be selected
        // first.
        TargetScope scope(renderer->sdl(), texture_->sdlTexture());
        read = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                    pixels->pixels, pixels->pitch) == 0;
    }
    if (!read)
        logLine("render texture: pixels could not be read for " + fullPath + " (" + SDL_GetError() +
                ")");
    // When reading failed, the short circuit keeps an unfilled surface from being written. The
    // surface is freed either way.
    bool saved = read && saveSurfaceImage(pixels, fullPath);
    SDL_FreeSurface(pixels);
    return saved;
}

}  // namespace gv
