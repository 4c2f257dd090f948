// Actions that take no time: they act once, in their first step.
#pragma once

#include <functional>

#include "actions/FiniteTimeAction.h"
#include "core/Geometry.h"

namespace gv {

// Applies a single change to a node, or makes a single callback, and then reports that it is done.
// startWithTarget() clears the done flag; step() ignores the frame time, calls the subclass's
// update() and sets the flag. Subclasses therefore add just their arguments and an update() that
// disregards its progress value. The ones that change the node use target_ unchecked, so
// startWithTarget() has to come before the first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    // Set after update() returns, so during a callback isDone() is still false.
    bool done_ = false;
};

class Show : public ActionInstant {
public:
    static Show* create() { return createAutoreleased<Show>(); }
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return createAutoreleased<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
};

// Acts on the state it finds, so a second step would flip the node back; stepping has to end once
// isDone() is true.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return createAutoreleased<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position) { return createAutoreleased<Place>(position); }
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(position_); }

private:
    Vec2 position_;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) {
        return createAutoreleased<CallFunc>(std::move(fn));
    }
    bool init(std::function<void()> fn);
    void update(float t) override;
    // Copies the function object: values it captured are duplicated, while captured pointers still
    // lead to the same objects.
    CallFunc* clone() const override { return create(fn_); }

private:
    std::function<void()> fn_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn) {
        return createAutoreleased<CallFuncN>(std::move(fn));
    }
    bool init(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override { return create(fn_); }

private:
    std::function<void(Node*)> fn_;
};

// Takes the target out of its parent; with cleanup its actions and timers
// stop too (this action included, which the manager handles safely).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) {
        return createAutoreleased<RemoveSelf>(cleanup);
    }
    bool init(bool cleanup);
    void update(float t) override;
    // Passes the flag on, so a copy of an action created with false does not fall back to the
    // default of true.
    RemoveSelf* clone() const override { return create(cleanup_); }

private:
    bool cleanup_ = true;
};

}  // namespace gv
