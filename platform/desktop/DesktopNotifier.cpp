#include "DesktopNotifier.h"

#include <libnotify/notify.h>

#include "core/Log.h"

namespace glintvale::desktop {

DesktopNotifier::DesktopNotifier(std::string iconPath) : icon_(std::move(iconPath)) {}

DesktopNotifier::~DesktopNotifier() {
    for (auto& [body, notification] : shown_) g_object_unref(notification);
    if (started_) notify_uninit();
}

void DesktopNotifier::show(const std::string& summary, const std::string& body) {
    if (!started_) started_ = notify_init("Glintvale");
    withdraw(body);
    NotifyNotification* notification =
        notify_notification_new(summary.c_str(), body.c_str(), icon_.c_str());
    GError* error = nullptr;
    // A call on the session bus; without a bus or a service it fails at once.
    if (!notify_notification_show(notification, &error)) {
        gv::logLine("host: no desktop notification service (" +
                    std::string(error ? error->message : "unknown error") +
                    "); not shown: " + body);
        if (error) g_error_free(error);
        g_object_unref(notification);
        return;
    }
    shown_[body] = notification;
}

void DesktopNotifier::withdraw(const std::string& body) {
    auto found = shown_.find(body);
    if (found == shown_.end()) return;
    // Already closed by the user is fine: there is nothing left to take back.
    notify_notification_close(found->second, nullptr);
    g_object_unref(found->second);
    shown_.erase(found);
}

}  // namespace glintvale::desktop
