/*
 * Drives child actions from one parent clock. Sequence, Spawn and Repeat receive progress t in
 * update(), turn it into seconds or rounds and hand a child its own fraction; RepeatForever works
 * on dt in step() instead. The first three keep flags for running or finished children, so stop()
 * reaches just those still under way. An easing can push t outside 0..1, and the update loops
 * allow for that.
 */
#include "actions/ActionComposite.h"

#include <algorithm>

namespace gv {

namespace {

bool anyNull(const std::vector<FiniteTimeAction*>& actions) {
    return std::find(actions.begin(), actions.end(), nullptr) != actions.end();
}

// Goes through create() and init() again, so the copy has its own children and none of the
// original's progress.
template <class Composite>
Composite* cloneWithChildren(const std::vector<RefPtr<FiniteTimeAction>>& children) {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& child : children) copies.push_back(child->clone());
    return Composite::create(copies);
}

}  // namespace

// --- Sequence ------------------------------------------------------------------

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || anyNull(actions)) return false;
    float end = 0;
    for (FiniteTimeAction* action : actions) {
        children_.emplace_back(action);
        end += action->duration();
        // Durations 1, 0 and 2 give ends 1, 1 and 3; an instant has the same end as the child
        // before it.
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

Sequence* Sequence::clone() const {
    return cloneWithChildren<Sequence>(children_);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    children_[0]->startWithTarget(target);
    currentRunning_ = true;
}

void Sequence::stop() {
    // Once the last child has finished, current_ equals children_.size(); the flag is false then,
    // which keeps that index from being used.
    if (currentRunning_) children_[current_]->stop();
    currentRunning_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // t = 1 gives exactly ends_.back(), so every child is finished then.
    const float time = t * duration_;
    // With ends 1, 1 and 3 and time 1, one call finishes the first child, runs the instant and
    // starts the third at fraction 0.
    while (current_ < children_.size()) {
        FiniteTimeAction* child = children_[current_];
        if (!currentRunning_) {
            child->startWithTarget(target_);
            currentRunning_ = true;
        }
        const float start = current_ ? ends_[current_ - 1] : 0, end = ends_[current_];
        // The last child keeps taking eased time past its end, unless it is
        // an instant (which must act only once).
        const bool last = current_ + 1 == children_.size();
        if (time >= end && !(last && end > start)) {
            child->update(1);
            child->stop();
            currentRunning_ = false;
            ++current_;
            continue;
        }
        // A leading instant gets here when eased time is below zero; it waits, and the check
        // avoids dividing by zero.
        if (end > start) child->update((time - start) / (end - start));
        return;
    }
}

// --- Spawn ---------------------------------------------------------------------

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || anyNull(actions)) return false;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        children_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    finished_.assign(children_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    return cloneWithChildren<Spawn>(children_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& child : children_) child->startWithTarget(target);
    finished_.assign(children_.size(), false);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!finished_[i]) children_[i]->stop();
    // A second stop() or a late update() then leaves the children alone until the next start.
    finished_.assign(children_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float time = t * duration_;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* child = children_[i];
        // With durations 2 and 1 and t = 0.75, time is 1.5: the longer child gets 0.75, the
        // shorter gets 1 and is stopped.
        const float d = child->duration();
        // The longest children take eased time past the end; shorter ones and
        // instants finish once and hold.
        if (d > 0 && d == duration_) {
            child->update(time / d);
        } else if (time >= d) {
            child->update(1);
            child->stop();
            finished_[i] = true;
        } else if (d > 0) {
            child->update(time / d);
        }
    }
}

// --- Repeat ----------------------------------------------------------------------

bool Repeat::init(FiniteTimeAction* inner, unsigned times) {
    if (!inner) return false;
    inner_ = inner;
    times_ = std::max(1u, times);
    return initWithDuration(inner->duration() * static_cast<float>(times_));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // Progress in rounds; t = 1 gives exactly times_.
    const float rounds = t * static_cast<float>(times_);
    // Three rounds at t = 0.5 make 1.5: round one is finished and stopped, then round two starts
    // and gets 0.5.
    while (roundsDone_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const bool last = roundsDone_ + 1 == times_;
        const bool instant = inner_->duration() <= 0;
        // A last round with a duration is left running, so progress past 1 still reaches it;
        // stop() ends it.
        if (rounds >= static_cast<float>(roundsDone_ + 1) && !(last && !instant)) {
            inner_->update(1);
            inner_->stop();
            innerRunning_ = false;
            ++roundsDone_;
            continue;
        }
        if (!instant) inner_->update(rounds - static_cast<float>(roundsDone_));
        return;
    }
}

// --- RepeatForever -----------------------------------------------------------------

bool RepeatForever::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A long frame may finish several rounds; each new one gets what is left.
    while (inner_->isDone()) {
        // Read before the restart resets the progress: 1.25 seconds elapsed of a 1 second round
        // leaves 0.25.
        const float over = inner_->elapsed() - inner_->duration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // An inner action of zero length would be done again after every restart and keep this
        // loop going; it gets one round per step instead.
        if (over <= 0 || inner_->duration() <= 0) break;
        inner_->step(over);
    }
}

}  // namespace gv
