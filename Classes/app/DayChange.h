// The home stage's calendar-day rule and what it shows on arrival: the
// first-visit hint, or the daily bonus on a new day (and once, the very first
// time after the hint, whatever the date).
#pragma once

#include <cstdint>

namespace glintvale {

enum class DayCourse { SameDay = 0, NewDay = 1, Backwards = 2 };

// Compares the local calendar dates of two wall-clock seconds: NewDay when
// now's date is later than previous's, Backwards when it is earlier (the
// clock was set back), SameDay otherwise. previous 0 (never set) is 1970,
// so it always gives NewDay.
DayCourse dayCourse(std::int64_t previous, std::int64_t now);

enum class HomeArrival { FirstVisitHint, DailyBonus, Nothing };

// What the home stage shows as it is built, from "howtoIndexFlg",
// today's day course and "firstBonusFlg".
HomeArrival homeArrival(int howtoIndexFlg, DayCourse course, int firstBonusFlg);

}  // namespace glintvale
