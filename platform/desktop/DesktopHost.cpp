/*
 * Takes the game's commands as text and routes each by name, most of them to units that share one
 * DesktopEffects. handle() records and splits a command, then dispatch() picks the branch. poll()
 * brings what happens later, so it has to be called again and again: a late answer or a due
 * notification waits for the next call.
 */
#include "DesktopHost.h"

#include <ctime>
#include <fstream>

#include "HostFields.h"
#include "Support.h"
#include "app/Addresses.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace glintvale::desktop {

namespace {
std::string timestamp() {
    std::time_t now = static_cast<std::time_t>(gv::Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
}  // namespace

// The order matters: logPath_ and effects_ read setup_, and the units are handed *effects_, so
// both must exist before them. Members are built in the order the class declares them, whatever
// the order of this list, so keep the two alike.
DesktopHost::DesktopHost(HostSetup setup)
    : setup_(std::move(setup)),
      logPath_((std::filesystem::path(setup_.dataFolder) / "host-commands.log").string()),
      effects_(std::make_unique<DesktopEffects>(setup_.live, setup_.answer)),
      sharing_(*effects_, setup_.dataFolder),
      photos_(*effects_, setup_.resourceRoot),
      notifications_(*effects_, setup_.text),
      services_(*effects_, setup_.dataFolder, setup_.resourceRoot, setup_.text) {}

// The command is kept and logged before it is split, so unknown names and refused addresses leave
// a line too. Append mode keeps the lines of earlier runs.
void DesktopHost::handle(const std::string& command, const std::string& kind) {
    commands_.push_back(command);
    std::ofstream log(logPath_, std::ios::app);
    log << timestamp() << ' ' << kind << ' ' << command << '\n';
    auto [name, fields] = splitCommand(command);
    dispatch(name, fields);
}

void DesktopHost::dispatch(const std::string& name, const std::string& fields) {
    const std::int64_t now = gv::Clock::nowSeconds();
    // Names must match exactly, case included. One that fits no branch is logged and dropped, with
    // no answer to the player.
    if (name == "twitter") {
        sharing_.twitter(fields, now);
    } else if (name == "facebook") {
        sharing_.facebook(fields, now);
    } else if (name == "line") {
        sharing_.line(fields);
    } else if (name == "url") {
        if (isWebPage(fields))
            effects_->open(fields);
        else
            gv::logLine("host: not an https address, not opened: " + fields);
    } else if (name == "savePhoto") {
        photos_.save(fields, gv::FileUtils::instance().searchPaths());
    } else if (name == "fandq") {
        // Built for this one command, so the mail address is looked up anew each time.
        Support(*effects_, Addresses::shared().get(Addresses::kSupportMail)).open(fields);
    } else if (name == "startNotification") {
        notifications_.start(fields, now);
    } else if (name == "stopNotification") {
        notifications_.stop(fields);
    } else if (name == "setAchievement") {
        services_.setAchievement(fields);
    } else if (name == "setLeaderboard") {
        services_.setLeaderboard(fields);
    } else if (name == "getAchievement") {
        services_.showAchievements();
    } else if (name == "getLeaderboard") {
        services_.showLeaderboards();
    } else if (name == "cpi2Ad" || name == "cpi3Ad" || name == "reword1Ad") {
        // No offer wall on a desktop: the player who pressed for one is told.
        effects_->answer(answers::kNoOffers);
    } else if (name == "checkReword1Point" || name == "checkPoint" || name == "checkContactPoint") {
        effects_->answer(answers::kNoOfferStones);
    } else if (name == "initAd" || name == "admobAd" || name == "icon1Ad" || name == "gaView") {
        // No advertising or analytics on a desktop: the command log is all
        // there is.
    } else {
        gv::logLine("host: unknown command: " + name);
    }
}

void DesktopHost::poll(std::int64_t now) {
    effects_->poll();
    notifications_.poll(now);
}

}  // namespace glintvale::desktop
