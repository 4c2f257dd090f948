// Names of the keys of the persistent store. Every screen takes its key
// names from here, so that no key is spelt by hand twice.
//
// Each key notes its kind; a key never written reads as the absent value of
// its kind: int 0, text "" (the store's defaults). Pattern keys are built
// with plain decimal numbers and the item key exactly as in its data table.
// Idols are 1 … 5, and 100 for the group; shelves are 0 … 7.
#pragma once

#include <array>
#include <string>

namespace glintvale::keys {

namespace detail {
inline std::string idolKey(int idol, const char* suffix) {
    return "character_" + std::to_string(idol) + suffix;
}
inline std::string numbered(const char* prefix, int number, const char* suffix = "") {
    return prefix + std::to_string(number) + suffix;
}
inline std::string numberedItem(const char* prefix, int number, const std::string& item,
                                const char* suffix = "") {
    return prefix + std::to_string(number) + "_" + item + suffix;
}
}  // namespace detail

// --- application and settings ------------------------------------------------
inline constexpr const char* kFirstFlg = "firstFlg";                        // int
inline constexpr const char* kStartTime = "startTime";                      // int, second
inline constexpr const char* kPenaltyTime = "penaltyTime";                  // int, second
inline constexpr const char* kBgmSetting = "bgmSetting";                    // int, 1 = off
inline constexpr const char* kSeSetting = "seSetting";                      // int, 1 = off
inline constexpr const char* kNotificationSetting = "notificationSetting";  // int, 1 = off
inline constexpr const char* kDeleteAd = "deleteAd";                        // int
inline constexpr const char* kComicStoryAll = "comic_story_all";            // int, host only
// text, host only: what the host could not do, for the player (GameApp).
inline constexpr const char* kHostAnswer = "hostAnswer";
inline constexpr const char* kSelectCharacter = "selectCharacter";  // int, idol
inline constexpr const char* kNameLast = "nameLast";                // text
inline constexpr const char* kNameFirst = "nameFirst";              // text
// int, host only.
inline std::string comicStory(int idol) {
    return detail::numbered("comic_story_", idol);
}

// --- currencies and idol progress (all int) ----------------------------------
inline constexpr const char* kTotalPoint = "totalPoint";
inline constexpr const char* kTotalStone = "totalStone";
// Zero-based: 0 is shown as level 1.
inline std::string characterLevel(int idol) {
    return detail::idolKey(idol, "_level");
}
inline std::string characterExp(int idol) {
    return detail::idolKey(idol, "_exp");
}
inline std::string characterTotalExp(int idol) {
    return detail::idolKey(idol, "_total_exp");
}
inline std::string characterSales(int idol) {
    return detail::idolKey(idol, "_sales");
}
inline std::string characterFace(int idol) {
    return detail::idolKey(idol, "_face");
}
inline std::string characterLove(int idol) {
    return detail::idolKey(idol, "_love");
}
inline std::string characterClear(int idol) {
    return detail::idolKey(idol, "_clear");
}

// --- stages, costumes and shop items ---------------------------------------------
// text: the chosen item key.
inline std::string characterStage(int idol) {
    return detail::idolKey(idol, "_stage");
}
inline std::string characterCostume(int idol) {
    return detail::idolKey(idol, "_costume");
}
// int, 1 = bought.
inline std::string stageOwned(int idol, const std::string& item) {
    return detail::numberedItem("stage_", idol, item);
}
inline std::string costumeOwned(int idol, const std::string& item) {
    return detail::numberedItem("costume_", idol, item);
}
// int: a timed power-up's deadline, or 1 once a permanent one is bought.
inline std::string powerUp(const std::string& item) {
    return detail::numberedItem("shop_item_", 1, item);
}
// int, 1 = owned; wallpapers and icons share this form.
inline std::string collectionOwned(const std::string& item) {
    return detail::numberedItem("shop_item_", 2, item);
}

// --- home stage (all int) ------------------------------------------------------------
inline constexpr const char* kSaveHeartNum = "saveHeartNum";
inline constexpr const char* kLivePowerNum = "livePowerNum";        // deadline
inline constexpr const char* kFeverRunTimeNum = "feverRunTimeNum";  // deadline
inline constexpr const char* kFeverPowerNum = "feverPowerNum";      // deadline
inline constexpr const char* kPausePRTimeNum = "pausePRTimeNum";    // deadline
inline constexpr const char* kPrNumToday = "prNumToday";
inline constexpr const char* kPreviousTime = "previousTime";  // second
inline constexpr const char* kHowtoIndexFlg = "howtoIndexFlg";
inline constexpr const char* kHintIndexFlg = "hintIndexFlg";
inline constexpr const char* kFirstBonusFlg = "firstBonusFlg";
inline constexpr const char* kBonusId = "bonusId";
inline constexpr const char* kBonusErrorFlg = "bonusErrorFlg";
inline constexpr const char* kAdVisibleNum = "adVisibleNum";
inline constexpr const char* kLineStamp = "lineStamp";

// --- goods (shelf 0 … 7, goods table 1 … 5 or 100) --------------------------------------
inline constexpr const char* kGoodsShelf = "goodsShelf";            // int, highest owned shelf
inline constexpr const char* kNowFieldCoinNum = "nowFieldCoinNum";  // int
// Coins a sweep has picked up and not yet paid in, stored whenever the floor
// value is stored before the finger lifts (a sale meanwhile): a kill then
// finds them here and the next floor pays them.
inline constexpr const char* kNowFingerCoinNum = "nowFingerCoinNum";    // int
inline constexpr const char* kNowGoodsPageNum = "nowGoodsPageNum";      // int, 0 means 1
inline constexpr const char* kGoodsClearMission = "goodsClearMission";  // int
// text, one of the goods_mode values below.
inline std::string goodsMode(int shelf) {
    return detail::numbered("goods", shelf, "Mode");
}
// text: item key.
inline std::string goodsNo(int shelf) {
    return detail::numbered("goods", shelf, "No");
}
// int: goods table.
inline std::string goodsListNum(int shelf) {
    return detail::numbered("goods", shelf, "ListNum");
}
// int: units, 1 … 3.
inline std::string goodsNum(int shelf) {
    return detail::numbered("goods", shelf, "Num");
}
// int, second.
inline std::string goodsStartToMakeTime(int shelf) {
    return detail::numbered("goods", shelf, "StartToMakeTime");
}
// int, second.
inline std::string goodsStartToSellTime(int shelf) {
    return detail::numbered("goods", shelf, "StartToSellTime");
}
// int.
inline std::string goodsSoldNum(int shelf) {
    return detail::numbered("goods", shelf, "SoldNum");
}
// int, 1 = bought.
inline std::string goodsItemOwned(int table, const std::string& item) {
    return detail::numberedItem("goods_item_", table, item);
}
// int: units ever sold.
inline std::string goodsItemSales(int table, const std::string& item) {
    return detail::numberedItem("goods_", table, item, "_sales");
}
// int, 1 = reward received.
inline std::string missionReceived(int table, const std::string& item) {
    return detail::numberedItem("mission_item_", table, item);
}

namespace goods_mode {
inline constexpr const char* kEmpty = "empty";
inline constexpr const char* kMaking = "making";
inline constexpr const char* kPerfection = "perfection";
inline constexpr const char* kSell = "sell";
inline constexpr const char* kAdd = "add";
inline constexpr const char* kClose = "close";
}  // namespace goods_mode

// --- story -------------------------------------------------------------------------------
// text: story-list key of the chapter to read next, or one of story_progress.
inline std::string characterStory(int idol) {
    return detail::idolKey(idol, "_story");
}
inline std::string characterStoryBought(int idol) {
    return detail::idolKey(idol, "_story_bought");
}  // int
inline std::string characterStorySave(int idol) {
    return detail::idolKey(idol, "_story_save");
}  // int
// text: the saved display record.
inline std::string characterStorySaveDisplay(int idol) {
    return detail::idolKey(idol, "_story_save_display");
}
// text: the ending ("21" or "22") the reader has begun and not yet read to
// its end; empty otherwise.
inline std::string characterStoryEnding(int idol) {
    return detail::idolKey(idol, "_story_ending");
}
// int.
inline std::string characterStoryClearCheck(int idol) {
    return detail::idolKey(idol, "_story_clear_check");
}
inline constexpr const char* kStoryArchive = "story_archive";             // text
inline constexpr const char* kStoryClearMessage = "story_clear_message";  // int

namespace story_progress {
inline constexpr const char* kStart = "0";
inline constexpr const char* kEnding = "ed";
inline constexpr const char* kClear = "clear";
}  // namespace story_progress

// --- first-visit hints (all int) ------------------------------------------------------------
inline constexpr const char* kHowtoGoodsFlg = "howtoGoodsFlg";
inline constexpr const char* kHintGoodsFlg = "hintGoodsFlg";
inline constexpr const char* kHintMissionFlg = "hintMissionFlg";
inline constexpr const char* kHowtoStoryFlg = "howtoStoryFlg";
inline constexpr const char* kHintStageFlg = "hintStageFlg";
inline constexpr const char* kHintCostumeFlg = "hintCostumeFlg";

// --- achievements and scores (all int) ------------------------------------------------------
inline constexpr const char* kAchievementViewMoreApp = "achievementViewMoreApp";
inline std::string achievementClearStory(int idol) {
    return detail::numbered("achievementClearStory", idol);
}
// Percentages last reported.
inline std::string achievementCompleteStage(int idol) {
    return detail::numbered("achievementCompleteStage", idol);
}
inline std::string achievementCompleteCostume(int idol) {
    return detail::numbered("achievementCompleteCostume", idol);
}
inline std::string achievementCompleteGoods(int table) {
    return detail::numbered("achievementCompleteGoods", table);
}

}  // namespace glintvale::keys
