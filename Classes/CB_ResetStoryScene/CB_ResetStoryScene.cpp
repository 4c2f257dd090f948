/*
 * Supplies an empty binding table; the relaying itself is inherited.
 */
#include "CB_ResetStoryScene/CB_ResetStoryScene.h"

namespace glintvale {

const LayoutBindings<CB_ResetStoryScene> CB_ResetStoryScene::kBindings{};

}  // namespace glintvale
