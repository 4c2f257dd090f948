/*
 * Works out what a power-up's purchase panel shows and records a purchase in the store. A timed
 * power-up is kept as a deadline and an untimed one as a plain integer, both under
 * keys::powerUp(id), so timed() must be checked before that key is read or written.
 */
#include "app/shop/PowerUps.h"

#include "app/StoreKeys.h"

namespace glintvale::shop {

int secondsLeft(gv::KeyValueStore& store, const std::string& id, Second now) {
    return deadlines::secondsLeftWithin(store, keys::powerUp(id), now, kLongestRun);
}

int heldValue(gv::KeyValueStore& store, const PowerUp& powerUp, Second now) {
    if (powerUp.timed()) return secondsLeft(store, powerUp.id, now);
    return store.getInt(keys::powerUp(powerUp.id));
}

PowerUpPanel powerUpPanel(const PowerUp& powerUp, int held, Wallet wallet) {
    using Case = PowerUpPanel::Case;
    PowerUpPanel panel;
    // Tested before sale and price, so a power-up that is already held is not offered again.
    if (held != 0) {
        panel.panelCase = Case::Held;
        panel.timeLine = panel.countdown = powerUp.timed();
        return panel;
    }
    if (!powerUp.forSale()) return panel;
    panel.timeLine = powerUp.timed();
    panel.reasons = priceRefusal(shortfall(wallet, powerUp.price));
    panel.panelCase = panel.reasons.empty() ? Case::Offer : Case::Refuse;
    return panel;
}

void applyPurchase(gv::KeyValueStore& store, const PowerUp& powerUp, Second now) {
    if (!powerUp.timed()) {
        store.setInt(keys::powerUp(powerUp.id), 1);
        store.flush();
        return;
    }
    deadlines::set(store, keys::powerUp(powerUp.id), now, *powerUp.time);
    if (powerUp.id == powerup_id::kQuickRecovery) {
        deadlines::set(store, keys::kLivePowerNum, now, 0);
    } else if (powerUp.id == powerup_id::kPromotionBoost) {
        // No promotion is ever set as long as the longest power-up.
        const int rest =
            deadlines::secondsLeftWithin(store, keys::kPausePRTimeNum, now, kLongestRun);
        deadlines::set(store, keys::kPausePRTimeNum, now, rest + kPromotionBoostSeconds);
    }
}

}  // namespace glintvale::shop
