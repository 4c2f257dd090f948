/*
 * Turns SDL events into touches and back-key presses for the game. Text input gets each event
 * first, and only what it declines reaches the switch. A left press sets the flag that lets later
 * moves and the release through.
 */
#include "WindowInput.h"

#include <SDL.h>

#include "TextInput.h"
#include "core/Director.h"
#include "scene/Scene.h"

namespace glintvale::desktop {

// Mouse positions come in window units, the director's in output pixels: with a 640-wide window
// drawn at 1280, x = 100 becomes 200.
gv::Vec2 WindowInput::toWorld(int x, int y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pw, &ph);
    return gv::Director::instance().frameToWorld(
        {static_cast<float>(x) * pw / ww, static_cast<float>(y) * ph / wh});
}

bool WindowInput::handle(const SDL_Event& e) {
    // Whatever arrives may change what is shown.
    gv::Director::instance().setNeedsFrame();
    // True here means keep running. Escape that ends editing stops here, so it does not also go
    // back.
    if (handleTextInputEvent(e)) return true;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                fingerDown_ = true;
                session_.touchDown(toWorld(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown_) session_.touchMove(toWorld(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here is dropped.
            if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                session_.touchUp(toWorld(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                auto* scene = gv::Director::instance().runningScene();
                if (auto* screen = dynamic_cast<gv::Layer*>(gv::Director::screenOf(scene)))
                    screen->keyBackClicked();
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace glintvale::desktop
