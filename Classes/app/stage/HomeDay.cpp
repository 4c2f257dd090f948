#include "app/stage/HomeDay.h"

#include <ctime>
#include <tuple>

#include "app/StoreKeys.h"
#include "app/stage/StageClock.h"

namespace glintvale::stage {

namespace {
std::tm localDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm date{};
    localtime_r(&t, &date);
    return date;
}

constexpr int kOfferShowingsBeforeWindow = 7;
}  // namespace

DayCourse isOneDayCourse(std::int64_t previous, std::int64_t now) {
    const std::tm then = localDate(previous);
    const std::tm today = localDate(now);
    const auto a = std::tie(today.tm_year, today.tm_mon, today.tm_mday);
    const auto b = std::tie(then.tm_year, then.tm_mon, then.tm_mday);
    if (a < b) return DayCourse::Backwards;
    if (a != b) return DayCourse::NewDay;
    return DayCourse::Same;
}

bool claimBonusErrorCompensation(gv::KeyValueStore& store, std::int64_t previous) {
    const std::tm then = localDate(previous);
    if (then.tm_year != 2014 - 1900 || then.tm_mon != 2) return false;
    if (store.getInt(keys::kBonusErrorFlg) == 1) return false;
    store.setInt(keys::kBonusErrorFlg, 1);
    store.flush();
    return true;
}

HomeDay checkHomeDay(gv::KeyValueStore& store, int now) {
    HomeDay day;
    const int previous = store.getInt(keys::kPreviousTime);
    day.compensation = claimBonusErrorCompensation(store, previous);
    day.course = isOneDayCourse(previous, now);
    if (store.getInt(keys::kHowtoIndexFlg) != 1) {
        store.setInt(keys::kHowtoIndexFlg, 1);
        day.showHowto = true;
    } else if (day.course == DayCourse::NewDay || store.getInt(keys::kFirstBonusFlg) != 1) {
        store.setInt(keys::kFirstBonusFlg, 1);
        day.showDailyBonus = true;
    }
    if (day.course == DayCourse::NewDay) {
        store.setInt(keys::kPrNumToday, 0);
        store.setInt(keys::kPreviousTime, now);
    }
    store.flush();
    day.promotionCharmCounts =
        secondsLeft(store, keys::kPausePRTimeNum, now) >= 1 && day.course != DayCourse::Backwards;
    day.showPromotionButton = promotionButtonShown(store, now);
    return day;
}

bool promotionButtonShown(const gv::KeyValueStore& store, int now) {
    return secondsLeft(store, keys::kPausePRTimeNum, now) <= 0 &&
           store.getInt(keys::kPrNumToday) < kPromotionsPerDay &&
           store.getInt(keys::kHintIndexFlg) == 1;
}

bool offerButtonSlides(const gv::KeyValueStore& store, const std::string& language) {
    return store.getInt(keys::kDeleteAd) != 1 && language == "ja";
}

bool countOfferButtonShowing(gv::KeyValueStore& store) {
    if (store.getInt(keys::kDeleteAd) == 1) return false;
    bool showWindow = false;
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
