// How a button's handler runs its work: the button that sent it is disabled
// meanwhile, the click plays, and the button is enabled again. The work is
// one player action: everything it writes is one commit (StoreAction).
#pragma once

#include <functional>

#include "core/Ref.h"

namespace glintvale {

// sender: the image button or control button that was tapped (or null).
void pressButton(gv::Ref* sender, const std::function<void()>& work);

}  // namespace glintvale
