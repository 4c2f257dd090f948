// Buttons with words on them have a picture per language and state:
// "<stem>_<lang>.png", "<stem>_on_<lang>.png" (pressed) and
// "<stem>_off_<lang>.png" (disabled). Layouts name the Japanese ones; the
// screen gives each button the device language's.
#pragma once

#include <string>

#include "ui/Menu.h"

namespace glintvale {

void localiseButton(gv::MenuItemImage* button, const std::string& stem, const std::string& lang);

}  // namespace glintvale
