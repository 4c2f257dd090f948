/*
 * Keeps observers in one list in order of registration and delivers a post in two passes: it
 * copies the shared pointers whose name matches, then calls those not marked removed in the
 * meantime. The removing methods go through removeWhere, which marks an observer as well as
 * erasing it, because a post in progress may still hold it in its copy.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

namespace gv {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     std::function<void(Ref*)> callback) {
    // Replacing a callback also moves the owner to the end of the call order, since the new
    // observer is appended.
    removeObserver(owner, name);
    observers_.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    removeWhere([&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    removeWhere([&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Observer&)>& match) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (!match(*o)) return false;
        o->removed = true;
        return true;
    });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& o : observers_)
        if (o->name == name) called.push_back(o);
    for (const auto& o : called)
        if (!o->removed) o->callback(object);
}

}  // namespace gv
