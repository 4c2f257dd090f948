// The browser's live effects: addresses open in a new tab, the host's own
// pages (file://) open in one too from the files in memory, notifications go
// through the Notification API when the player allows them (otherwise they
// are logged), and a saved picture is offered as a download.
#pragma once

#include "LiveEffects.h"

namespace glintvale::web {

class WebLiveEffects : public desktop::LiveEffects {
public:
    // A tab the browser blocks fails at once; none fails later.
    bool open(const std::string& address, const std::string& answerIfFailsLater) override;
    void notify(const std::string& summary, const std::string& body) override;
    void withdraw(const std::string& body) override;
    // Where it went: the download's name, in the browser's downloads.
    std::optional<std::filesystem::path> savePicture(const std::filesystem::path& source,
                                                     const std::string& name,
                                                     desktop::IfPresent ifPresent) override;
};

}  // namespace glintvale::web
