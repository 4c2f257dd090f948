// Actions that take time: a duration, elapsed time, and a progress
// t = elapsed / duration fed to update(t). The end state is applied exactly
// at t = 1, whatever frame times led there.
#pragma once

#include <cstdint>

#include "actions/FiniteTimeAction.h"
#include "core/Geometry.h"

namespace gv {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Adds dt (the first step included) and applies the clamped progress;
    // a zero duration reaches t = 1 in the first step.
    void step(float dt) override;
    bool isDone() const override;
    float elapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0;  // double: a second of 1/60 s frames adds up to 1
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return createAutoreleased<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float /*t*/) override {}
    DelayTime* clone() const override { return create(duration_); }
};

// Moves by `delta` from wherever the node is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta) {
        return createAutoreleased<MoveBy>(duration, delta);
    }
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }

protected:
    Vec2 delta_;
    Vec2 start_, end_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position) {
        return createAutoreleased<MoveTo>(duration, position);
    }
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(duration_, position_); }

private:
    Vec2 position_;
};

// `jumps` hops of `height` while travelling by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps) {
        return createAutoreleased<JumpBy>(duration, delta, height, jumps);
    }
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_, end_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps) {
        return createAutoreleased<JumpTo>(duration, position, height, jumps);
    }
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(duration_, position_, height_, jumps_); }

private:
    Vec2 position_;
};

// A cubic Bézier curve from the node's position through two control points.
struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// The points are relative to where the node is when the action starts.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config) {
        return createAutoreleased<BezierBy>(duration, config);
    }
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override { return create(duration_, config_); }

protected:
    BezierConfig config_;
    Vec2 p0_, p1_, p2_, p3_;  // absolute, fixed at the start
};

// The points are absolute, in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config) {
        return createAutoreleased<BezierTo>(duration, config);
    }
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override { return create(duration_, config_); }
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) {
        return createAutoreleased<ScaleTo>(duration, scale, scale);
    }
    static ScaleTo* create(float duration, float scaleX, float scaleY) {
        return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
    }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration_, toX_, toY_); }

protected:
    float toX_ = 1, toY_ = 1;  // ScaleBy: the factors
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the node's scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) {
        return createAutoreleased<ScaleBy>(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY) {
        return createAutoreleased<ScaleBy>(duration, factorX, factorY);
    }
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(duration_, toX_, toY_); }
};

// Turns the shorter way round to `degrees` (clockwise positive) and ends
// exactly there.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) {
        return createAutoreleased<RotateTo>(duration, degrees);
    }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration_, to_); }

private:
    float to_ = 0, from_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) {
        return createAutoreleased<RotateBy>(duration, degrees);
    }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, delta_); }

private:
    float delta_ = 0, from_ = 0, to_ = 0;
};

// Opacity from the node's value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity) {
        return createAutoreleased<FadeTo>(duration, opacity);
    }
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, to_); }

protected:
    std::uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return createAutoreleased<FadeIn>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override { return create(duration_); }
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return createAutoreleased<FadeOut>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override { return create(duration_); }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color) {
        return createAutoreleased<TintTo>(duration, color);
    }
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(duration_, to_); }

private:
    Color3B to_, from_;
};

// Adds signed amounts to each channel of the node's colour at the start;
// the result is held within 0 … 255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int dr, int dg, int db) {
        return createAutoreleased<TintBy>(duration, dr, dg, db);
    }
    bool init(float duration, int dr, int dg, int db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override { return create(duration_, dr_, dg_, db_); }

private:
    int dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// `times` blinks: each hidden for the first half and shown for the second.
// The node's visibility from the start is restored when the action stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times) {
        return createAutoreleased<Blink>(duration, times);
    }
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override { return create(duration_, times_); }

private:
    int times_ = 1;
    bool wasVisible_ = true;
};

}  // namespace gv
