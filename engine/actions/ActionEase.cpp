/*
 * Bends the progress of one interval action. ActionEase takes over the inner action's duration,
 * and its update() sends t through the subclass's ease() and on to the inner update(). Curves see
 * only t strictly between 0 and 1, so they need not be exact at the ends.
 */
#include "actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace gv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // about 10 % overshoot

}  // namespace

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return initWithDuration(inner->duration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Skipping the curve below 0 also keeps std::pow from returning NaN for a negative t with a
// fractional exponent.
void ActionEase::update(float t) {
    // The ends are pinned: rounding inside a curve must not leave the action
    // short of its end state.
    inner_->update(t <= 0 || t >= 1 ? t : ease(t));
}

bool ActionEaseWithParam::init(ActionInterval* inner, float param) {
    param_ = param;
    return ActionEase::init(inner);
}

float EaseIn::ease(float t) const {
    return std::pow(t, param_);
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1 / param_);
}

// With param_ 2, 0.25 gives 0.125 and 0.75 gives 0.875: the second half mirrors the first.
float EaseInOut::ease(float t) const {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, param_) : 1 - 0.5f * std::pow(2 - t, param_);
}

float EaseBackIn::ease(float t) const {
    return t * t * ((kBack + 1) * t - kBack);
}

float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

float EaseBackInOut::ease(float t) const {
    // Each half is scaled by 1/2, so a larger factor is needed to keep the overshoot near 10 %.
    constexpr float s = kBack * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

float EaseElasticOut::ease(float t) const {
    // param_ is the period in units of t; shifting by a quarter of it makes the sine -1 at t = 0,
    // so the curve starts from 0.
    const float s = param_ / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / param_) + 1;
}

float EaseElasticIn::ease(float t) const {
    const float s = param_ / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / param_);
}

float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kPi / 2);
}

float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float EaseExponentialIn::ease(float t) const {
    return std::pow(2.f, 10 * (t - 1));
}

float EaseExponentialOut::ease(float t) const {
    return 1 - std::pow(2.f, -10 * t);
}

// Four parabolas meeting at 1; the dips reach 0.75, 0.9375 and 0.984375, each a quarter as deep as
// the last.
float EaseBounceOut::ease(float t) const {
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

}  // namespace gv
