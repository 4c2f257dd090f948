/*
 * Carries out the one-step actions: the base class runs update() once and marks itself done, and
 * the subclasses change the target or call a function.
 */
#include "actions/ActionInstant.h"

#include "scene/Node.h"

namespace gv {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared on each start so that the same object can run again.
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1);
    done_ = true;
}

void Show::update(float /*t*/) {
    target_->setVisible(true);
}

void Hide::update(float /*t*/) {
    target_->setVisible(false);
}

void ToggleVisibility::update(float /*t*/) {
    target_->setVisible(!target_->isVisible());
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float /*t*/) {
    target_->setPosition(position_);
}

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFunc::update(float /*t*/) {
    // Calling an empty std::function throws, so an empty one does nothing.
    if (fn_) fn_();
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFuncN::update(float /*t*/) {
    if (fn_) fn_(target_);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float /*t*/) {
    // The manager's entry still holds the node while this runs.
    target_->removeFromParent(cleanup_);
}

}  // namespace gv
