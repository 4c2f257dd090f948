// Keyboard text for the focused edit box on a desktop: committed text, the
// input method's composition, and Backspace, Return and Escape while a box is
// being edited. The window loop hands every event here first.
#pragma once

union SDL_Event;

namespace glintvale::desktop {

// True when the event was text input for the focused box and must go no
// further. The first call installs the edit boxes' keyboard hooks.
bool handleTextInputEvent(const SDL_Event& event);

}  // namespace glintvale::desktop
