#include "app/Deadlines.h"

#include "app/StoreKeys.h"

namespace glintvale::deadlines {

void set(gv::KeyValueStore& store, const std::string& key, int now, int seconds, int penalty) {
    store.setInt(key, now + seconds + penalty);
    store.flush();
}

int secondsLeft(gv::KeyValueStore& store, const std::string& key, int now) {
    const int deadline = store.getInt(key);
    const int rest = deadline - now;
    if (rest >= 0) return rest;
    if (deadline != 0) {
        store.setInt(key, 0);
        store.flush();
    }
    return 0;
}

int penaltySeconds(const gv::KeyValueStore& store, int now) {
    const int lag = store.getInt(keys::kPenaltyTime) - now;
    return lag < 0 ? 0 : lag;
}

}  // namespace glintvale::deadlines
