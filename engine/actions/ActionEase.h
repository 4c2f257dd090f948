// Easing: wraps an interval action and reshapes its progress. Every curve
// runs from 0 at the start to 1 at the end, so easing changes the path, never
// the end state; some (back, elastic) overshoot on the way.
#pragma once

#include "actions/ActionInterval.h"

namespace gv {

// Gives interval actions interchangeable timing curves by holding the real action inside a wrapper
// that is an interval action itself. The wrapper inherits step() and isDone() from ActionInterval,
// so its own elapsed time decides when it ends. Concrete classes differ in ease(), and those that
// need a number reach it through ActionEaseWithParam. Copies are made from the inside out: the
// inner action is cloned first, then passed to the class's own create().
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Returns a borrowed pointer; the wrapper's reference is what keeps the inner action alive.
    ActionInterval* inner() const { return inner_; }

protected:
    // The eased progress for t in [0, 1].
    virtual float ease(float t) const = 0;

    // The reference is held as long as the wrapper lives. The clone() methods dereference it
    // without a check, so it must be set before a wrapper is copied.
    RefPtr<ActionInterval> inner_;
};

// Base of the curves with a parameter (rate, period).
class ActionEaseWithParam : public ActionEase {
public:
    // Hides the one-argument init() of ActionEase, so calling init() on a parameterised curve
    // without its number does not compile.
    bool init(ActionInterval* inner, float param);

protected:
    // What the number means depends on the subclass: a rate for EaseIn, a period for
    // EaseElasticOut. The clone() methods hand it back to create() unchanged.
    float param_ = 0;
};

// t^rate.
class EaseIn : public ActionEaseWithParam {
public:
    static EaseIn* create(ActionInterval* inner, float rate) {
        return createAutoreleased<EaseIn>(inner, rate);
    }
    // The inner action is cloned rather than shared because it holds per-run state such as start
    // values; two wrappers around one inner action would overwrite each other's.
    // ActionInterval::clone() returns an ActionInterval*, so the result fits create() without a
    // cast.
    EaseIn* clone() const override { return create(inner_->clone(), param_); }

protected:
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public ActionEaseWithParam {
public:
    static EaseOut* create(ActionInterval* inner, float rate) {
        return createAutoreleased<EaseOut>(inner, rate);
    }
    EaseOut* clone() const override { return create(inner_->clone(), param_); }

protected:
    float ease(float t) const override;
};

class EaseInOut : public ActionEaseWithParam {
public:
    static EaseInOut* create(ActionInterval* inner, float rate) {
        return createAutoreleased<EaseInOut>(inner, rate);
    }
    EaseInOut* clone() const override { return create(inner_->clone(), param_); }

protected:
    // Takes progress, not seconds, so the same curve fits a short action and a long one.
    float ease(float t) const override;
};

// Pulls back below 0 before setting off.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner) {
        return createAutoreleased<EaseBackIn>(inner);
    }
    // The class adds no fields, so the cloned inner action is all that a copy needs.
    EaseBackIn* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

// Overshoots past 1 and settles back: the pop-in of panels.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseBackOut>(inner);
    }
    EaseBackOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseBackInOut>(inner);
    }
    EaseBackInOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

// Springs out past the end and rings down; `period` sets the wobble.
class EaseElasticOut : public ActionEaseWithParam {
public:
    // The default period applies only when the caller leaves it out.
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f) {
        return createAutoreleased<EaseElasticOut>(inner, period);
    }
    // Passing param_ explicitly matters here: with the argument left out this would still compile,
    // but a copy of a curve with period 0.5 would fall back to 0.3.
    EaseElasticOut* clone() const override { return create(inner_->clone(), param_); }

protected:
    float ease(float t) const override;
};

class EaseElasticIn : public ActionEaseWithParam {
public:
    // This default is separate from the one in EaseElasticOut; changing one leaves the other as it
    // was.
    static EaseElasticIn* create(ActionInterval* inner, float period = 0.3f) {
        return createAutoreleased<EaseElasticIn>(inner, period);
    }
    EaseElasticIn* clone() const override { return create(inner_->clone(), param_); }

protected:
    float ease(float t) const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner) {
        return createAutoreleased<EaseSineIn>(inner);
    }
    EaseSineIn* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseSineOut>(inner);
    }
    EaseSineOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseSineInOut>(inner);
    }
    // The return type is narrowed to the concrete class, so code holding this type gets the same
    // type back, while a call through ActionInterval still reaches this override.
    EaseSineInOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* inner) {
        return createAutoreleased<EaseExponentialIn>(inner);
    }
    EaseExponentialIn* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseExponentialOut>(inner);
    }
    EaseExponentialOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

// Lands and bounces three times, each lower.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* inner) {
        return createAutoreleased<EaseBounceOut>(inner);
    }
    EaseBounceOut* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float t) const override;
};

}  // namespace gv
