// The home stage's view of the wall clock: the second it is now and the lag of
// a clock set back (GameApp::getPenaltyTimeFunction), taken together so the
// rules below can be played through in tests with any second.
#pragma once

#include "app/Deadlines.h"

namespace glintvale::stage {

struct StageClock {
    Second now = 0;
    int penalty = 0;
    // The wall clock and GameApp's penalty, as the screens read them.
    static StageClock current();
};

}  // namespace glintvale::stage
