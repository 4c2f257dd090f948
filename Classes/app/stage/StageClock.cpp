/*
 * Pairs the current second with the app's clock penalty in one value.
 */
#include "app/stage/StageClock.h"

#include "app/GameApp.h"
#include "core/Clock.h"

namespace glintvale::stage {

StageClock StageClock::current() {
    return {gv::Clock::nowSeconds(), GameApp::shared()->getPenaltyTimeFunction()};
}

}  // namespace glintvale::stage
