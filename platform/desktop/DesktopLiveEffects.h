// The desktop's live effects: addresses go to xdg-open, notifications to the
// session bus, pictures into the user's pictures folder under Glintvale/.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "LiveEffects.h"

namespace glintvale::desktop {

class DesktopNotifier;

class DesktopLiveEffects : public LiveEffects {
public:
    // Notifications show iconPath; pages open with the opener program.
    DesktopLiveEffects(std::filesystem::path picturesFolder, std::string iconPath,
                       std::string opener = "xdg-open");
    ~DesktopLiveEffects() override;

    bool open(const std::string& address, const std::string& answerIfFailsLater) override;
    std::vector<std::string> lateAnswers() override;
    void notify(const std::string& summary, const std::string& body) override;
    void withdraw(const std::string& body) override;
    std::optional<std::filesystem::path> savePicture(const std::filesystem::path& source,
                                                     const std::string& name,
                                                     IfPresent ifPresent) override;

private:
    // Openers are reaped on threads of their own; what failed waits here.
    struct LateAnswers {
        std::mutex lock;
        std::vector<std::pair<std::string, int>> answers;  // the answer, the exit status
    };

    std::shared_ptr<LateAnswers> late_ = std::make_shared<LateAnswers>();
    std::filesystem::path pictures_;
    std::string opener_;
    std::unique_ptr<DesktopNotifier> notifier_;
};

}  // namespace glintvale::desktop
