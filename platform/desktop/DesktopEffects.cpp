/*
 * Performs the game's requests to the desktop: opening addresses, showing and withdrawing notices,
 * and saving pictures. Each request is first noted in done_, and only a live object goes on to
 * act, so one that is not live still keeps a full record of what was asked.
 */
#include "DesktopEffects.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "DesktopNotifier.h"
#include "core/Log.h"

extern char** environ;

namespace glintvale::desktop {

// Sets up no notifier or picture folder, so the methods must test live_ before using either.
DesktopEffects::DesktopEffects() : live_(false) {}

DesktopEffects::DesktopEffects(std::filesystem::path picturesFolder, std::string iconPath)
    : live_(true),
      pictures_(std::move(picturesFolder)),
      notifier_(std::make_unique<DesktopNotifier>(std::move(iconPath))) {}

DesktopEffects::~DesktopEffects() = default;

void DesktopEffects::open(const std::string& address) {
    done_.push_back("open " + address);
    if (!live_) return;
    // The opener gets the address as its one argument: no shell ever sees it.
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    // Looks xdg-open up in PATH and returns an error number directly, with 0 for success. A
    // failure of xdg-open after it has started is not noticed.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        gv::logLine("host: could not start xdg-open for " + address);
        return;
    }
    // Reaped in the background so the game never waits for the browser.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay as a zombie for as long as the game
        // runs.
        waitpid(pid, &status, 0);
    }).detach();
}

void DesktopEffects::notify(const std::string& summary, const std::string& body) {
    done_.push_back("notify " + summary + ": " + body);
    if (live_) notifier_->show(summary, body);
}

void DesktopEffects::withdraw(const std::string& body) {
    done_.push_back("withdraw " + body);
    if (live_) notifier_->withdraw(body);
}

// Files go into a Glintvale folder below the pictures folder. What happens to an existing file of
// that name is left to copyPicture() through ifPresent.
void DesktopEffects::savePicture(const std::filesystem::path& source, const std::string& name,
                                 IfPresent ifPresent) {
    done_.push_back("save " + source.string() + " as " + name);
    if (!live_) return;
    auto folder = pictures_ / "Glintvale";
    if (auto saved = copyPicture(source, folder, name, ifPresent))
        gv::logLine("host: picture saved as " + saved->string());
    else
        gv::logLine("host: " + (folder / name).string() +
                    " is already there or cannot be written; kept as it is");
}

}  // namespace glintvale::desktop
