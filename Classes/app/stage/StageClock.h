// The home stage's view of the wall clock: the second it is now and the lag of
// a clock set back (GameApp::getPenaltyTimeFunction), taken together so the
// rules below can be played through in tests with any second.
#pragma once

#include <string>

#include "io/KeyValueStore.h"

namespace glintvale::stage {

struct StageClock {
    int now = 0;
    int penalty = 0;
    // The wall clock and GameApp's penalty, as the screens read them.
    static StageClock current();
};

// Seconds left until the deadline stored under key, 0 once it has passed;
// reads like GameApp::getRestTimeFunction without writing the store.
inline int secondsLeft(const gv::KeyValueStore& store, const std::string& key, int now) {
    const int rest = store.getInt(key) - now;
    return rest > 0 ? rest : 0;
}

}  // namespace glintvale::stage
