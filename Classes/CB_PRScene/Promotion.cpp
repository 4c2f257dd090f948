/*
 * Keeps the promotion's count and deadline in the store passed in.
 */
#include "CB_PRScene/Promotion.h"

#include "app/Deadlines.h"
#include "app/StoreKeys.h"
#include "app/stage/HomeDay.h"

namespace glintvale::promotion {

void start(gv::KeyValueStore& store, int now) {
    store.setInt(keys::kPrNumToday, store.getInt(keys::kPrNumToday) + 1);
    deadlines::set(store, keys::kPausePRTimeNum, now, kPromotionSeconds);
}

void decline(gv::KeyValueStore& store) {
    // Sets the count to the day's limit instead of adding one, so the result is the same whatever
    // was used before.
    store.setInt(keys::kPrNumToday, stage::kPromotionsPerDay);
    store.flush();
}

}  // namespace glintvale::promotion
