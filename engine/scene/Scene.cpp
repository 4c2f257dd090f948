/*
 * Gives scenes and layers the director's window size and keeps each layer's touch registration in
 * step with its state. setTouchEnabled, onEnter and onExit all end in updateRegistration, which
 * adds or removes the handler only when the wanted state differs from registered_. Priority and
 * swallowing are stored at once and reach the dispatcher on registration, or straight away if the
 * layer is already registered.
 */
#include "scene/Scene.h"

#include "core/Director.h"
#include "scene/Renderer.h"

namespace gv {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
    return true;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
    return true;
}

Layer::~Layer() {
    if (registered_) Director::instance().touchDispatcher().removeHandler(this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (registered_) Director::instance().touchDispatcher().setPriority(this, priority);
}

// The dispatcher gets the swallow flag only through addHandler, so a registered layer is taken out
// and added again. registered_ must be cleared first, or updateRegistration would see no
// difference and return.
void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (registered_) {
        registered_ = false;
        Director::instance().touchDispatcher().removeHandler(this);
        updateRegistration();
    }
}

void Layer::updateRegistration() {
    bool want = touchEnabled_ && running_;
    if (want == registered_) return;
    auto& dispatcher = Director::instance().touchDispatcher();
    if (want)
        dispatcher.addHandler(this, touchPriority_, swallows_);
    else
        dispatcher.removeHandler(this);
    registered_ = want;
}

// The base call goes first because updateRegistration reads running_, which this class never sets
// itself.
void Layer::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void Layer::onExit() {
    Node::onExit();
    updateRegistration();
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::instance().winSize();
    return create(color, s.width, s.height);
}

bool LayerColor::init() {
    return init(Color4B{0, 0, 0, 0}, 0, 0);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    Layer::init();
    // Replaces the window size that Layer::init has just set.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& world, const Color4B& color) {
    const Size& s = contentSize_;
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                       world.apply({s.width, s.height})};
    Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    renderer.drawQuad(nullptr, corners, uv, color);
}

}  // namespace gv
