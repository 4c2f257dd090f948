// The rules of the character list and profile that need no pictures.
#pragma once

#include <cstdint>

#include "io/KeyValueStore.h"

namespace glintvale {

// An idol's second look is hers once she has cleared a story or owns her
// comic; the group has one look only.
bool secondLookUnlocked(const gv::KeyValueStore& store, int idol);

// The look the list and the profile open on: 1 (second) when it is unlocked
// and chosen, else 0.
int shownLookOf(const gv::KeyValueStore& store, int idol);

// The charm the profile shows, in percent: the costume charm plus the level
// as shown, never above 100.
int profileCharm(int costumeCharm, std::int64_t shownLevel);

}  // namespace glintvale
