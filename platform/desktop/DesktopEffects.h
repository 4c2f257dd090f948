// What the host's commands do to the desktop or the page: open an address,
// show or withdraw a notification, save a picture for the user. Every request
// is recorded; a live host (the game in a window or a browser tab) also
// carries it out through its LiveEffects, while a headless one (play
// scripts, tests) only records, so it opens and writes nothing outside the
// game's data folder. What could not be done is told to the player.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostPaths.h"
#include "LiveEffects.h"
#include "app/HostCommands.h"

namespace glintvale::desktop {

class DesktopEffects {
public:
    // Tells the player what could not be done: a strings key, for the
    // game's "hostAnswer" (GameApp::showHostAnswerFunction).
    using Answer = std::function<void(const std::string& answer)>;

    // Without live effects (a headless host) requests are recorded only.
    explicit DesktopEffects(std::shared_ptr<LiveEffects> live = nullptr, Answer answer = nullptr);

    // Opens an address the host built or checked. When it cannot be opened
    // (no opener on this desktop, a tab the browser blocked) the player is
    // given `answerIfNotOpened` and false comes back; when the opener starts
    // but then finds no browser either, the player gets the same answer from
    // the next poll().
    bool open(const std::string& address,
              const std::string& answerIfNotOpened = answers::kPageNotOpened);
    // Passes on the answers of openings that failed after they started; on
    // the main thread, every frame.
    void poll();
    // Passes an answer on to the player.
    void answer(const std::string& text) const;
    // Shows a notification; one per body, a new one replacing it.
    void notify(const std::string& summary, const std::string& body);
    // Takes back the notification shown with that body, if any.
    void withdraw(const std::string& body);
    // Gives the user a copy of source (on a desktop, in their pictures under
    // Glintvale/); where it went, or nothing (headless, or not written).
    std::optional<std::filesystem::path> savePicture(const std::filesystem::path& source,
                                                     const std::string& name, IfPresent ifPresent);

    // "open ADDRESS", "notify SUMMARY: BODY", "withdraw BODY", "save SOURCE as
    // NAME", in order.
    const std::vector<std::string>& done() const { return done_; }

private:
    std::shared_ptr<LiveEffects> live_;
    Answer answer_;
    std::vector<std::string> done_;
};

}  // namespace glintvale::desktop
