// Power-ups: boosts bought for coins or stones. A timed one keeps its
// deadline under "shop_item_1_<id>" and runs while time is left on it; the
// home stage and the goods shelves read it there. A permanent one ("time" 0)
// keeps 1 there once bought. Two also act once when bought: the quick
// recovery fills the lives at once, the promotion boost lengthens the
// promotion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Deadlines.h"
#include "app/shop/ShopRules.h"
#include "io/KeyValueStore.h"

namespace glintvale::shop {

// The ids whose rules live elsewhere (lives, goods) or here (at purchase).
namespace powerup_id {
inline constexpr const char* kExtraLife = "1";
inline constexpr const char* kSecondLife = "2";
inline constexpr const char* kQuickRecovery = "3";
inline constexpr const char* kPromotionBoost = "4";
inline constexpr const char* kFastMaking = "5";
inline constexpr const char* kFastSelling = "6";
}  // namespace powerup_id

// The promotion boost adds this much promotion time.
inline constexpr int kPromotionBoostSeconds = 10800;
// No power-up runs longer: a table duration beyond it is refused, and a
// stored deadline further ahead than this of the latest second the game has
// seen cannot come from a purchase and is taken as damage.
inline constexpr int kLongestRun = 30 * 24 * 3600;

struct PowerUp {
    std::string id;  // the table's key, "1", "2", …
    std::string name, description;
    Price price;
    // Seconds it runs, 0 for a permanent item; nothing when the table does
    // not say (then it is not for sale).
    std::optional<int> time;
    std::string picture;  // the row's icon; empty when it has none or it is missing

    bool forSale() const { return price.known() && time.has_value(); }
    bool timed() const { return time.value_or(0) != 0; }
};

// Seconds left on a timed power-up, 0 once it has ended (the deadline is then
// written back as 0). With the clock set back the rest is longer than the run
// and the power-up keeps running; a deadline further ahead than kLongestRun
// of the latest second seen is logged, cleared and reads 0.
int secondsLeft(gv::KeyValueStore& store, const std::string& id, Second now);

// Not 0 while the power-up runs (its seconds left) or once a permanent one is
// owned (its stored flag): it cannot be bought again then.
int heldValue(gv::KeyValueStore& store, const PowerUp& powerUp, Second now);

// The panel a tapped row opens.
struct PowerUpPanel {
    enum class Case {
        Held,         // running or owned: acknowledge only
        Offer,        // the price is covered: confirm or cancel
        Refuse,       // the price is not covered: the reasons, acknowledge
        Unavailable,  // the table does not give its price or duration
    };
    Case panelCase = Case::Unavailable;
    std::vector<Reason> reasons;  // Refuse: stones first, then coins
    bool timeLine = false;        // the duration (or, while held, the countdown) is shown
    bool countdown = false;       // held and timed: the time left, counted down every second
};
PowerUpPanel powerUpPanel(const PowerUp& powerUp, int held, Wallet wallet);

// What a purchase writes (the price is paid through the header apart): a
// timed power-up's deadline now + time, or a permanent one's flag; then, for
// a timed quick recovery, every life back now ("livePowerNum"), and for a
// timed promotion boost the promotion period lengthened by
// kPromotionBoostSeconds, from now when it is not running. Flushed.
void applyPurchase(gv::KeyValueStore& store, const PowerUp& powerUp, Second now);

}  // namespace glintvale::shop
