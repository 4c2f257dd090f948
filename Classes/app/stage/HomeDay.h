// What the home stage does about the calendar when it is built, on top of
// the day rule of app/DayChange.h: the one-off compensation for players hit
// by the March 2014 bonus fault, the daily promotion count and the promotion
// charm, the promotion button, and the counter that brings up the
// advertising window once.
#pragma once

#include <cstdint>
#include <string>

#include "app/DayChange.h"
#include "app/Deadlines.h"
#include "io/KeyValueStore.h"

namespace glintvale::stage {

inline constexpr int kCompensationStones = 5;
inline constexpr int kCompensationCoins = 5000;
// Once for a player whose `previous` lies in March 2014 (local time): pays
// kCompensationStones and kCompensationCoins into the store, sets
// "bonusErrorFlg", flushes and returns true; the caller then shows the
// message "common_bonus_error".
bool claimBonusErrorCompensation(gv::KeyValueStore& store, std::int64_t previous);

struct HomeDay {
    DayCourse course = DayCourse::SameDay;
    HomeArrival arrival = HomeArrival::Nothing;  // the how-to message or the daily bonus window
    bool compensation = false;                   // see claimBonusErrorCompensation
    bool promotionCharmCounts = false;           // the stage's "twitter_charm" joins the audience
    bool showPromotionButton = false;
};
// Reads "previousTime" and the flags; writes the first-visit or bonus flag of
// the arrival and, on a new day, resets "prNumToday" and moves "previousTime"
// to now (only then: after a date moved backwards it waits for the real day).
HomeDay checkHomeDay(gv::KeyValueStore& store, Second now);

inline constexpr int kPromotionsPerDay = 2;
// The promotion button: no promotion running, fewer than two today, and the
// first live (the tutorial) done.
bool promotionButtonShown(gv::KeyValueStore& store, Second now);

// The offer button slides in only for Japanese players who still see ads.
bool offerButtonSlides(const gv::KeyValueStore& store, const std::string& language);
// Counts a showing of the offer button; true when the advertising window is
// to be shown now (the eighth showing, once ever).
bool countOfferButtonShowing(gv::KeyValueStore& store);
// The offer wall was opened: the count starts again.
void resetOfferCount(gv::KeyValueStore& store);

}  // namespace glintvale::stage
