// Actions made of actions: one after another, side by side, and repeated.
// Children are started only when they are reached, so each one reads the
// node as the ones before it left it.
#pragma once

#include <initializer_list>
#include <vector>

#include "actions/ActionInterval.h"

namespace gv {

// Children one after another; the durations add up. A child that ends
// exactly where the sequence has got to finishes in that step, so an instant
// at the end of a move runs in the step that completes the move, and a long
// step can finish several children, in order. The sequence only moves
// forward: a child it has finished does not run again when eased time swings
// back.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createAutoreleased<Sequence>(std::vector<FiniteTimeAction*>(actions));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return createAutoreleased<Sequence>(actions);
    }
    static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }
    // Needs at least one child and no null ones.
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> children_;
    std::vector<float> ends_;  // running sum of the durations
    std::size_t current_ = 0;
    bool currentRunning_ = false;
};

// Children side by side, all started together; it lasts as long as the
// longest, and the shorter ones hold their end state (and are stopped) once
// they are through.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(actions));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) {
        return createAutoreleased<Spawn>(actions);
    }
    static Spawn* create(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }
    // Needs at least one child and no null ones.
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> children_;
    std::vector<bool> finished_;
};

// Runs `inner` `times` times (at least once); each round restarts it from
// the node's state at that moment.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* inner, unsigned times) {
        return createAutoreleased<Repeat>(inner, times);
    }
    bool init(FiniteTimeAction* inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override { return create(inner_->clone(), times_); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned roundsDone_ = 0;
    bool innerRunning_ = false;
};

// Runs `inner` again and again until removed. Time past the end of a round
// is carried into the next, so rounds do not drift against the clock.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner) {
        return createAutoreleased<RepeatForever>(inner);
    }
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override { return create(inner_->clone()); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace gv
