/*
 * Works out from stored progress which look an idol may show and what charm her profile gives,
 * without changing the store.
 */
#include "CB_CharacterInfoScene/CharacterProfile.h"

#include <algorithm>
#include <cstdint>

#include "app/Idols.h"
#include "app/StoreKeys.h"

namespace glintvale {

bool secondLookUnlocked(const gv::KeyValueStore& store, int idol) {
    if (idol == idols::kGroup) return false;
    return store.getInt(keys::characterClear(idol)) >= 1 ||
           store.getInt(keys::comicStory(idol)) == 1;
}

int shownLookOf(const gv::KeyValueStore& store, int idol) {
    return secondLookUnlocked(store, idol) && store.getInt(keys::characterFace(idol)) == 1 ? 1 : 0;
}

// The sum is made in 64 bits, so a huge level is capped and does not overflow: 30 and 12 give 42,
// 80 and 25 give 100.
int profileCharm(int costumeCharm, std::int64_t shownLevel) {
    return static_cast<int>(std::min<std::int64_t>(100, costumeCharm + shownLevel));
}

}  // namespace glintvale
