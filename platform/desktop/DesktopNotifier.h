// Desktop notifications through the session bus's notification service
// (org.freedesktop.Notifications), by libnotify. Without a bus or a service,
// each try is logged and nothing else happens.
#pragma once

#include <map>
#include <string>

struct _NotifyNotification;

namespace glintvale::desktop {

class DesktopNotifier {
public:
    explicit DesktopNotifier(std::string iconPath);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void show(const std::string& summary, const std::string& body);
    void withdraw(const std::string& body);

private:
    std::string icon_;
    bool started_ = false;
    std::map<std::string, _NotifyNotification*> shown_;  // by body
};

}  // namespace glintvale::desktop
