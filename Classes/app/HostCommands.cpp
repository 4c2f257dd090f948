/*
 * Turns typed arguments into the command texts of the host layer and passes them on. A caller
 * builds a text and hands it to send, which goes through the shared GameApp, so that an answer the
 * host leaves can be shown. The builders keep no state and send nothing themselves. The re-report
 * at the end combines both, reading the stored scores and achievements.
 */
#include "app/HostCommands.h"
#include "app/Idols.h"

#include "app/GameApp.h"
#include "app/StoreKeys.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace commands {

namespace {
std::string flag(bool on) {
    return on ? "1" : "0";
}
const char* tweetKind(TweetKind kind) {
    switch (kind) {
        case TweetKind::Photo:
            return "PHOTO";
        case TweetKind::Promotion:
            return "PR";
        case TweetKind::Normal:
            return "NORMAL";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it then counts
    // as a normal tweet.
    return "NORMAL";
}
}  // namespace

// Without a shared GameApp the command is dropped silently.
void send(const std::string& command) {
    if (GameApp* app = GameApp::shared()) app->NativeCommandFunction(command, kKind);
}

std::string initAd() {
    return "initAd";
}
std::string admobAd(bool show) {
    return "admobAd@" + flag(show);
}
std::string icon1Ad(bool show) {
    return "icon1Ad@" + flag(show);
}
std::string cpi2Ad() {
    return "cpi2Ad";
}
std::string cpi3Ad() {
    return "cpi3Ad";
}
std::string reword1Ad() {
    return "reword1Ad";
}
std::string checkReword1Point() {
    return "checkReword1Point";
}
std::string checkPoint() {
    return "checkPoint";
}
std::string checkContactPoint() {
    return "checkContactPoint";
}

std::string gaView(const std::string& screenName) {
    return "gaView@" + screenName;
}

// The id, percent and banner word keep fixed places: clearStory3 at 100 without a banner gives
// setAchievement@clearStory3@100@no.
std::string setAchievement(const std::string& id, int percent, bool showBanner) {
    return "setAchievement@" + id + "@" + std::to_string(percent) + (showBanner ? "@show" : "@no");
}
std::string setLeaderboard(const std::string& board, std::int64_t value) {
    return "setLeaderboard@" + board + "@" + std::to_string(value);
}
std::string getAchievement() {
    return "getAchievement@nil";
}
std::string getLeaderboard() {
    return "getLeaderboard@nil";
}

std::string startNotification(int seconds, const std::string& text) {
    return "startNotification@" + std::to_string(seconds) + "@" + text;
}
std::string stopNotification(const std::string& text) {
    return "stopNotification@" + text;
}

// An empty picture keeps its place between two separators, so the kind stays in the same field:
// text Hi, no picture, Normal gives twitter@Hi@@NORMAL@.
std::string twitter(const std::string& text, const std::string& picture, TweetKind kind) {
    return "twitter@" + text + "@" + picture + "@" + tweetKind(kind) + "@";
}
std::string facebook(const std::string& text, const std::string& picture, const std::string& link) {
    return "facebook@" + text + "@" + picture + "@" + link;
}
std::string line(const std::string& text) {
    return "line@" + text;
}
std::string savePhoto(const std::string& resource) {
    return "savePhoto@" + resource;
}
std::string url(const std::string& link) {
    return "url@" + link;
}
std::string fandq(const std::string& link, const std::string& subject, const std::string& body) {
    return "fandq@" + link + "@" + subject + "@" + body;
}

}  // namespace commands

std::string answers::shareNotOpened(const std::string& savedPicture) {
    return std::string("host_answer_share_failed@") + savedPicture;
}

// A level stored as 4 goes out as 5; it is widened to 64 bits before the 1 is added, so the
// largest int does not overflow.
void reloadGameCenterFunction() {
    const auto& store = gv::KeyValueStore::shared();
    using commands::send;
    using commands::setAchievement;
    using commands::setLeaderboard;
    // Levels are stored zero-based and reported as shown.
    for (int n : idols::kEntries)
        send(setLeaderboard(leaderboard::level(n),
                            std::int64_t{store.getInt(keys::characterLevel(n))} + 1));
    for (int n : idols::kEntries)
        send(setLeaderboard(leaderboard::clear(n), store.getInt(keys::characterClear(n))));
    for (int n : idols::kEntries)
        send(setLeaderboard(leaderboard::goods(n), store.getInt(keys::characterSales(n))));
    // A yes-or-no achievement is sent at 100 percent when its stored value is 1; otherwise nothing
    // is sent for it.
    if (store.getInt(keys::kAchievementViewMoreApp) == 1)
        send(setAchievement(achievement::kViewMoreApp, 100, false));
    for (int n : idols::kEntries)
        if (store.getInt(keys::achievementClearStory(n)) == 1)
            send(setAchievement(achievement::clearStory(n), 100, false));
    // Costumes are reported for the five single idols, not the group. The stored number is itself
    // the percentage, so partial progress, even 0, is sent as it stands.
    for (int n : idols::kSolos)
        send(setAchievement(achievement::completeCostume(n),
                            store.getInt(keys::achievementCompleteCostume(n)), false));
    for (int n : idols::kEntries)
        send(setAchievement(achievement::completeGoods(n),
                            store.getInt(keys::achievementCompleteGoods(n)), false));
    for (int n : idols::kEntries)
        send(setAchievement(achievement::completeStage(n),
                            store.getInt(keys::achievementCompleteStage(n)), false));
}

}  // namespace glintvale
