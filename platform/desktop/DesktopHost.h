// What the host commands do on a desktop: every command is written to a log
// in the data directory and kept for play scripts; "url@" opens the page in
// the system's browser (never through a shell; headless runs only record it).
#pragma once

#include <string>
#include <vector>

namespace glintvale::desktop {

class DesktopHost {
public:
    DesktopHost(std::string logPath, bool headless);
    void handle(const std::string& command, const std::string& kind);
    // Every command received since the host was made, in order.
    const std::vector<std::string>& commands() const { return commands_; }
    // Pages that were (or, headless, would have been) opened.
    const std::vector<std::string>& openedPages() const { return openedPages_; }

private:
    void openPage(const std::string& url);
    std::string logPath_;
    bool headless_;
    std::vector<std::string> commands_;
    std::vector<std::string> openedPages_;
};

// Whether a page address may be handed to the browser opener: web pages only,
// so a command can never make the opener run a file or take an option.
bool isOpenableUrl(const std::string& url);

}  // namespace glintvale::desktop
