#include "app/stage/Lives.h"

#include <algorithm>

#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/shop/PowerUps.h"

namespace glintvale::stage {

namespace {
constexpr const char* kFull = "FULL";
// Scales of the 50 px text font.
constexpr float kCountdownScale = 0.64f;
constexpr float kPenaltyScale = 0.48f;
}  // namespace

LifeRules lifeRules(gv::KeyValueStore& store, Second now) {
    LifeRules rules;
    if (shop::secondsLeft(store, shop::powerup_id::kExtraLife, now) > 0) ++rules.maxLife;
    if (shop::secondsLeft(store, shop::powerup_id::kSecondLife, now) > 0) ++rules.maxLife;
    if (shop::secondsLeft(store, shop::powerup_id::kQuickRecovery, now) > 0)
        rules.lifeSeconds = kFastLifeSeconds;
    return rules;
}

LifeState lifeState(gv::KeyValueStore& store, StageClock clock) {
    const LifeRules rules = lifeRules(store, clock.now);
    const int rest = deadlines::secondsLeft(store, keys::kLivePowerNum, clock.now);
    LifeState state;
    state.maxLife = rules.maxLife;
    // Both can be most of an int (a clock reset to 1970 lags decades).
    const Second missing = Second{rest} + clock.penalty;
    // Only fully recovered lives count. With 3 lives of 60 seconds and 70 missing, (180 - 70) / 60
    // gives 1; a single missing second already gives 2. Missing more than 180 is held at 0 lives.
    state.nowLife =
        missing > 0
            ? static_cast<int>(std::max<Second>(0, rules.lifeSeconds * rules.maxLife - missing)) /
                  rules.lifeSeconds
            : rules.maxLife;
    state.canStart = state.nowLife > 0;
    state.lifeText = std::to_string(state.nowLife) + "/" + std::to_string(state.maxLife);
    if (clock.penalty > 0) {
        state.recoverText = getCountDownStrFunction(clock.penalty);
        state.recoverTextScale = kPenaltyScale;
    } else {
        // The next life comes when rest reaches the multiple of lifeSeconds
        // below it, so a full recovery left reads as a full recovery, not 0.
        state.recoverText =
            getCountDownStrFunction(rest > 0 ? (rest - 1) % rules.lifeSeconds + 1 : 0);
        state.recoverTextScale = kCountdownScale;
    }
    if (state.nowLife == state.maxLife) state.recoverText = kFull;
    return state;
}

bool spendLife(gv::KeyValueStore& store, StageClock clock) {
    if (!lifeState(store, clock).canStart) return false;
    const int lifeSeconds = lifeRules(store, clock.now).lifeSeconds;
    // Adds to the time still left instead of starting afresh, so earlier recoveries are not lost:
    // 70 seconds left become 130, and 1 life becomes 0.
    deadlines::set(
        store, keys::kLivePowerNum, clock.now,
        Second{deadlines::secondsLeft(store, keys::kLivePowerNum, clock.now)} + lifeSeconds);
    return true;
}

}  // namespace glintvale::stage
