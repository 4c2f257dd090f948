#include "DesktopLiveEffects.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "DesktopNotifier.h"
#include "core/Log.h"

extern char** environ;

namespace glintvale::desktop {

DesktopLiveEffects::DesktopLiveEffects(std::filesystem::path picturesFolder, std::string iconPath,
                                       std::string opener)
    : pictures_(std::move(picturesFolder)),
      opener_(std::move(opener)),
      notifier_(std::make_unique<DesktopNotifier>(std::move(iconPath))) {}

DesktopLiveEffects::~DesktopLiveEffects() = default;

bool DesktopLiveEffects::open(const std::string& address, const std::string& answerIfFailsLater) {
    // The opener gets the address as its one argument: no shell ever sees it.
    const char* argv[] = {opener_.c_str(), address.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) !=
        0) {
        gv::logLine("host: could not start " + opener_ + " for " + address);
        return false;
    }
    // Reaped in the background so the game never waits for the browser.
    std::thread([pid, late = late_, answer = answerIfFailsLater] {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return;
        // xdg-open's own failures: a required tool (a browser) not found, or
        // the action failed. A browser it ran in the foreground says nothing
        // here by its own exit.
        const int code = WEXITSTATUS(status);
        if (code != 3 && code != 4) return;
        std::lock_guard<std::mutex> hold(late->lock);
        late->answers.emplace_back(answer, code);
    }).detach();
    return true;
}

std::vector<std::string> DesktopLiveEffects::lateAnswers() {
    std::vector<std::pair<std::string, int>> failed;
    {
        std::lock_guard<std::mutex> hold(late_->lock);
        failed.swap(late_->answers);
    }
    std::vector<std::string> texts;
    for (const auto& [text, code] : failed) {
        gv::logLine("host: " + opener_ + " found no way to open the page (exit status " +
                    std::to_string(code) + ")");
        texts.push_back(text);
    }
    return texts;
}

void DesktopLiveEffects::notify(const std::string& summary, const std::string& body) {
    notifier_->show(summary, body);
}

void DesktopLiveEffects::withdraw(const std::string& body) {
    notifier_->withdraw(body);
}

std::optional<std::filesystem::path> DesktopLiveEffects::savePicture(
    const std::filesystem::path& source, const std::string& name, IfPresent ifPresent) {
    auto folder = pictures_ / "Glintvale";
    auto saved = copyPicture(source, folder, name, ifPresent);
    if (saved)
        gv::logLine("host: picture saved as " + saved->string());
    else
        gv::logLine("host: " + (folder / name).string() +
                    " is already there or cannot be written; kept as it is");
    return saved;
}

}  // namespace glintvale::desktop
