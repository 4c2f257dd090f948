// What a live host does for real when a command opens an address, shows or
// withdraws a notification, or saves a picture for the player: the desktop
// hands these to the system (DesktopLiveEffects), the browser to the page.
// A headless host has none and only records.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HostPaths.h"

namespace glintvale::desktop {

class LiveEffects {
public:
    virtual ~LiveEffects() = default;
    // An address the host built or checked (https, mailto, or one of the
    // host's own pages as file://); false when it could not be opened.
    // answerIfFailsLater is what lateAnswers() gives should the opening fail
    // after it started.
    virtual bool open(const std::string& address, const std::string& answerIfFailsLater) = 0;
    // The answers of openings that failed after open() said they started (a
    // desktop's opener that found no browser) since the last call; called on
    // the main thread, every frame.
    virtual std::vector<std::string> lateAnswers() { return {}; }
    // One notification per body; a new one replaces it.
    virtual void notify(const std::string& summary, const std::string& body) = 0;
    virtual void withdraw(const std::string& body) = 0;
    // Gives the player a copy of source named name; where it went, or
    // nothing when it could not be given.
    virtual std::optional<std::filesystem::path> savePicture(const std::filesystem::path& source,
                                                             const std::string& name,
                                                             IfPresent ifPresent) = 0;
};

}  // namespace glintvale::desktop
