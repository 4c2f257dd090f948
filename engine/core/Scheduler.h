// Per-target timers and per-frame updates, driven by the director's frame.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gv {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = ~0u;

    // Calls `callback` every `interval` seconds (0 = every frame) after an
    // initial `delay`, `repeat` + 1 times in all (kRepeatForever = until
    // unscheduled). A timer with the same target and key is replaced.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs every due timer. Timers added during the update first run in the
    // next one; timers removed during it do not run again.
    void update(float dt);
    void clear();
    // Seconds of game time until the first timer of a running target is
    // due: 0 with a per-frame update, infinity with no timer at all.
    double secondsUntilDue() const;

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeatsLeft;
        float delay;
        float elapsed = 0;
        bool removed = false;
    };
    std::vector<Timer> timers_;
    std::vector<Timer> added_;
    // Every node that leaves the running scene is paused, so this is large.
    std::unordered_set<const void*> paused_;
    bool updating_ = false;
};

}  // namespace gv
