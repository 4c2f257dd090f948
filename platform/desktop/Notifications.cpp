/*
 * Keeps pending notifications in a map keyed by their text and hands them to the desktop effects
 * when poll finds them due.
 */
#include "Notifications.h"

#include <charconv>

#include "HostFields.h"
#include "core/Log.h"

namespace glintvale::desktop {

void Notifications::start(const std::string& fields, std::int64_t now) {
    auto parts = fieldsThenText(fields, 1);
    std::int64_t seconds = -1;
    if (parts) {
        const std::string& delay = (*parts)[0];
        auto [end, error] = std::from_chars(delay.data(), delay.data() + delay.size(), seconds);
        if (error != std::errc() || end != delay.data() + delay.size()) seconds = -1;
    }
    // seconds stays -1 when the split or the number fails ("10x" included), so parts is read here
    // only when it holds a value.
    if (seconds < 0 || (*parts)[1].empty()) {
        gv::logLine("host: startNotification needs a delay in seconds and a text: " + fields);
        return;
    }
    due_[(*parts)[1]] = now + seconds;
}

void Notifications::stop(const std::string& text) {
    due_.erase(text);
    effects_.withdraw(text);
}

void Notifications::poll(std::int64_t now) {
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        effects_.notify(text_("host_notification_title"), it->first);
        // erase hands back the next entry, which keeps the walk valid; several due at once show in
        // text order, not by due time.
        it = due_.erase(it);
    }
}

}  // namespace glintvale::desktop
