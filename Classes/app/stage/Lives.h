// Lives of the home stage: a live costs one, and they come back one by one
// over real time. All that is stored is "livePowerNum", the second at which
// every life is back; the power-ups "shop_item_1_1" and "shop_item_1_2" each
// add a life while they run and "shop_item_1_3" makes recovery three times
// faster.
#pragma once

#include <string>

#include "app/stage/StageClock.h"

namespace glintvale::stage {

inline constexpr int kBaseLives = 3;
inline constexpr int kLifeSeconds = 60;
inline constexpr int kFastLifeSeconds = 20;

struct LifeRules {
    int maxLife = kBaseLives;
    int lifeSeconds = kLifeSeconds;
};
LifeRules lifeRules(gv::KeyValueStore& store, Second now);

struct LifeState {
    int nowLife = 0;
    int maxLife = 0;
    bool canStart = false;       // "btnStart" enabled, "btnStartBreak" hidden
    std::string lifeText;        // "2/3"
    std::string recoverText;     // "FULL", the time to the next life, or the penalty left
    float recoverTextScale = 0;  // the penalty countdown is longer, so smaller
};
LifeState lifeState(gv::KeyValueStore& store, StageClock clock);

// Spends a life for a live: every life is back one recovery later than
// before. Refused (false, nothing written) when no life is left.
bool spendLife(gv::KeyValueStore& store, StageClock clock);

}  // namespace glintvale::stage
