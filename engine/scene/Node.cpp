/*
 * Keeps the tree of nodes, passes lifecycle calls down it, works out transforms and colours, and
 * draws it. A parent owns its children through RefPtr, while a child points back with a plain
 * pointer that is cleared when it is removed or the parent dies. running_ decides whether a child
 * added or removed gets enter or exit calls, and whether new actions and timers start paused.
 * Actions and timers themselves live in the Director's managers, with the node as their target.
 * Adding or reordering only marks the children unsorted; sortChildren() puts them in order when
 * the node enters or is drawn.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/ActionManager.h"
#include "core/Director.h"
#include "core/Scheduler.h"

namespace gv {

namespace {
// Shares the key space of schedule(), so other timers of a node must not use this key.
constexpr const char* kUpdateKey = "__update";
}  // namespace

// A child that someone else still holds outlives this node. Clearing its parent_ avoids a dangling
// pointer and lets it be added elsewhere, since addChild refuses a child that has a parent.
Node::~Node() {
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is; remove it there first.
    if (!child || child->parent_) return;
    // Holds the child through the calls below, as its onEnter may remove it from this node again.
    RefPtr<Node> keep(child);
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    child->arrival_ = nextArrival_++;
    children_.push_back(keep);
    childrenSorted_ = false;
    // Under a running parent the child gets both enter calls at once. Otherwise it waits for this
    // node's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    RefPtr<Node> keep = *it;  // alive until the end of this call
    // Exit calls and cleanup come before parent_ is cleared, so the child's overrides can still
    // reach its parent.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Searched again because the calls above may have changed children_, which can invalidate the
    // first iterator.
    children_.erase(std::find_if(children_.begin(), children_.end(),
                                 [child](const RefPtr<Node>& c) { return c.get() == child; }));
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last reference, this node is destroyed before the call returns, so
    // the caller must not touch it afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is taken away first, so the children's callbacks see an empty parent, and a child
    // they add goes into the new list and stays.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeChildrenIf(const std::function<bool(const Node*)>& leaves, bool cleanup) {
    std::vector<RefPtr<Node>> leaving;
    // Compacts the list in place, keeping the order of those that stay, so childrenSorted_ remains
    // true if it was. With A, B, C, D and B and D leaving, C moves to slot 1 and the erase cuts
    // from slot 2.
    auto kept = children_.begin();
    for (auto& child : children_) {
        if (leaves(child.get()))
            leaving.push_back(std::move(child));
        else
            *kept++ = std::move(child);
    }
    children_.erase(kept, children_.end());
    // Callbacks run only once children_ is whole again, so they may change it.
    for (auto& child : leaving) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child last among equals even if z is unchanged: with A (0)
    // and B (1) at the same z, reordering A gives it 2, and it is drawn after B.
    child->arrival_ = nextArrival_++;
    childrenSorted_ = false;
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

// Returns the first match in the current list order, which sorting can change. Untagged children
// all carry kInvalidTag (-1), so asking for -1 finds the first of them.
Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(),
                     [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
                         if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
                         return a->arrival_ < b->arrival_;
                     });
    childrenSorted_ = true;
}

// This and the setters below only store: transforms are computed afresh on each request, so there
// is no cached matrix to invalidate.
void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchorPoint_ = a;
}
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Asks only the ancestors about clipping, not this node, and does not test whether the point lies
// inside this node; the caller has to do that.
bool Node::isTouchableAt(Vec2 world) const {
    if (!visible_) return false;
    for (const Node* p = parent_; p; p = p->parent_)
        if (!p->visible_ || !p->showsChildrenAt(world)) return false;
    return true;
}

std::uint8_t Node::displayedOpacity() const {
    unsigned o = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if ones above it do. Opacity
    // 128 under a cascading parent of 128 gives 128 * 128 / 255 = 64, rounded down.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        o = o * p->opacity_ / 255;
    return static_cast<std::uint8_t>(o);
}

Color3B Node::displayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255, g = g * p->color_.g / 255, b = b * p->color_.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

Affine Node::nodeToParentTransform() const {
    // Translate to position, rotate (clockwise), scale, then move the anchor
    // point to the origin.
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        // Negated because rotation_ is clockwise while the matrix turns counterclockwise: at 90
        // degrees cs is about 0 and sn is -1, so (1, 0) maps to (0, -1).
        float rad = -rotation_ * std::numbers::pi_v<float> / 180.f;
        cs = std::cos(rad), sn = std::sin(rad);
    }
    Vec2 anchorPts = ignoreAnchor_ ? Vec2()
                                   : Vec2(anchorPoint_.x * contentSize_.width,
                                          anchorPoint_.y * contentSize_.height);
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the anchor lands exactly on position_. With position (100, 50), size 40 × 20,
    // anchor (0.5, 0.5) and scale 2, anchorPts is (20, 10) and the translation is (60, 30); the
    // anchor then maps to 2 * 20 + 60 = 100 and 2 * 10 + 30 = 50.
    t.tx = position_.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = position_.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}
Rect Node::boundingBox() const {
    return boundsAfter(nodeToParentTransform(), {0, 0, contentSize_.width, contentSize_.height});
}
Rect Node::worldBoundingBox() const {
    return boundsAfter(nodeToWorldTransform(), {0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    // Set before the children enter: a child added by one of their callbacks is then entered by
    // addChild, and not twice, as the copy below lacks it. Overrides must call this base version,
    // or the node's timers and actions stay paused.
    running_ = true;
    resumeSchedulerAndActions();
    sortChildren();
    auto kids = children_;  // a child may change the list
    for (auto& c : kids) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    auto kids = children_;
    for (auto& c : kids) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    auto kids = children_;
    for (auto& c : kids) c->onExitTransitionDidStart();
}

void Node::onExit() {
    // Only pauses. A node removed without cleanup keeps its timers and actions, and onEnter
    // resumes them when it is added again.
    pauseSchedulerAndActions();
    running_ = false;
    auto kids = children_;
    for (auto& c : kids) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node outside the running scene starts paused and is resumed by onEnter.
    Director::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    Director::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}
std::size_t Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    // Interval 0 calls the virtual update() on every frame. The lambda holds a plain this, without
    // a reference to the node.
    schedule(
        kUpdateKey, [this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    auto& scheduler = Director::instance().scheduler();
    scheduler.schedule(this, key, std::move(callback), interval, repeat, delay);
    // Comes after the timer is added so that the pause covers it too; onEnter lifts it.
    if (!running_) scheduler.pauseTarget(this);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    // Repeat 0 means no further calls after the first; the default of schedule(), ~0u, keeps the
    // timer going.
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}
void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}
bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::pauseSchedulerAndActions() {
    Director::instance().scheduler().pauseTarget(this);
    Director::instance().actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::instance().scheduler().resumeTarget(this);
    Director::instance().actionManager().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const Affine& parentWorld, const Color3B& parentColor,
                 std::uint8_t parentOpacity) {
    // A hidden node skips its whole subtree, including children that are visible themselves.
    if (!visible_) return;
    Affine world = parentWorld * nodeToParentTransform();
    // Most parents pass white at full opacity on: nothing to mix then.
    const bool plainParent = parentColor == Color3B{} && parentOpacity == 255;
    // Products are divided by 255 and rounded down: red 200 under a parent's 128 gives 200 * 128 /
    // 255 = 100.
    Color4B shown = plainParent
                        ? Color4B{color_.r, color_.g, color_.b, opacity_}
                        : Color4B{static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                                  static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                                  static_cast<std::uint8_t>(color_.b * parentColor.b / 255),
                                  static_cast<std::uint8_t>(opacity_ * parentOpacity / 255)};
    // Without cascading, the children start again from white and full opacity, which also cuts off
    // whatever this node received from its own ancestors.
    Color3B passColor = cascadeColor_ ? Color3B{shown.r, shown.g, shown.b} : Color3B{};
    std::uint8_t passOpacity = cascadeOpacity_ ? shown.a : 255;
    // The split below needs sorted children, since the first loop stops at the first child whose z
    // is not negative.
    sortChildren();
    std::size_t i = 0;
    // Children with negative z go behind this node's own drawing, the rest in front: with z of -1,
    // 0 and 2, the order is -1, the node, 0, 2. The list is walked directly, not through a copy,
    // so drawing code must not add or remove children here.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, world, passColor, passOpacity);
    draw(renderer, world, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, passColor, passOpacity);
}

}  // namespace gv
