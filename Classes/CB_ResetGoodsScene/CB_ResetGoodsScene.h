// The blank relay back to the goods floor after the application returns from
// the background: the fresh floor catches up every shelf for the time away
// and lays the floor coins out again.
#pragma once

#include "app/RelayScreen.h"

namespace glintvale {

class CB_ResetGoodsScene : public RelayScreen<CB_ResetGoodsScene> {
public:
    static constexpr const char* kTarget = "CB_GoodsScene";
    static const LayoutBindings<CB_ResetGoodsScene> kBindings;
};

using CB_ResetGoodsSceneLoader = ScreenLoader<CB_ResetGoodsScene>;

}  // namespace glintvale
