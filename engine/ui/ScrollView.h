// A vertically scrolling, clipped view onto a taller container. The finger
// drags the container; let go, it glides on and slows down; past either end
// it gives way at half the finger's pace and springs back when let go. Only
// what lies inside the view's rectangle is drawn or can be touched.
//
// The view is a layer taking touches at the layer priority; the touches that
// its own buttons and menus (which come first) swallow are watched as well, and
// taken from them once the finger moves far enough to be a drag, so a button
// in the list is never pressed by a drag that scrolls.
#pragma once

#include <vector>

#include "scene/Scene.h"

namespace gv {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The container moved (by the finger, by gliding, by a bounce or by code).
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
};

class ScrollView : public Layer {
public:
    // How far (points) a finger moves before a touch is a drag and not a tap.
    static constexpr float kDragDistance = 8;

    static ScrollView* create(const Size& viewSize) {
        return createAutoreleased<ScrollView>(viewSize);
    }
    bool init() override { return init(Size()); }
    bool init(const Size& viewSize);

    // The view's rectangle is its content size, from its origin (a layer's
    // position is its origin). A new size keeps the content's top in place.
    void setContentSize(const Size& size) override;
    const Size& viewSize() const { return contentSize_; }

    // What scrolls: add content to the container; its size is the content's.
    Node* container() const { return container_.get(); }
    // A new size keeps the same content at the top of the view, as far as the
    // new size lets it.
    void setContainerSize(const Size& size);

    // The container's y in the view. Its top is at the top of the view at the
    // minimum offset, its bottom at the bottom of the view at the maximum
    // (content shorter than the view stays at the top: both are the same).
    float contentOffset() const { return container_->position().y; }
    float minContentOffset() const;
    float maxContentOffset() const;
    // Moves there at once (kept within the two), stopping any glide.
    void setContentOffset(float offset);

    bool isDragging() const { return state_ == TouchState::Dragging; }
    // Gliding after a fling or springing back from past an end.
    bool isMoving() const { return moving_; }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }

    bool onTouchBegan(const Touch& touch) override;
    bool onDescendantTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentWorld, const Color3B& parentColor,
               std::uint8_t parentOpacity) override;

protected:
    bool showsChildrenAt(Vec2 world) const override;
    // A touch that may still be a tap: it began on a resting view, on nothing
    // that took it for itself, and has not moved the drag distance. It then
    // ends as a tap, or is cancelled (it became a drag, or the touch was lost).
    virtual void tapBegan(const Touch& /*touch*/) {}
    virtual void tapEnded(const Touch& /*touch*/) {}
    virtual void tapCancelled() {}
    // The container moved; subclasses follow it before the delegate is told.
    virtual void offsetChanged() {}

private:
    // Runs the per-frame update only while a finger holds the list or it glides.
    void followMotion();
    enum class TouchState {
        None,
        Pressing,  // ours, not yet a drag
        Watching,  // a button inside has it, not yet a drag
        Dragging,
    };
    struct Sample {
        double time;
        float offset;
    };

    bool containsTouch(const Touch& touch) const;
    // The touch starts: a moving view stops under the finger.
    void catchTouch(const Touch& touch, TouchState state);
    void startDragging(const Touch& touch);
    void drag(const Touch& touch);
    // The finger is gone: glide on at `velocity`, or spring back.
    void letGo(float velocity);
    float releaseVelocity() const;
    void step(float dt);
    void moveTo(float offset);

    RefPtr<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    TouchState state_ = TouchState::None;
    int touchId_ = 0;
    bool tapPossible_ = false;
    bool moving_ = false;
    float velocity_ = 0;           // points per second, along y
    double time_ = 0;              // game seconds, for the finger's speed
    std::vector<Sample> samples_;  // the finger's recent path
};

}  // namespace gv
