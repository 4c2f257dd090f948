// Named notifications between parts of the game that do not know each other
// (a purchase finishing, the clock being set). An owner observes a name at
// most once: adding it again replaces its callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Ref.h"

namespace gv {

class NotificationCenter {
public:
    static NotificationCenter& instance();

    void addObserver(const void* owner, const std::string& name,
                     std::function<void(Ref*)> callback);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    // Calls every observer of `name`, oldest first. Callbacks may add or
    // remove observers: one removed during the post is not called any more,
    // one added during the post is first called by the next post.
    void post(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void(Ref*)> callback;
        bool removed = false;
    };
    void removeWhere(const std::function<bool(const Observer&)>& match);

    // Shared so that a post in progress keeps the observer (and the callback
    // it is running) alive while that callback removes it.
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace gv
