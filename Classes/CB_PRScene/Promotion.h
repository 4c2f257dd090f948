// The promotion's rules, apart from the screen so tests reach them.
#pragma once

#include "io/KeyValueStore.h"

namespace glintvale::promotion {

inline constexpr int kPromotionSeconds = 10800;

// A promotion tweet: the promotion runs for three hours from now (one still
// running starts again) and counts as one of today's. Flushed.
void start(gv::KeyValueStore& store, int now);
// Declining: no more offers until tomorrow. Flushed.
void decline(gv::KeyValueStore& store);

}  // namespace glintvale::promotion
