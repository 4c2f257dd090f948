/*
 * Checks what happens on entering the home stage: which greeting appears, what a new day resets,
 * when the promotion button shows and when the advertising window opens. All of it is decided from
 * flags and times in the store, compared with the second passed in. checkHomeDay also writes to
 * that store, so consecutive calls in a test depend on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "StageTestSupport.h"
#include "app/StoreKeys.h"
#include "app/stage/HomeDay.h"

namespace glintvale::stage {
namespace {

using testing::localSecond;

class HomeDayTest : public testing::StoreTest {
protected:
    int today = localSecond("2026-06-10 12:00:00");
};

TEST_F(HomeDayTest, MarchTwentyFourteenIsCompensatedOnce) {
    const int march = localSecond("2014-03-15 09:00:00");
    // The date is that of the previous visit, not of today, which is why checkHomeDay in 2026
    // still pays out below. These three lie just before March 2014, just after it, and in March of
    // another year.
    EXPECT_FALSE(claimBonusErrorCompensation(store, localSecond("2014-02-28 23:00:00")));
    EXPECT_FALSE(claimBonusErrorCompensation(store, localSecond("2014-04-01 00:00:00")));
    EXPECT_FALSE(claimBonusErrorCompensation(store, localSecond("2015-03-15 00:00:00")));
    store.setInt(keys::kPreviousTime, march);
    // With the how-to and the first bonus marked as seen, the visit can lead to the daily bonus;
    // on an empty store the hint would come first.
    store.setInt(keys::kHowtoIndexFlg, 1);
    store.setInt(keys::kFirstBonusFlg, 1);
    // Starting from 120 shows that the 5000 points are added to the balance and do not replace it:
    // 120 + 5000 = 5120.
    store.setInt(keys::kTotalPoint, 120);
    const HomeDay first = checkHomeDay(store, today);
    EXPECT_TRUE(first.compensation);
    EXPECT_EQ(store.getInt(keys::kBonusErrorFlg), 1);
    EXPECT_EQ(store.getInt(keys::kTotalStone), 5);
    EXPECT_EQ(store.getInt(keys::kTotalPoint), 5120);
    // The compensation does not replace the daily bonus of the new day.
    EXPECT_EQ(first.arrival, HomeArrival::DailyBonus);
    // Whatever the day, never twice.
    store.setInt(keys::kPreviousTime, march);
    EXPECT_FALSE(checkHomeDay(store, localSecond("2014-03-15 10:00:00")).compensation);
    EXPECT_EQ(store.getInt(keys::kTotalStone), 5);
}

TEST_F(HomeDayTest, FirstVisitThenBonusOncePerDay) {
    struct Visit {
        const char* when;
        HomeArrival arrival;
    };
    const Visit visits[] = {
        {"2026-06-10 12:00:00", HomeArrival::FirstVisitHint},  // the how-to instead of the bonus
        {"2026-06-10 13:00:00", HomeArrival::DailyBonus},      // the bonus was never shown yet
        {"2026-06-10 18:00:00", HomeArrival::Nothing},
        {"2026-06-11 00:00:05", HomeArrival::DailyBonus},  // a new day
        {"2026-06-11 22:00:00", HomeArrival::Nothing},
    };
    // All visits share one store, so each result depends on the rows before it and the rows cannot
    // be reordered.
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.when);
        EXPECT_EQ(checkHomeDay(store, localSecond(v.when)).arrival, v.arrival);
    }
    // The time is written when a new day begins and not on later visits that day, so it stays at
    // 00:00:05 and not 22:00:00.
    EXPECT_EQ(store.getInt(keys::kPreviousTime), localSecond("2026-06-11 00:00:05"));
}

TEST_F(HomeDayTest, NewDayResetsPromotionsAndABackwardsDateDropsThePromotionCharm) {
    store.setInt(keys::kHowtoIndexFlg, 1);
    store.setInt(keys::kFirstBonusFlg, 1);
    store.setInt(keys::kHintIndexFlg, 1);
    store.setInt(keys::kPrNumToday, 2);
    store.setInt(keys::kPreviousTime, localSecond("2026-06-09 20:00:00"));
    // The promotion runs for ten more minutes, which keeps its button hidden although the count of
    // the day goes back to 0.
    store.setInt(keys::kPausePRTimeNum, today + 600);
    HomeDay day = checkHomeDay(store, today);
    EXPECT_EQ(day.course, DayCourse::NewDay);
    EXPECT_EQ(store.getInt(keys::kPrNumToday), 0);
    EXPECT_EQ(store.getInt(keys::kPreviousTime), today);
    EXPECT_TRUE(day.promotionCharmCounts);
    EXPECT_FALSE(day.showPromotionButton);  // a promotion is running

    // The clock was moved back a day: previousTime stays, the charm goes.
    day = checkHomeDay(store, today - 86400);
    EXPECT_EQ(day.course, DayCourse::Backwards);
    // Keeping the later time means that moving the clock back and forward again does not make a
    // second new day.
    EXPECT_EQ(store.getInt(keys::kPreviousTime), today);
    EXPECT_FALSE(day.promotionCharmCounts);
    EXPECT_EQ(day.arrival, HomeArrival::Nothing);
}

TEST_F(HomeDayTest, PromotionButtonCases) {
    struct Case {
        int promotionLeft, tweetsToday, hint;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, 1, true},      {0, 1, 1, true},  {0, 2, 1, false},
        {10800, 0, 1, false}, {1, 1, 1, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.promotionLeft << "/" << c.tweetsToday << "/" << c.hint);
        // The store holds the second at which the promotion ends, not the time left, and 0 stands
        // for none. The button needs no time left, fewer than two tweets today and the hint seen.
        store.setInt(keys::kPausePRTimeNum, c.promotionLeft ? today + c.promotionLeft : 0);
        store.setInt(keys::kPrNumToday, c.tweetsToday);
        store.setInt(keys::kHintIndexFlg, c.hint);
        EXPECT_EQ(promotionButtonShown(store, today), c.shown);
    }
}

TEST_F(HomeDayTest, AdvertisingWindowOnTheEighthShowingOnceEver) {
    std::vector<int> windows;
    for (int showing = 1; showing <= 20; ++showing)
        if (countOfferButtonShowing(store)) windows.push_back(showing);
    // The count also wraps at 16, but kLineStamp is set by then, so only the eighth showing opens
    // the window.
    EXPECT_EQ(windows, std::vector<int>{8});
    EXPECT_EQ(store.getInt(keys::kLineStamp), 1);
    EXPECT_EQ(store.getInt(keys::kAdVisibleNum), 4);  // counting goes on: 0 again at 16, then 1 … 4

    resetOfferCount(store);
    EXPECT_EQ(store.getInt(keys::kAdVisibleNum), 0);

    // The count was just reset, so a 0 after the next call proves that showings are not counted
    // while this flag is set.
    store.setInt(keys::kDeleteAd, 1);
    EXPECT_FALSE(countOfferButtonShowing(store));
    EXPECT_EQ(store.getInt(keys::kAdVisibleNum), 0);
    EXPECT_FALSE(offerButtonSlides(store, "ja"));
    store.setInt(keys::kDeleteAd, 0);
    EXPECT_TRUE(offerButtonSlides(store, "ja"));
    // The flag is 0 in both of the last checks, so the language alone keeps the button from
    // sliding here.
    EXPECT_FALSE(offerButtonSlides(store, "en"));
}

}  // namespace
}  // namespace glintvale::stage
