#include "DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "core/Clock.h"
#include "core/Log.h"

extern char** environ;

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

bool isOpenableUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == ' ') return false;
    return web;
}

DesktopHost::DesktopHost(std::string logPath, bool headless)
    : logPath_(std::move(logPath)), headless_(headless) {}

void DesktopHost::handle(const std::string& command, const std::string& kind) {
    commands_.push_back(command);
    std::ofstream log(logPath_, std::ios::app);
    log << timestamp() << ' ' << kind << ' ' << command << '\n';
    if (command.rfind("url@", 0) == 0) openPage(command.substr(4));
}

void DesktopHost::openPage(const std::string& url) {
    if (!isOpenableUrl(url)) {
        gv::logLine("host: not a web page address, not opened: " + url);
        return;
    }
    openedPages_.push_back(url);
    if (headless_) return;
    // The opener gets the address as its one argument: no shell ever sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        gv::logLine("host: could not start xdg-open for " + url);
        return;
    }
    // Reaped in the background so the game never waits for the browser.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace glintvale::desktop
