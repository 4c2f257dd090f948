// The director: the scene stack, the frame loop, the design resolution and
// the drawing surface. One per process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace gv {

class ActionManager;
class Node;
class RenderSurface;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionFade;

class Director {
public:
    static Director& instance();

    // --- surface and resolution -------------------------------------------
    // Takes the drawing surface (a window or an offscreen surface).
    void setSurface(std::unique_ptr<RenderSurface> surface);
    RenderSurface* surface() const { return surface_.get(); }
    Renderer* renderer() const { return renderer_.get(); }
    // Frame size in pixels (the surface's size).
    Size frameSize() const;
    // The whole design area is shown, scaled uniformly and letter-boxed.
    void setDesignResolution(float width, float height);
    // Design size in points; what screens lay out against.
    Size winSize() const { return designSize_; }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float contentScaleFactor() const { return contentScale_; }
    // World points (y up) → frame pixels (y down), and back.
    Affine worldToFrame() const;
    Vec2 frameToWorld(Vec2 pixel) const;
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool) {}  // no statistics overlay in this engine

    // --- scenes ---------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Replaces the running scene and drops every scene pushed under it, so
    // `scene` is the only one left.
    void replaceAllScenes(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const { return runningScene_.get(); }
    // The scene that becomes running at the end of this frame, if any.
    Scene* nextScene() const { return nextScene_.get(); }
    std::size_t sceneStackSize() const { return sceneStack_.size(); }
    // The screen layer of a scene that may be a transition: its incoming
    // scene's first child, or the scene's own first child.
    static Node* screenOf(Scene* scene);
    // Drawn above every scene; outlives scene changes (message boxes).
    Node* overlay();

    // --- frame loop -------------------------------------------------------------
    // One frame of game time: timers, actions, the scene switch, the release
    // pool. Does nothing while the loop is stopped.
    void tick(float dt);
    // Draws the running scene and the overlay into the surface and presents.
    void drawFrame();
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    std::uint64_t frameCount() const { return frames_; }

    // When the next frame has work to do, in seconds of game time after the
    // last tick: 0 while anything moves (an action, a per-frame update, a
    // scene change, a frame asked for), the time until the next timer is due
    // otherwise, infinity when nothing is pending or the loop is stopped. A
    // loop that waits that long or until input arrives, then ticks by the
    // time that passed and draws, shows everything a loop running every
    // frame would; a loop driven by the display skips the frames before it.
    double secondsUntilNextFrame() const;
    // Asks for one frame although nothing runs: input was handled, the host
    // answered, the surface was exposed. Cleared by drawFrame.
    void setNeedsFrame() { needsFrame_ = true; }

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actionManager_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }

    // Called by a transition when it has run its course: its incoming scene
    // takes its place.
    void finishTransition(TransitionFade* transition);

    // Drops every scene, timer, action and touch handler (tests, quit).
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();

    std::unique_ptr<RenderSurface> surface_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    Size designSize_{320, 480};
    float contentScale_ = 1;
    double animationInterval_ = 1.0 / 60;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Node> overlay_;
    bool sendCleanupToScene_ = false;
    bool animating_ = true;
    bool needsFrame_ = true;
    std::uint64_t frames_ = 0;
};

}  // namespace gv
