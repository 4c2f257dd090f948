// Timed rules keep deadlines in the store as absolute wall-clock seconds
// ("livePowerNum", "feverPowerNum", "pausePRTimeNum", the power-ups'
// "shop_item_1_%s" …). Every rule writes and reads them through these, with
// the second it takes as now, so tests can play them at any second.
//
// Seconds are reckoned in 64 bits, but the store's keys are ints: a second
// past 2038-01-19 03:14:07 UTC is kept as that last second (and one before
// 1970 as 0). From then on every stored deadline reads as over (lives full,
// the fever ready, goods done at once), and a clock set back is no longer
// noticed, since the start time it would be compared with cannot grow.
#pragma once

#include <cstdint>
#include <string>

#include "io/KeyValueStore.h"

namespace glintvale {
// A wall-clock second since the Unix epoch.
using Second = std::int64_t;
}  // namespace glintvale

namespace glintvale::deadlines {

// `second` as an int key can hold it (see above).
int storedSecond(Second second);

// key := now + seconds, plus penalty (how far a clock set back still lags)
// for the rules that pay it. Flushed.
void set(gv::KeyValueStore& store, const std::string& key, Second now, Second seconds,
         Second penalty = 0);

// Seconds left until the deadline under key, 0 once it has passed. A passed
// deadline is written back as 0 (and flushed), so a clock set back later does
// not bring an old deadline back to life.
int secondsLeft(gv::KeyValueStore& store, const std::string& key, Second now);
// The same, for a deadline that never lies more than `longest` seconds ahead
// when it is set: one further ahead of the latest second the game has seen is
// damage, logged and cleared like a passed one. A clock set back only makes
// the rest longer, never damaged.
int secondsLeftWithin(gv::KeyValueStore& store, const std::string& key, Second now, int longest);

// The latest second the game has seen: now, or the second of the last clock
// check ("startTime") when the clock has been set back behind it since.
Second latestSecond(const gv::KeyValueStore& store, Second now);

// How far the clock still lags behind "penaltyTime", the second it was set
// back from; 0 once it has caught up.
int penaltySeconds(const gv::KeyValueStore& store, Second now);

}  // namespace glintvale::deadlines
