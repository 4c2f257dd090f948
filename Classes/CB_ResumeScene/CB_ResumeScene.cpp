/*
 * Holds just the empty binding table that Screen classes define.
 */
#include "CB_ResumeScene/CB_ResumeScene.h"

namespace glintvale {

const LayoutBindings<CB_ResumeScene> CB_ResumeScene::kBindings{};

}  // namespace glintvale
