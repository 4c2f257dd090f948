#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "scene/Renderer.h"

namespace gv {

namespace {
// Past an end the container follows the finger at this fraction of its pace,
// and at most half the view's height.
constexpr float kGiveWay = 0.5f;
// Gliding loses speed with this time constant (seconds): a fling at 2,000
// points a second glides about 700 points and rests after about two seconds.
constexpr float kGlideTime = 0.35f;
// Below this speed (points a second) a glide is over.
constexpr float kRestSpeed = 10;
// Past an end a critically damped spring of this angular frequency (per
// second) brings the container back, without swinging through.
constexpr float kSpring = 14;
// A flick is measured over the finger's last tenth of a second; a finger
// that rested that long before lifting throws nothing.
constexpr double kFlickWindow = 0.1;
constexpr float kMaxSpeed = 5000;
// Gliding and springing advance in steps of at most this (seconds), so a
// long frame lands where a run of short ones would.
constexpr float kMaxStep = 1.f / 120;
}  // namespace

bool ScrollView::init(const Size& viewSize) {
    Layer::init();
    container_ = Node::create();
    addChild(container_);
    setContentSize(viewSize);  // the empty container at the top of the view
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) return Layer::setContentSize(size);  // while Layer::init runs
    const float fromTop = container_->contentSize().height + contentOffset() - viewSize().height;
    Layer::setContentSize(size);
    moveTo(std::clamp(fromTop + size.height - container_->contentSize().height, minContentOffset(),
                      maxContentOffset()));
}

void ScrollView::setContainerSize(const Size& size) {
    const float fromTop = container_->contentSize().height + contentOffset() - viewSize().height;
    container_->setContentSize(size);
    moveTo(std::clamp(fromTop + viewSize().height - size.height, minContentOffset(),
                      maxContentOffset()));
}

float ScrollView::minContentOffset() const {
    return viewSize().height - container_->contentSize().height;
}

float ScrollView::maxContentOffset() const {
    return std::max(minContentOffset(), 0.f);
}

void ScrollView::setContentOffset(float offset) {
    moving_ = false;
    velocity_ = 0;
    moveTo(std::clamp(offset, minContentOffset(), maxContentOffset()));
}

void ScrollView::moveTo(float offset) {
    if (offset == contentOffset()) return;
    container_->setPosition(0, offset);
    offsetChanged();
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

// --- touches -------------------------------------------------------------------

bool ScrollView::containsTouch(const Touch& touch) const {
    const Size& s = viewSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(touch.location));
}

bool ScrollView::showsChildrenAt(Vec2 world) const {
    const Size& s = viewSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsTouch(touch)) return false;
    if (state_ != TouchState::None) return true;  // a second finger: taken, and ignored
    catchTouch(touch, TouchState::Pressing);
    if (tapPossible_) tapBegan(touch);
    return true;
}

bool ScrollView::onDescendantTouchBegan(const Touch& touch) {
    if (state_ != TouchState::None || !containsTouch(touch)) return false;
    catchTouch(touch, TouchState::Watching);
    return true;
}

void ScrollView::catchTouch(const Touch& touch, TouchState state) {
    // A touch that stops a moving list only stops it.
    tapPossible_ = state == TouchState::Pressing && !moving_;
    moving_ = false;
    velocity_ = 0;
    state_ = state;
    touchId_ = touch.id;
    followMotion();
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (state_ == TouchState::None || touch.id != touchId_) return;
    if (state_ == TouchState::Dragging)
        drag(touch);
    else if ((touch.location - touch.startLocation).length() >= kDragDistance)
        startDragging(touch);
}

void ScrollView::startDragging(const Touch& touch) {
    RefPtr<ScrollView> keep(this);  // what is told may drop the list
    if (state_ == TouchState::Watching)
        Director::instance().touchDispatcher().takeOver(touch.id, this);
    state_ = TouchState::Dragging;
    samples_.assign(1, {time_, contentOffset()});
    if (std::exchange(tapPossible_, false)) tapCancelled();
}

void ScrollView::drag(const Touch& touch) {
    const float dy =
        convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    const float lo = minContentOffset(), hi = maxContentOffset();
    float offset = contentOffset() + dy;
    if (offset < lo || offset > hi) offset = contentOffset() + dy * kGiveWay;
    const float slack = viewSize().height * 0.5f;
    moveTo(std::clamp(offset, lo - slack, hi + slack));
    samples_.push_back({time_, contentOffset()});
    // Keep one sample at or before the flick window's start, and what follows.
    while (samples_.size() > 1 && samples_[1].time <= time_ - kFlickWindow)
        samples_.erase(samples_.begin());
}

float ScrollView::releaseVelocity() const {
    auto from = std::find_if(samples_.rbegin(), samples_.rend(),
                             [this](const Sample& s) { return s.time <= time_ - kFlickWindow; });
    const Sample& start = from == samples_.rend() ? samples_.front() : *from;
    const double span = time_ - start.time;
    if (span <= 0) return 0;
    const float speed = static_cast<float>((contentOffset() - start.offset) / span);
    return std::clamp(speed, -kMaxSpeed, kMaxSpeed);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (state_ == TouchState::None || touch.id != touchId_) return;
    RefPtr<ScrollView> keep(this);
    const bool dragged = std::exchange(state_, TouchState::None) == TouchState::Dragging;
    letGo(dragged ? releaseVelocity() : 0);
    if (std::exchange(tapPossible_, false)) tapEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (state_ == TouchState::None || touch.id != touchId_) return;
    RefPtr<ScrollView> keep(this);
    state_ = TouchState::None;
    letGo(0);
    if (std::exchange(tapPossible_, false)) tapCancelled();
}

void ScrollView::letGo(float velocity) {
    samples_.clear();
    velocity_ = velocity;
    const float offset = contentOffset();
    moving_ = velocity != 0 || offset < minContentOffset() || offset > maxContentOffset();
    followMotion();
}

// --- motion --------------------------------------------------------------------

void ScrollView::onEnter() {
    Layer::onEnter();
    followMotion();
}

// A list at rest asks for no frames, so the loop may sleep.
void ScrollView::followMotion() {
    if (isRunning() && (moving_ || state_ != TouchState::None))
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void ScrollView::onExit() {
    // A touch in progress is forgotten; a glide goes on when the view is back.
    if (state_ != TouchState::None) onTouchCancelled(Touch{touchId_, {}, {}, {}});
    unscheduleUpdate();
    Layer::onExit();
}

void ScrollView::update(float dt) {
    time_ += dt;
    if (moving_ && state_ == TouchState::None) step(dt);
    if (!moving_ && state_ == TouchState::None) unscheduleUpdate();
}

void ScrollView::step(float dt) {
    const float lo = minContentOffset(), hi = maxContentOffset();
    float offset = contentOffset(), v = velocity_;
    for (float left = dt; left > 0; left -= kMaxStep) {
        const float h = std::min(left, kMaxStep);
        const float bound = std::clamp(offset, lo, hi);
        const float past = offset - bound;
        if (past == 0) {
            // Gliding: the exact path of a speed that decays exponentially.
            const float decay = std::exp(-h / kGlideTime);
            offset += v * kGlideTime * (1 - decay);
            v *= decay;
            if (std::abs(v) < kRestSpeed && offset >= lo && offset <= hi) v = 0;
        } else {
            v += (-kSpring * kSpring * past - 2 * kSpring * v) * h;
            offset += v * h;
            if (std::abs(offset - bound) < 0.5f && std::abs(v) < kRestSpeed) {
                offset = bound;
                v = 0;
            }
        }
    }
    velocity_ = v;
    moving_ = v != 0 || offset < lo || offset > hi;
    moveTo(offset);
}

// --- drawing -------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld, const Color3B& parentColor,
                       std::uint8_t parentOpacity) {
    if (!isVisible()) return;
    const Affine world = parentWorld * nodeToParentTransform();
    renderer.pushClipRect(boundsAfter(world, {0, 0, viewSize().width, viewSize().height}));
    Layer::visit(renderer, parentWorld, parentColor, parentOpacity);
    renderer.popClipRect();
}

}  // namespace gv
