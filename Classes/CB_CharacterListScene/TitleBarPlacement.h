// Puts a title bar with its top edge on a line of the screen, whichever way
// the bar's layout is drawn about its origin.
#pragma once

#include "scene/Node.h"

namespace glintvale {

// topY in the screen's coordinates: the screen's top edge when there is no
// header, the header's lower edge otherwise.
void placeTitleBarTop(gv::Node* bar, float topY);

}  // namespace glintvale
