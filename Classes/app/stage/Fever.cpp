/*
 * Starts a fever and advances it with one tick() a second. The cooldown is read from its stored
 * deadline, while the run is counted down in secondsLeft_, so extra calls to tick() would shorten
 * it.
 */
#include "app/stage/Fever.h"

#include <algorithm>
#include <climits>

#include "app/StoreKeys.h"
#include "app/TextFormat.h"

namespace glintvale::stage {

bool Fever::start(gv::KeyValueStore& store, Second now) {
    deadlines::set(store, keys::kFeverPowerNum, now, kFeverCooldownSeconds);
    deadlines::set(store, keys::kFeverRunTimeNum, now, kFeverRunSeconds);
    secondsLeft_ = kFeverRunSeconds;
    active_ = true;
    return store.getInt(keys::kNotificationSetting) == 0;
}

Fever::Tick Fever::tick(gv::KeyValueStore& store, StageClock clock) {
    Tick tick;
    const Second cooldown =
        Second{deadlines::secondsLeft(store, keys::kFeverPowerNum, clock.now)} + clock.penalty;
    if (cooldown < 1) {
        active_ = false;
        tick.ready = true;
        tick.cooldownText = "FULL";
        // True only on the first ready tick, as spinning_ is set right after.
        tick.startSpinning = !spinning_;
        spinning_ = true;
        return tick;
    }
    // Starting from 10, the tenth tick reaches 0 and reports the end once.
    if (active_ && --secondsLeft_ < 1) {
        active_ = false;
        tick.ended = true;
    }
    // Capped before the cast, so a large penalty cannot overflow int.
    tick.cooldownText =
        getCountDownStrFunction(static_cast<int>(std::min<Second>(cooldown, INT_MAX)));
    tick.stopSpinning = spinning_;
    spinning_ = false;
    return tick;
}

}  // namespace glintvale::stage
