// The desktop's host layer: every command the game sends arrives here, is
// written with its time to the command log in the data folder, kept for play
// scripts, and handed to the unit that does its desktop equivalent. A
// headless host records what it would do and opens nothing; a live one hands
// each effect to the platform's LiveEffects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DesktopEffects.h"
#include "GameServices.h"
#include "Notifications.h"
#include "PhotoSaving.h"
#include "Sharing.h"

namespace glintvale::desktop {

struct HostSetup {
    std::string dataFolder;             // the game's writable directory
    std::string resourceRoot;           // the game's resource tree
    std::shared_ptr<LiveEffects> live;  // null: headless, requests are recorded only
    TextLookup text;                    // texts of the host's pages and notifications
    // Where the host tells the player what it could not do (the game's
    // "hostAnswer"); none drops the answers.
    DesktopEffects::Answer answer;
};

class DesktopHost {
public:
    explicit DesktopHost(HostSetup setup);
    void handle(const std::string& command, const std::string& kind);
    // Shows the notifications due by now (wall-clock seconds) and passes on
    // the answers of pages that failed to open after all. Called every
    // frame, and also while the game is in the background.
    void poll(std::int64_t now);

    // Every command received since the host was made, in order.
    const std::vector<std::string>& commands() const { return commands_; }
    // What the commands did (or, headless, would have done) to the desktop.
    const DesktopEffects& effects() const { return *effects_; }

private:
    void dispatch(const std::string& name, const std::string& fields);

    HostSetup setup_;
    std::string logPath_;
    std::unique_ptr<DesktopEffects> effects_;
    Sharing sharing_;
    PhotoSaving photos_;
    Notifications notifications_;
    GameServices services_;
    std::vector<std::string> commands_;
};

}  // namespace glintvale::desktop
