/*
 * Turns frame times into progress and progress into node properties. startWithTarget() records the
 * node's current value, and the moves, scales, turns, fades and tints then compute each frame from
 * that record, not from the last frame, so rounding does not build up. It also means that two
 * actions on the same property overwrite each other instead of adding up. Several absolute
 * variants reuse a relative one and replace its end point after the base class has started.
 */
#include "actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"

namespace gv {

namespace {

// Frame times rarely add up to a duration exactly in floating point; a
// microsecond short of the end counts as the end.
constexpr double kEndTolerance = 1e-6;

// std::lerp gives exactly `to` at t = 1, so end states are exact.
Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t channel(float value) {
    // Clamps before narrowing, since the cast alone would wrap: 300 would become 44 and -20 would
    // become 236, instead of 255 and 0. The long bounds match the result of lround, as std::clamp
    // needs one type.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// --- ActionInterval ---------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration is treated as zero.
    duration_ = std::max(0.f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Asking isDone() first avoids dividing by a zero duration and caps a late frame: 0.52 s into
    // a 0.5 s action gives 1, not 1.04.
    update(isDone() ? 1.f : static_cast<float>(elapsed_ / duration_));
}

bool ActionInterval::isDone() const {
    // With a zero duration this is true even before the first step. The manager steps before it
    // asks, so the end state is still applied.
    return elapsed_ + kEndTolerance >= duration_;
}

// --- moves --------------------------------------------------------------------

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    target_->setPosition(lerp(start_, end_, t));
}

bool MoveTo::init(float duration, const Vec2& position) {
    position_ = position;
    // The empty delta is a placeholder; the real destination is put in when the action starts.
    return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call, which sets end_ to the start position because the delta is zero.
    end_ = position_;
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one hop, because zero would keep the arc flat throughout.
    jumps_ = std::max(1, jumps);
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
}

void JumpBy::update(float t) {
    // Each hop is a parabola over its share of the time, zero at both ends.
    float hop = t * static_cast<float>(jumps_);
    float frac = hop - std::floor(hop);
    // The factor 4 makes the peak equal height_ at frac 0.5. With 2 jumps and height 50, t = 0.25
    // gives hop 0.5 and arc 50; t = 1 gives hop 2, frac 0 and arc 0, so the node lands exactly on
    // end_.
    float arc = height_ * 4 * frac * (1 - frac);
    Vec2 p = lerp(start_, end_, t);
    target_->setPosition(p.x, p.y + arc);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    position_ = position;
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    end_ = position_;
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    p0_ = target->position();
    // Both control points and the end are offsets from the start position, not from one another.
    p1_ = p0_ + config_.controlPoint1;
    p2_ = p0_ + config_.controlPoint2;
    p3_ = p0_ + config_.endPosition;
}

void BezierBy::update(float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 1
    // only d is left, so the curve ends on p3_.
    float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    target_->setPosition(p0_ * a + p1_ * b + p2_ * c + p3_ * d);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Overwrites the offset points from the base call; p0_ remains the node's own position.
    p1_ = config_.controlPoint1;
    p2_ = config_.controlPoint2;
    p3_ = config_.endPosition;
}

// --- scale and rotation ---------------------------------------------------------

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    toX_ = scaleX;
    toY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // Kept apart from toX_ so that ScaleBy can change the end while toX_ still holds the factor
    // for clone() and later starts.
    endX_ = toX_;
    endY_ = toY_;
}

void ScaleTo::update(float t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // A start scale of 2 with factor 1.5 ends at 3.
    endX_ = startX_ * toX_;
    endY_ = startY_ * toY_;
}

bool RotateTo::init(float duration, float degrees) {
    to_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the angle equal to the node's (mod 360) that lies within
    // half a turn of the destination.
    float diff = std::remainder(to_ - target->rotation(), 360.f);
    // From 350 to 10 the remainder of -340 is 20, so from_ becomes -10 and the node turns 20
    // degrees forward through 0 instead of 340 back.
    from_ = to_ - diff;
}

void RotateTo::update(float t) {
    target_->setRotation(std::lerp(from_, to_, t));
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->rotation();
    // Not reduced to one turn, so a delta of 720 spins the node twice.
    to_ = from_ + delta_;
}

void RotateBy::update(float t) {
    target_->setRotation(std::lerp(from_, to_, t));
}

// --- opacity and colour -----------------------------------------------------------

bool FadeTo::init(float duration, std::uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(channel(std::lerp(float(from_), float(to_), t)));
}

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float t) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return channel(std::lerp(float(a), float(b), t));
    };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

bool TintBy::init(float duration, int dr, int dg, int db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintBy::update(float t) {
    // Works from the starting colour and clamps the result, so a tint may not be reversible: 250
    // plus 20 ends at 255, and a following -20 ends at 235.
    auto add = [t](std::uint8_t a, int d) { return channel(float(a) + float(d) * t); };
    target_->setColor({add(from_.r, dr_), add(from_.g, dg_), add(from_.b, db_)});
}

// --- blink -------------------------------------------------------------------

bool Blink::init(float duration, int times) {
    times_ = std::max(1, times);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read before the first update() overwrites it; stop() needs it.
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // The manager also calls stop() on actions removed early, so a blink cut short does not leave
    // the node hidden.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    float phase = t * static_cast<float>(times_);
    // With 2 blinks, t = 0.3 gives phase 0.6 and the node is shown. At t = 1 the fraction is 0 and
    // the node is hidden, so the final visibility comes from stop().
    target_->setVisible(phase - std::floor(phase) > 0.5f);
}

}  // namespace gv
