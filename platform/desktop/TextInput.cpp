#include "TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Director.h"
#include "ui/EditBox.h"

namespace glintvale::desktop {

namespace {

// The box's world rectangle in the keyboard-focused window's coordinates, so
// the input method puts its candidate list next to the box.
void placeCandidates(const gv::Rect& where) {
    SDL_Window* window = SDL_GetKeyboardFocus();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return;
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    const gv::Affine toFrame = gv::Director::instance().worldToFrame();
    const gv::Vec2 a = toFrame.apply({where.minX(), where.maxY()});
    const gv::Vec2 b = toFrame.apply({where.maxX(), where.minY()});
    const float sx = static_cast<float>(ww) / static_cast<float>(std::max(pw, 1));
    const float sy = static_cast<float>(wh) / static_cast<float>(std::max(ph, 1));
    SDL_Rect rect{static_cast<int>(std::lround(std::min(a.x, b.x) * sx)),
                  static_cast<int>(std::lround(std::min(a.y, b.y) * sy)),
                  static_cast<int>(std::lround(std::abs(b.x - a.x) * sx)),
                  static_cast<int>(std::lround(std::abs(b.y - a.y) * sy))};
    SDL_SetTextInputRect(&rect);
}

void installHooks() {
    // Long compositions arrive whole instead of cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL starts with text input on; the input method stays off until a box
    // takes focus.
    SDL_StopTextInput();
    gv::EditBox::setKeyboardHooks({[](const gv::Rect& where) {
                                       placeCandidates(where);
                                       SDL_StartTextInput();
                                   },
                                   [] { SDL_StopTextInput(); }});
}

// Backspace, Return and Escape while nothing is being composed (during a
// composition those keys belong to the input method).
bool handleKey(gv::EditBox& box, const SDL_KeyboardEvent& key) {
    if (!box.composition().empty()) return true;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            box.deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!key.repeat) box.returnPressed();
            return true;
        case SDLK_ESCAPE:
            box.endEditing();
            return true;
        default:
            return false;
    }
}

}  // namespace

bool handleTextInputEvent(const SDL_Event& event) {
    static const bool installed = (installHooks(), true);
    (void)installed;
    gv::EditBox* box = gv::EditBox::focused();
    if (event.type == SDL_TEXTEDITING_EXT) {  // its text is ours to free
        const std::string text = event.editExt.text ? event.editExt.text : "";
        SDL_free(event.editExt.text);
        if (box) box->setComposition(text, event.editExt.start);
        return box != nullptr;
    }
    if (!box) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            box->insertText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            box->setComposition(event.edit.text, event.edit.start);
            return true;
        case SDL_KEYDOWN:
            return handleKey(*box, event.key);
        default:
            return false;
    }
}

}  // namespace glintvale::desktop
