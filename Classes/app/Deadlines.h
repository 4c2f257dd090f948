// Timed rules keep deadlines in the store as absolute wall-clock seconds
// ("livePowerNum", "feverPowerNum", "pausePRTimeNum", the power-ups'
// "shop_item_1_%s" …). Every rule writes and reads them through these, with
// the second it takes as now, so tests can play them at any second.
#pragma once

#include <string>

#include "io/KeyValueStore.h"

namespace glintvale::deadlines {

// key := now + seconds, plus penalty (how far a clock set back still lags)
// for the rules that pay it. Flushed.
void set(gv::KeyValueStore& store, const std::string& key, int now, int seconds, int penalty = 0);

// Seconds left until the deadline under key, 0 once it has passed. A passed
// deadline is written back as 0 (and flushed), so a clock set back later does
// not bring an old deadline back to life.
int secondsLeft(gv::KeyValueStore& store, const std::string& key, int now);

// How far the clock still lags behind "penaltyTime", the second it was set
// back from; 0 once it has caught up.
int penaltySeconds(const gv::KeyValueStore& store, int now);

}  // namespace glintvale::deadlines
