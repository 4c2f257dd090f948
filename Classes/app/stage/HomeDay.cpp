/*
 * Settles what a new calendar day changes on the home stage and when the promotion and offer
 * buttons appear. checkHomeDay compares the stored second of the last day with now, and from that
 * come the compensation, the arrival, the daily reset and the promotion state. All lasting state
 * is in the key-value store, so the order of reads and writes there decides the result.
 */
#include "app/stage/HomeDay.h"

#include <climits>
#include <ctime>

#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/stage/StageClock.h"

namespace glintvale::stage {

namespace {
// tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
bool inMarch2014(std::int64_t second) {
    const std::time_t t = static_cast<std::time_t>(second);
    std::tm date{};
    localtime_r(&t, &date);
    return date.tm_year == 2014 - 1900 && date.tm_mon == 2;
}

constexpr int kOfferShowingsBeforeWindow = 7;
}  // namespace

bool claimBonusErrorCompensation(gv::KeyValueStore& store, std::int64_t previous) {
    // The flag allows a single payment, even if the stored time still lies in that month at the
    // next call.
    if (!inMarch2014(previous) || store.getInt(keys::kBonusErrorFlg) == 1) return false;
    gv::StoreAction action(store);
    store.setInt(keys::kBonusErrorFlg, 1);
    progress::addBalance(store, keys::kTotalStone, kCompensationStones);
    progress::addBalance(store, keys::kTotalPoint, kCompensationCoins);
    store.flush();
    return true;
}

HomeDay checkHomeDay(gv::KeyValueStore& store, Second now) {
    HomeDay day;
    const int previous = store.getInt(keys::kPreviousTime);
    // Uses the old stored second, which a new day overwrites further down.
    day.compensation = claimBonusErrorCompensation(store, previous);
    // Past 2038 the stored second stops at the last one an int holds, so no
    // later day can be told from it: the day stays the one it was.
    day.course =
        previous == INT_MAX && now >= INT_MAX ? DayCourse::SameDay : dayCourse(previous, now);
    // Both flags are read here before the lines below set them, so the arrival reflects the state
    // before this visit.
    day.arrival = homeArrival(store.getInt(keys::kHowtoIndexFlg), day.course,
                              store.getInt(keys::kFirstBonusFlg));
    if (day.arrival == HomeArrival::FirstVisitHint) store.setInt(keys::kHowtoIndexFlg, 1);
    if (day.arrival == HomeArrival::DailyBonus) store.setInt(keys::kFirstBonusFlg, 1);
    if (day.course == DayCourse::NewDay) {
        store.setInt(keys::kPrNumToday, 0);
        store.setInt(keys::kPreviousTime, deadlines::storedSecond(now));
    }
    store.flush();
    day.promotionCharmCounts = deadlines::secondsLeft(store, keys::kPausePRTimeNum, now) >= 1 &&
                               day.course != DayCourse::Backwards;
    // Has to follow the daily reset; otherwise yesterday's two promotions would still hide the
    // button today.
    day.showPromotionButton = promotionButtonShown(store, now);
    return day;
}

bool promotionButtonShown(gv::KeyValueStore& store, Second now) {
    return deadlines::secondsLeft(store, keys::kPausePRTimeNum, now) <= 0 &&
           store.getInt(keys::kPrNumToday) < kPromotionsPerDay &&
           store.getInt(keys::kHintIndexFlg) == 1;
}

bool offerButtonSlides(const gv::KeyValueStore& store, const std::string& language) {
    return store.getInt(keys::kDeleteAd) != 1 && language == "ja";
}

bool countOfferButtonShowing(gv::KeyValueStore& store) {
    if (store.getInt(keys::kDeleteAd) == 1) return false;
    bool showWindow = false;
    // The first seven showings store 1 to 7. The eighth finds 7, starts again from 0 and asks for
    // the window, unless kLineStamp says it was already shown; later rounds only count.
    const int shown = store.getInt(keys::kAdVisibleNum);
    if (shown < kOfferShowingsBeforeWindow) {
        store.setInt(keys::kAdVisibleNum, shown + 1);
    } else {
        store.setInt(keys::kAdVisibleNum, 0);
        if (store.getInt(keys::kLineStamp) != 1) {
            store.setInt(keys::kLineStamp, 1);
            showWindow = true;
        }
    }
    store.flush();
    return showWindow;
}

void resetOfferCount(gv::KeyValueStore& store) {
    store.setInt(keys::kAdVisibleNum, 0);
    store.flush();
}

}  // namespace glintvale::stage
