/*
 * Runs callbacks on game time: update() adds the frame's dt to the timers of running targets and
 * calls those that have come due. Timers live in timers_, but ones scheduled from inside a
 * callback wait in added_ until the pass ends, so the vector being walked does not grow. Removal
 * during a pass just marks the timer there, and update() erases the marked ones afterwards.
 */
#include "core/Scheduler.h"

#include <algorithm>
#include <limits>

namespace gv {

void Scheduler::schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay) {
    unschedule(target, key);
    Timer timer{target, key, std::move(callback), interval, repeat, delay};
    (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto* list : {&timers_, &added_})
        for (auto& t : *list)
            if (t.target == target && t.key == key) t.removed = true;
    // Erasing from timers_ while update() walks it by index would skip the timer that slides into
    // the freed slot, so during a pass the mark has to do.
    if (!updating_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase_if(added_, [](const Timer& t) { return t.removed; });
}

void Scheduler::unscheduleAll(const void* target) {
    for (auto* list : {&timers_, &added_})
        for (auto& t : *list)
            if (t.target == target) t.removed = true;
    if (!updating_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase_if(added_, [](const Timer& t) { return t.removed; });
    paused_.erase(target);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    for (const auto* list : {&timers_, &added_})
        for (const auto& t : *list)
            if (!t.removed && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::pauseTarget(const void* target) {
    paused_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    paused_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.contains(target);
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Index loop: callbacks may schedule (into added_) or unschedule (mark).
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].removed || isTargetPaused(timers_[i].target)) continue;
        Timer& t = timers_[i];
        t.elapsed += dt;
        float due = t.delay + t.interval;
        if (t.elapsed < due) continue;
        // The overshoot carries over: with interval 1 and elapsed 1.2 the callback gets 1.2 and
        // 0.2 stays for the next round. A long frame still makes one call per update.
        float passed = due > 0 ? t.elapsed : dt;
        t.elapsed = due > 0 ? t.elapsed - due : 0;
        t.delay = 0;
        // Counted before the call, so a timer on its last run already reads as unscheduled inside
        // its callback. A repeat of 2 goes 2, 1, 0: three calls.
        if (t.repeatsLeft == 0)
            t.removed = true;
        else if (t.repeatsLeft != kRepeatForever)
            --t.repeatsLeft;
        Callback callback = t.callback;  // the timer may be replaced inside
        callback(passed);
    }
    updating_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    for (auto& t : added_) timers_.push_back(std::move(t));
    added_.clear();
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto* list : {&timers_, &added_})
        for (const auto& t : *list) {
            if (t.removed || isTargetPaused(t.target)) continue;
            double left = static_cast<double>(t.delay) + t.interval - t.elapsed;
            soonest = std::min(soonest, std::max(0.0, left));
        }
    return soonest;
}

void Scheduler::clear() {
    timers_.clear();
    added_.clear();
    paused_.clear();
}

}  // namespace gv
