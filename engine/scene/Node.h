// The scene graph's node: a transform, a colour and opacity, children drawn
// in z-order, actions and timers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace gv {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return createAutoreleased<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // --- hierarchy -------------------------------------------------------
    // Children with equal z keep the order in which they were added.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->tag()); }
    void addChild(Node* child) { addChild(child, child->zOrder(), child->tag()); }
    // cleanup stops the child's actions and timers (recursively).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Removes every child `leaves` says yes to, in one pass over the
    // children: a pile of thousands costs one look at each, not one search
    // per child removed.
    void removeChildrenIf(const std::function<bool(const Node*)>& leaves, bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;  // direct children only
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }

    // --- geometry ----------------------------------------------------------
    const Vec2& position() const { return position_; }
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Vec2& a);
    const Size& contentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    void setScale(float s) { setScaleX(s), setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx), setScaleY(sy); }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    // Layers and scenes place their origin, not their anchor, at position.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;
    // A touch at `world` can reach this node: it and every ancestor are
    // visible, and no ancestor that clips its children hides that point.
    bool isTouchableAt(Vec2 world) const;

    // --- colour and opacity -----------------------------------------------
    const Color3B& color() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    // When enabled, children's opacity (colour) is multiplied by this
    // node's displayed opacity (colour).
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    std::uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    // --- transforms ----------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect boundingBox() const;
    // The content rectangle in world space (axis-aligned bounds).
    Rect worldBoundingBox() const;

    // --- lifecycle -----------------------------------------------------------
    // onEnter: the node joined the running scene; onEnterTransitionDidFinish:
    // the scene's arrival transition ended; onExitTransitionDidStart: the
    // scene started leaving; onExit: the node left the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------
    // update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // A named timer: `callback` every `interval` seconds (0 = every frame).
    void schedule(const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat = ~0u, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses (resumes) this node's actions and timers, not its children's.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing -----------------------------------------------------------------
    // Draws this node and its children. `parentWorld` is the parent's
    // node-to-world transform; parentColor/parentOpacity are what cascades.
    virtual void visit(Renderer& renderer, const Affine& parentWorld, const Color3B& parentColor,
                       std::uint8_t parentOpacity);
    // Draws this node alone, with its world transform and displayed colour.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/, const Color4B& /*color*/) {}

    // Puts the children in drawing order (z, then order of addition); done
    // lazily before drawing, and by anyone who walks children in that order.
    void sortChildren();

protected:
    // Whether the children of this node show at `world`; a node that clips
    // its children (a scroll view) says no outside its rectangle.
    virtual bool showsChildrenAt(Vec2 /*world*/) const { return true; }

    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    bool visible_ = true;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool childrenSorted_ = true;
    unsigned arrival_ = 0;          // order of addition among siblings
    unsigned nextArrival_ = 0;      // counter handed to new children
    bool updateScheduled_ = false;  // update() is driven by a timer
};

}  // namespace gv
