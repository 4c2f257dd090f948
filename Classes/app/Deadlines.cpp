/*
 * Stores deadlines as absolute seconds and turns them back into time left, with the store as the
 * only state. Sums are made in 64 bits and clamped just before they are written or returned, and
 * every write is flushed at once.
 */
#include "app/Deadlines.h"

#include <algorithm>
#include <climits>

#include "app/StoreKeys.h"
#include "core/Log.h"

namespace glintvale::deadlines {

int storedSecond(Second second) {
    return static_cast<int>(std::clamp<Second>(second, 0, INT_MAX));
}

void set(gv::KeyValueStore& store, const std::string& key, Second now, Second seconds,
         Second penalty) {
    store.setInt(key, storedSecond(now + seconds + penalty));
    store.flush();
}

int secondsLeft(gv::KeyValueStore& store, const std::string& key, Second now) {
    const int deadline = store.getInt(key);
    // At exactly the deadline the rest is 0 and the key stays as it is; it is cleared from the
    // next second on.
    const Second rest = deadline - now;
    if (rest >= 0) return static_cast<int>(std::min<Second>(rest, INT_MAX));
    if (deadline != 0) {
        store.setInt(key, 0);
        store.flush();
    }
    return 0;
}

int secondsLeftWithin(gv::KeyValueStore& store, const std::string& key, Second now, int longest) {
    // With a start time of 1000, now 400 and a deadline of 1500, this gives 500, so a limit of 600
    // accepts it although 1100 seconds are left.
    const Second ahead = store.getInt(key) - latestSecond(store, now);
    if (ahead <= longest) return secondsLeft(store, key, now);
    gv::logLine("store: \"" + key + "\" ends " + std::to_string(ahead) +
                " s after the latest clock check, further ahead than it can be set; cleared");
    store.setInt(key, 0);
    store.flush();
    return 0;
}

Second latestSecond(const gv::KeyValueStore& store, Second now) {
    return std::max<Second>(now, store.getInt(keys::kStartTime));
}

int penaltySeconds(const gv::KeyValueStore& store, Second now) {
    const Second lag = store.getInt(keys::kPenaltyTime) - now;
    return static_cast<int>(std::clamp<Second>(lag, 0, INT_MAX));
}

}  // namespace glintvale::deadlines
