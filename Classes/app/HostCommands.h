// Every command text the game sends to the host layer, built in one place so
// that no screen formats a command by hand. Fields are "@"-separated and not
// escaped; texts go in as they are.
#pragma once

#include <cstdint>
#include <string>

namespace glintvale {

namespace commands {

// The kind every command travels with.
inline constexpr const char* kKind = "command";

// Sends a command through GameApp::NativeCommandFunction with kKind.
void send(const std::string& command);

// --- advertising -----------------------------------------------------------------
std::string initAd();
std::string admobAd(bool show);
std::string icon1Ad(bool show);
std::string cpi2Ad();             // the home stage's offer wall
std::string cpi3Ad();             // the goods floor's offer wall
std::string reword1Ad();          // the stone shop's reward wall
std::string checkReword1Point();  // then checkPoint(); both credit offer stones
std::string checkPoint();
std::string checkContactPoint();

// --- analytics ----------------------------------------------------------------------
std::string gaView(const std::string& screenName);

// --- achievements and leaderboards ----------------------------------------------------
// showBanner lets the platform display its banner ("show"), else "no".
std::string setAchievement(const std::string& id, int percent, bool showBanner);
std::string setLeaderboard(const std::string& board, std::int64_t value);
std::string getAchievement();  // opens the achievements view
std::string getLeaderboard();  // opens the leaderboards view

// --- notifications ----------------------------------------------------------------------
// The game always schedules its one notification this far ahead.
inline constexpr int kNotificationDelay = 21600;
std::string startNotification(int seconds, const std::string& text);
std::string stopNotification(const std::string& text);

// --- sharing and pages --------------------------------------------------------------------
enum class TweetKind { Photo, Promotion, Normal };
// picture is a full path or empty.
std::string twitter(const std::string& text, const std::string& picture, TweetKind kind);
std::string facebook(const std::string& text, const std::string& picture, const std::string& link);
std::string line(const std::string& text);
// resource is a picture path among the game's resources.
std::string savePhoto(const std::string& resource);
std::string url(const std::string& link);
inline constexpr const char* kSupportSubject = "Glintvale Support:";
inline constexpr const char* kSupportBody = " ";
std::string fandq(const std::string& link, const std::string& subject, const std::string& body);

}  // namespace commands

// What a host answers when it cannot carry out a command the player asked
// for: strings keys, written to "hostAnswer" (GameApp::showHostAnswerFunction).
namespace answers {
inline constexpr const char* kNoOffers = "host_answer_no_offers";  // no offer wall here
inline constexpr const char* kNoOfferStones = "host_answer_no_offer_stones";
inline constexpr const char* kPageNotOpened = "host_answer_page_failed";  // no browser
// No browser for the share page; the answer carries where the picture went.
std::string shareNotOpened(const std::string& savedPicture);
}  // namespace answers

// Achievement ids; n is the idol number (100 the group), or the goods table.
namespace achievement {
inline constexpr const char* kViewMoreApp = "viewMoreApp";
inline std::string clearStory(int n) {
    return "clearStory" + std::to_string(n);
}
inline std::string completeStage(int n) {
    return "completeStage" + std::to_string(n);
}
inline std::string completeCostume(int n) {
    return "completeCostume" + std::to_string(n);
}
inline std::string completeGoods(int n) {
    return "completeGoods" + std::to_string(n);
}
}  // namespace achievement

// Leaderboard ids; n is the idol number (100 the group).
namespace leaderboard {
inline std::string level(int n) {
    return "level" + std::to_string(n) + "Num";
}
inline std::string clear(int n) {
    return "clear" + std::to_string(n) + "Num";
}
inline std::string goods(int n) {
    return "goods" + std::to_string(n) + "Num";
}
}  // namespace leaderboard

// Screen names reported with commands::gaView.
namespace view {
inline constexpr const char* kIndex = "index";
inline constexpr const char* kOpening = "op";
inline constexpr const char* kName = "name";
inline constexpr const char* kGoods = "goods";
inline constexpr const char* kGoodsList = "goods_list";
inline constexpr const char* kMission = "mission";
inline constexpr const char* kStory = "story";
inline constexpr const char* kArchive = "archive";
inline constexpr const char* kStage = "stage";
inline constexpr const char* kCostume = "costume";
inline constexpr const char* kPowerUp = "powerup";
inline constexpr const char* kWallpaper = "wallpaper";
inline constexpr const char* kSns = "sns";
inline constexpr const char* kShopList = "shop_list";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kStoneShop = "stoneshop";
inline constexpr const char* kPaid = "paid";
inline constexpr const char* kCharacterList = "character_list";
inline constexpr const char* kCharacterInfo = "character_info";
inline constexpr const char* kCharacterInfoLine = "character_info/line";
inline constexpr const char* kCharacterInfoFacebook = "character_info/facebook";
inline constexpr const char* kCharacterInfoTwitter = "character_info/twitter";
inline constexpr const char* kSetting = "setting";
inline constexpr const char* kSettingRanking = "setting/ranking";
inline constexpr const char* kSettingAchievement =
    "setting/achivement";  // the analytics name, as reported
inline constexpr const char* kSettingMoreApps = "setting/more_android";
inline constexpr const char* kSettingTwitter = "setting/twitter";
inline constexpr const char* kSettingFacebook = "setting/facebook";
inline constexpr const char* kSettingLine = "setting/line";
inline constexpr const char* kHowtoList = "howto_list";
inline constexpr const char* kHowto = "howto";
inline constexpr const char* kContact = "contact";
inline constexpr const char* kContactCheckPoint = "contact/check_point";
inline constexpr const char* kContactContact = "contact/contact";
inline constexpr const char* kPromotion = "pr";
inline constexpr const char* kSettingPromotionTweet = "setting/prtweet";
inline constexpr const char* kAdWindow = "ad_window";
}  // namespace view

// Re-reports every leaderboard score and achievement from the store, in the
// order the platform's game service expects them.
void reloadGameCenterFunction();

}  // namespace glintvale
