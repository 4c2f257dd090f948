/*
 * Defines the relay's empty binding table; RelayScreen supplies the behaviour.
 */
#include "CB_ResetGoodsScene/CB_ResetGoodsScene.h"

namespace glintvale {

const LayoutBindings<CB_ResetGoodsScene> CB_ResetGoodsScene::kBindings{};

}  // namespace glintvale
