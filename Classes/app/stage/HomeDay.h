// The calendar around the home stage: the new-day check behind the daily
// bonus and the daily promotion count, the one-off compensation for players
// hit by the March 2014 bonus fault, the promotion button, and the counter
// that brings up the advertising window once.
#pragma once

#include <cstdint>
#include <string>

#include "io/KeyValueStore.h"

namespace glintvale::stage {

enum class DayCourse { Same = 0, NewDay = 1, Backwards = 2 };

// Compares the local calendar dates of now and of the second `previous`.
DayCourse isOneDayCourse(std::int64_t previous, std::int64_t now);

inline constexpr int kCompensationStones = 5;
inline constexpr int kCompensationCoins = 5000;
// True exactly once for a player whose `previous` lies in March 2014 (local
// time): "bonusErrorFlg" is set and flushed, and the caller pays
// kCompensationStones and kCompensationCoins and shows "common_bonus_error".
bool claimBonusErrorCompensation(gv::KeyValueStore& store, std::int64_t previous);

// What the home stage does about the day when it is built.
struct HomeDay {
    DayCourse course = DayCourse::Same;
    bool compensation = false;          // see claimBonusErrorCompensation
    bool showHowto = false;             // the first visit: the how-to message instead of any bonus
    bool showDailyBonus = false;        // CB_BonusWindowNode
    bool promotionCharmCounts = false;  // the stage's "twitter_charm" joins the audience
    bool showPromotionButton = false;
};
// Reads "previousTime" and the flags, writes the first-visit and bonus flags
// and, on a new day, resets "prNumToday" and moves "previousTime" to now.
HomeDay checkHomeDay(gv::KeyValueStore& store, int now);

inline constexpr int kPromotionsPerDay = 2;
// The promotion button: no promotion running, fewer than two today, and the
// first live (the tutorial) done.
bool promotionButtonShown(const gv::KeyValueStore& store, int now);

// The offer button slides in only for Japanese players who still see ads.
bool offerButtonSlides(const gv::KeyValueStore& store, const std::string& language);
// Counts a showing of the offer button; true when the advertising window is
// to be shown now (the eighth showing, once ever).
bool countOfferButtonShowing(gv::KeyValueStore& store);
// The offer wall was opened: the count starts again.
void resetOfferCount(gv::KeyValueStore& store);

}  // namespace glintvale::stage
