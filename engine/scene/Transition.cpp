#include "scene/Transition.h"

#include <algorithm>

#include "core/Director.h"
#include "scene/Renderer.h"
#include "ui/TouchDispatcher.h"

namespace gv {

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene) return false;
    Scene::init();
    duration_ = std::max(0.f, duration);
    inScene_ = scene;
    color_ = color;
    // The scene on screen when the transition is made is the one it leaves.
    outScene_ = Director::instance().runningScene();
    if (!outScene_) outScene_ = Scene::create();
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // Neither screen takes a new touch while the fade runs.
    Director::instance().touchDispatcher().setDispatchEvents(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    schedule(
        "transition", [this](float dt) { step(dt); }, 0);
}

void TransitionFade::step(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        finished_ = true;
        unschedule("transition");
        Director::instance().finishTransition(this);
    }
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::instance().touchDispatcher().setDispatchEvents(true);
    // The director has made the incoming scene the running one: the old one
    // goes first, then the new one hears that its arrival is complete.
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
    if (cleanupOut_ && outScene_) outScene_->cleanup();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    outScene_ = nullptr;
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentWorld,
                           const Color3B& parentColor, std::uint8_t parentOpacity) {
    float t = duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f;
    bool firstHalf = t < 0.5f;
    Scene* shown = firstHalf ? outScene_.get() : inScene_.get();
    if (shown) shown->visit(renderer, parentWorld, parentColor, parentOpacity);
    float cover = firstHalf ? t * 2 : (1 - t) * 2;
    Size s = Director::instance().winSize();
    Vec2 corners[4] = {parentWorld.apply({0, 0}), parentWorld.apply({s.width, 0}),
                       parentWorld.apply({0, s.height}), parentWorld.apply({s.width, s.height})};
    Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    renderer.drawQuad(nullptr, corners, uv,
                      {color_.r, color_.g, color_.b, static_cast<std::uint8_t>(cover * 255)});
}

}  // namespace gv
