/*
 * Checks how two moments are compared by calendar date, and what a visit to the home screen then
 * brings. dayCourse() sorts the pair into a new day, the same day or a step backwards, and
 * homeArrival() combines that with two stored flags.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/DayChange.h"

namespace glintvale {
namespace {

// Calendar dates are local; these cases are written in UTC.
class DayChangeTest : public ::testing::Test {
protected:
    // tzset() makes the new TZ take effect. Without it local dates could differ from the UTC ones
    // that at() builds with timegm().
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Takes the year and month as written; tm counts years from 1900 and months from 0.
    static std::int64_t at(int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        return timegm(&t);
    }
};

TEST_F(DayChangeTest, ComparesCalendarDates) {
    struct Case {
        const char* what;
        std::int64_t previous, now;
        DayCourse expected;
    };
    // The year has to be compared before month and day: 10 May 2027 has the smaller day number but
    // follows 20 May 2026.
    const Case cases[] = {
        {"a minute before midnight", at(2026, 5, 9, 23, 59), at(2026, 5, 10, 0, 0),
         DayCourse::NewDay},
        {"tomorrow", at(2026, 5, 11, 8, 0), at(2026, 5, 10, 9, 0), DayCourse::Backwards},
        {"earlier today", at(2026, 5, 10, 0, 1), at(2026, 5, 10, 23, 59), DayCourse::SameDay},
        {"never set", 0, at(2026, 5, 10, 9, 0), DayCourse::NewDay},
        {"an earlier day of a later year", at(2026, 5, 20, 9, 0), at(2027, 5, 10, 9, 0),
         DayCourse::NewDay},
        {"a later month of an earlier year", at(2027, 1, 3, 9, 0), at(2026, 12, 30, 9, 0),
         DayCourse::Backwards},
    };
    for (const Case& c : cases) EXPECT_EQ(dayCourse(c.previous, c.now), c.expected) << c.what;
}

TEST_F(DayChangeTest, HintFirstThenTheBonusOnNewDaysOrUntilItWasGiven) {
    struct Case {
        int howto;
        DayCourse course;
        int firstBonus;
        HomeArrival expected;
    };
    // A howto of 0 wins over everything else. After that a firstBonus of 0 brings the bonus even
    // on the same day.
    const Case cases[] = {
        {0, DayCourse::NewDay, 0, HomeArrival::FirstVisitHint},
        {0, DayCourse::SameDay, 1, HomeArrival::FirstVisitHint},
        {1, DayCourse::SameDay, 0, HomeArrival::DailyBonus},
        {1, DayCourse::NewDay, 1, HomeArrival::DailyBonus},
        {1, DayCourse::SameDay, 1, HomeArrival::Nothing},
        {1, DayCourse::Backwards, 1, HomeArrival::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(homeArrival(c.howto, c.course, c.firstBonus), c.expected)
            << "howto " << c.howto << " course " << static_cast<int>(c.course) << " firstBonus "
            << c.firstBonus;
}

}  // namespace
}  // namespace glintvale
