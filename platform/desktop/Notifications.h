// startNotification@seconds@text and stopNotification@text on a desktop: a
// notification is due at a wall-clock second and shows through the desktop's
// notification service once the host is polled at or after it, which the
// game does every frame and also while minimised. One notification per text:
// a new start moves it, a stop cancels it and takes back one already shown.
// Pending ones end with the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DesktopEffects.h"
#include "GameServices.h"

namespace glintvale::desktop {

class Notifications {
public:
    // text gives the notification's title ("host_notification_title").
    Notifications(DesktopEffects& effects, TextLookup text)
        : effects_(effects), text_(plainTexts(std::move(text))) {}

    // The fields after "startNotification@"; now in wall-clock seconds.
    void start(const std::string& fields, std::int64_t now);
    // The text after "stopNotification@".
    void stop(const std::string& text);
    // Shows every notification due by now.
    void poll(std::int64_t now);

    bool isPending(const std::string& text) const { return due_.count(text) != 0; }

private:
    DesktopEffects& effects_;
    TextLookup text_;
    std::map<std::string, std::int64_t> due_;  // text → second
};

}  // namespace glintvale::desktop
