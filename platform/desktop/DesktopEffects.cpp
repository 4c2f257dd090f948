#include "DesktopEffects.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "DesktopNotifier.h"
#include "core/Log.h"

extern char** environ;

namespace glintvale::desktop {

DesktopEffects::DesktopEffects(Answer answer) : live_(false), answer_(std::move(answer)) {}

DesktopEffects::DesktopEffects(std::filesystem::path picturesFolder, std::string iconPath,
                               Answer answer, std::string opener)
    : live_(true),
      answer_(std::move(answer)),
      opener_(std::move(opener)),
      pictures_(std::move(picturesFolder)),
      notifier_(std::make_unique<DesktopNotifier>(std::move(iconPath))) {}

DesktopEffects::~DesktopEffects() = default;

void DesktopEffects::answer(const std::string& text) const {
    if (answer_) answer_(text);
}

bool DesktopEffects::open(const std::string& address, const std::string& answerIfNotOpened) {
    done_.push_back("open " + address);
    if (!live_) return true;
    // The opener gets the address as its one argument: no shell ever sees it.
    const char* argv[] = {opener_.c_str(), address.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) !=
        0) {
        gv::logLine("host: could not start " + opener_ + " for " + address);
        answer(answerIfNotOpened);
        return false;
    }
    // Reaped in the background so the game never waits for the browser.
    std::thread([pid, late = late_, answer = answerIfNotOpened] {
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

void DesktopEffects::poll() {
    std::vector<std::pair<std::string, int>> failed;
    {
        std::lock_guard<std::mutex> hold(late_->lock);
        failed.swap(late_->answers);
    }
    for (const auto& [text, code] : failed) {
        gv::logLine("host: " + opener_ + " found no way to open the page (exit status " +
                    std::to_string(code) + ")");
        answer(text);
    }
}

void DesktopEffects::notify(const std::string& summary, const std::string& body) {
    done_.push_back("notify " + summary + ": " + body);
    if (live_) notifier_->show(summary, body);
}

void DesktopEffects::withdraw(const std::string& body) {
    done_.push_back("withdraw " + body);
    if (live_) notifier_->withdraw(body);
}

std::optional<std::filesystem::path> DesktopEffects::savePicture(
    const std::filesystem::path& source, const std::string& name, IfPresent ifPresent) {
    done_.push_back("save " + source.string() + " as " + name);
    if (!live_) return std::nullopt;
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
