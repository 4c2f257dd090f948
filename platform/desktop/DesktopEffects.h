// What the host's commands do to the desktop: open an address, show or
// withdraw a notification, save a picture for the user. Every request is
// recorded; a live host (the game in a window) also carries it out, while a
// headless one (play scripts, tests) only records, so it opens and writes
// nothing outside the game's data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostPaths.h"
#include "app/HostCommands.h"

namespace glintvale::desktop {

class DesktopNotifier;

class DesktopEffects {
public:
    // Tells the player what could not be done: a strings key, for the
    // game's "hostAnswer" (GameApp::showHostAnswerFunction).
    using Answer = std::function<void(const std::string& answer)>;

    // A headless host's effects: recorded only.
    explicit DesktopEffects(Answer answer = nullptr);
    // A live host's: pictures go to picturesFolder/Glintvale/, notifications
    // show iconPath, pages open with the opener program.
    DesktopEffects(std::filesystem::path picturesFolder, std::string iconPath, Answer answer,
                   std::string opener = "xdg-open");
    ~DesktopEffects();

    // Hands an address the host built or checked to the system's opener.
    // When it cannot be started (no opener on this desktop) the player is
    // given `answerIfNotOpened` and false comes back; when it starts but then
    // finds no browser either (xdg-open's exit statuses 3 and 4), the player
    // gets the same answer from the next poll().
    bool open(const std::string& address,
              const std::string& answerIfNotOpened = answers::kPageNotOpened);
    // Passes on the answers of openers that failed after they started; on the
    // main thread, every frame.
    void poll();
    // Passes an answer on to the player.
    void answer(const std::string& text) const;
    // Shows a desktop notification; one per body, a new one replacing it.
    void notify(const std::string& summary, const std::string& body);
    // Takes back the notification shown with that body, if any.
    void withdraw(const std::string& body);
    // Copies source into the user's pictures, under Glintvale/; the file it
    // became, or nothing (headless, or it could not be written).
    std::optional<std::filesystem::path> savePicture(const std::filesystem::path& source,
                                                     const std::string& name, IfPresent ifPresent);

    // "open ADDRESS", "notify SUMMARY: BODY", "withdraw BODY", "save SOURCE as
    // NAME", in order.
    const std::vector<std::string>& done() const { return done_; }

private:
    // Openers are reaped on threads of their own; what failed waits here.
    struct LateAnswers {
        std::mutex lock;
        std::vector<std::pair<std::string, int>> answers;  // the answer, the exit status
    };

    bool live_;
    Answer answer_;
    std::shared_ptr<LateAnswers> late_ = std::make_shared<LateAnswers>();
    std::string opener_;
    std::filesystem::path pictures_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::vector<std::string> done_;
};

}  // namespace glintvale::desktop
