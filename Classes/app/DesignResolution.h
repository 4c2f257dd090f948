// The design area chosen for a frame size in pixels (portrait).
#pragma once

#include "core/Geometry.h"

namespace glintvale {

gv::Size designSizeForFrame(int width, int height);

}  // namespace glintvale
