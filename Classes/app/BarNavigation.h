// Screen changes started from the header and the menu bar: every screen is
// replaced (pushed ones too) with a 0.5 s fade and the click sound.
#pragma once

#include <string>

#include "core/Ref.h"

namespace glintvale {

// False when the screen could not be built: we stay where we are.
bool changeContents(const std::string& className, gv::Ref* owner);

// A bar button's handler: the button is disabled while the fade runs (the new
// screen brings its own bar); it works again when the screen could not change.
void leaveByButton(gv::Ref* sender, const std::string& className, gv::Ref* owner);

}  // namespace glintvale
