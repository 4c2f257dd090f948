#include "CB_CharacterListScene/TitleBarPlacement.h"

#include <algorithm>

namespace glintvale {

void placeTitleBarTop(gv::Node* bar, float topY) {
    if (!bar) return;
    // An empty bar is taken to hang from its origin.
    float drawnTop = bar->children().empty() ? 0 : bar->children().front()->boundingBox().maxY();
    for (const auto& child : bar->children())
        drawnTop = std::max(drawnTop, child->boundingBox().maxY());
    bar->setPosition(0, topY - drawnTop);
}

}  // namespace glintvale
