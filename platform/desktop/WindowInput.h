// The player's input in a window, on a desktop or in a browser tab: the left
// mouse button (or a finger, which SDL reports as the mouse too) as the one
// touch, Escape or the phone's Back as the back key, and keyboard text for
// the focused edit box. The window loops hand every event here.
#pragma once

#include "GameSession.h"

union SDL_Event;
struct SDL_Window;

namespace glintvale::desktop {

class WindowInput {
public:
    WindowInput(GameSession& session, SDL_Window* window) : session_(session), window_(window) {}
    // Acts on one event; false for the window's close request.
    bool handle(const SDL_Event& event);

private:
    gv::Vec2 toWorld(int x, int y) const;

    GameSession& session_;
    SDL_Window* window_;
    bool fingerDown_ = false;
};

}  // namespace glintvale::desktop
