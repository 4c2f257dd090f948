// What the host's commands do to the desktop: open an address, show or
// withdraw a notification, save a picture for the user. Every request is
// recorded; a live host (the game in a window) also carries it out, while a
// headless one (play scripts, tests) only records, so it opens and writes
// nothing outside the game's data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HostPaths.h"

namespace glintvale::desktop {

class DesktopNotifier;

class DesktopEffects {
public:
    // A headless host's effects: recorded only.
    DesktopEffects();
    // A live host's: pictures go to picturesFolder/Glintvale/, notifications
    // show iconPath.
    DesktopEffects(std::filesystem::path picturesFolder, std::string iconPath);
    ~DesktopEffects();

    // Hands an address the host built or checked to the system's opener.
    void open(const std::string& address);
    // Shows a desktop notification; one per body, a new one replacing it.
    void notify(const std::string& summary, const std::string& body);
    // Takes back the notification shown with that body, if any.
    void withdraw(const std::string& body);
    // Copies source into the user's pictures, under Glintvale/.
    void savePicture(const std::filesystem::path& source, const std::string& name,
                     IfPresent ifPresent);

    // "open ADDRESS", "notify SUMMARY: BODY", "withdraw BODY", "save SOURCE as
    // NAME", in order.
    const std::vector<std::string>& done() const { return done_; }

private:
    bool live_;
    std::filesystem::path pictures_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::vector<std::string> done_;
};

}  // namespace glintvale::desktop
