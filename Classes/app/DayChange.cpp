/*
 * Turns two wall-clock seconds into local calendar dates, compares those, and picks what the home
 * stage shows from the outcome and two flags.
 */
#include "app/DayChange.h"

#include <ctime>
#include <tuple>

namespace glintvale {

namespace {
std::tuple<int, int, int> localDate(std::int64_t second) {
    std::time_t t = static_cast<std::time_t>(second);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year, local.tm_mon, local.tm_mday};
}
}  // namespace

DayCourse dayCourse(std::int64_t previous, std::int64_t now) {
    auto before = localDate(previous);
    auto today = localDate(now);
    // The tuple compares year, then month, then day, so 31 December followed by 1 January counts
    // as NewDay.
    if (today < before) return DayCourse::Backwards;
    if (today != before) return DayCourse::NewDay;
    return DayCourse::SameDay;
}

HomeArrival homeArrival(int howtoIndexFlg, DayCourse course, int firstBonusFlg) {
    if (howtoIndexFlg != 1) return HomeArrival::FirstVisitHint;
    if (course == DayCourse::NewDay || firstBonusFlg != 1) return HomeArrival::DailyBonus;
    return HomeArrival::Nothing;
}

}  // namespace glintvale
