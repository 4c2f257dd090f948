/*
 * Runs the game one frame at a time and swaps scenes between frames. The scene calls only edit the
 * stack and note a pending scene in nextScene_; tick makes the switch through setNextScene after
 * timers and actions have run. sendCleanupToScene_ carries the choice between leaving a scene for
 * good and merely covering it from the request to the switch. drawFrame is separate from tick and
 * does no drawing without a surface.
 */
#include "core/Director.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "actions/ActionManager.h"
#include "core/Scheduler.h"
#include "platform/RenderSurface.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "scene/Texture.h"
#include "scene/Transition.h"
#include "ui/TouchDispatcher.h"

namespace gv {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

void Director::setSurface(std::unique_ptr<RenderSurface> surface) {
    // The renderer is built on the surface's SDL renderer, so it has to go before the surface is
    // replaced.
    renderer_.reset();
    surface_ = std::move(surface);
    if (surface_) renderer_ = std::make_unique<Renderer>(surface_->sdlRenderer());
}

Size Director::frameSize() const {
    if (!surface_) return designSize_;
    return {static_cast<float>(surface_->pixelWidth()),
            static_cast<float>(surface_->pixelHeight())};
}

void Director::setDesignResolution(float width, float height) {
    designSize_ = {width, height};
}

Affine Director::worldToFrame() const {
    Size frame = frameSize();
    // The smaller ratio fits the whole design area. With a 320x480 design in a 640x1136 frame the
    // scale is min(2, 2.37) = 2, offX is 0 and offY is 88. World y 0 then lands on pixel row 1048
    // and y 480 on row 88. Both design sizes must be non-zero.
    float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    float offX = (frame.width - designSize_.width * scale) * 0.5f;
    float offY = (frame.height - designSize_.height * scale) * 0.5f;
    return {scale, 0, 0, -scale, offX, frame.height - offY};
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    return worldToFrame().inverted().apply(pixel);
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_ || !scene) return;
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!runningScene_ && sceneStack_.empty()) return runWithScene(scene);
    if (sceneStack_.empty())
        sceneStack_.push_back(scene);
    else
        sceneStack_.back() = scene;
    // setNextScene does not clean up the old scene when a transition arrives, so the transition is
    // told here that the old scene is leaving for good.
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) t->setCleansUpOutScene(true);
    sendCleanupToScene_ = true;
    nextScene_ = scene;
}

void Director::replaceAllScenes(Scene* scene) {
    if (!scene) return;
    // The covered scenes left the stage when they were covered; they go for
    // good now.
    while (sceneStack_.size() > 1) {
        // Taken from the bottom up, so the top entry is left for replaceScene to swap: with A, B
        // and C stacked, A and B go here and C is replaced.
        sceneStack_.front()->cleanup();
        sceneStack_.erase(sceneStack_.begin());
    }
    replaceScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The covered scene stays on the stack and may come back through popScene, so it must not be
    // cleaned up.
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) t->setCleansUpOutScene(false);
    sendCleanupToScene_ = false;
    sceneStack_.push_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (sceneStack_.size() <= 1) return;  // the last scene stays
    sceneStack_.pop_back();
    sendCleanupToScene_ = true;
    nextScene_ = sceneStack_.back();
}

void Director::finishTransition(TransitionFade* transition) {
    auto it = std::find_if(sceneStack_.begin(), sceneStack_.end(),
                           [transition](const RefPtr<Scene>& s) { return s.get() == transition; });
    if (it != sceneStack_.end()) *it = transition->inScene();
    // A scene change already pending wins over the incoming scene; only the stack entry is updated
    // then.
    if (runningScene_.get() == transition && !nextScene_) {
        sendCleanupToScene_ = true;  // the transition itself is done with
        nextScene_ = transition->inScene();
    }
}

Node* Director::screenOf(Scene* scene) {
    if (!scene) return nullptr;
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) scene = t->inScene();
    return scene->children().empty() ? nullptr : scene->children().front().get();
}

void Director::setNextScene() {
    // Emptying nextScene_ first means that a scene change requested from the exit or enter calls
    // below stays pending for the next tick.
    RefPtr<Scene> next = std::move(nextScene_);
    nextScene_ = nullptr;
    bool runningIsTransition = dynamic_cast<TransitionFade*>(runningScene_.get()) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionFade*>(next.get()) != nullptr;
    // A transition that arrives leaves the old scene running underneath until
    // it ends; otherwise the old scene leaves now.
    if (!nextIsTransition && runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        if (sendCleanupToScene_ || runningIsTransition) runningScene_->cleanup();
    }
    runningScene_ = next;
    if (!runningIsTransition && runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

Node* Director::overlay() {
    if (!overlay_) {
        overlay_ = new Node();
        overlay_->release();  // the RefPtr holds the only reference
        // The overlay belongs to no scene, so it is entered by hand; reset makes the matching
        // onExit call.
        overlay_->onEnter();
    }
    return overlay_.get();
}

void Director::tick(float dt) {
    if (!animating_) return;
    scheduler_->update(dt);
    actionManager_->update(dt);
    // Switching after timers and actions keeps a scene from being torn down in the middle of its
    // own callback. The pool is drained after that, so objects released during the switch go in
    // the same frame.
    if (nextScene_) setNextScene();
    ReleasePool::instance().drain();
    TextureCache::instance().endFrame();
    ++frames_;
}

double Director::secondsUntilNextFrame() const {
    if (!animating_) return std::numeric_limits<double>::infinity();
    if (needsFrame_ || nextScene_ || actionManager_->hasRunningActions()) return 0;
    return scheduler_->secondsUntilDue();
}

void Director::drawFrame() {
    // Cleared before drawing, so a frame asked for while drawing is kept, and before the renderer
    // check, so a headless loop does not stay at a wait of 0.
    needsFrame_ = false;
    if (!renderer_) return;
    SDL_Renderer* sdl = renderer_->sdl();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    renderer_->setWorldToPixels(worldToFrame());
    // Nothing is drawn outside the design area (the letter-box bars stay black).
    renderer_->pushClipRect({0, 0, designSize_.width, designSize_.height});
    if (runningScene_) runningScene_->visit(*renderer_, Affine(), Color3B{}, 255);
    if (overlay_) overlay_->visit(*renderer_, Affine(), Color3B{}, 255);
    renderer_->popClipRect();
    surface_->present();
}

void Director::reset() {
    for (auto& scene : sceneStack_)
        if (scene->isRunning()) scene->onExit();
    // The running scene may be missing from the stack, for example when a replacement is still
    // pending, so it is handled apart. The isRunning check spares it a second onExit when it is on
    // the stack.
    if (runningScene_ && runningScene_->isRunning()) runningScene_->onExit();
    for (auto& scene : sceneStack_) scene->cleanup();
    if (runningScene_) runningScene_->cleanup();
    sceneStack_.clear();
    runningScene_ = nullptr;
    nextScene_ = nullptr;
    if (overlay_) {
        overlay_->removeAllChildren();
        overlay_->onExit();
        overlay_ = nullptr;
    }
    scheduler_->clear();
    actionManager_->clear();
    touchDispatcher_->clear();
    // Drained after everything has let go, so objects put in the pool during the teardown are
    // released too. The surface, renderer and design size are kept.
    ReleasePool::instance().drain();
    animating_ = true;
    needsFrame_ = true;
    frames_ = 0;
}

}  // namespace gv
