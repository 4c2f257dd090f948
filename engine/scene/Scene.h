// Scenes (roots of what the director shows), layers (full-screen nodes that
// can take touches) and colour layers.
#pragma once

#include "scene/Node.h"
#include "ui/TouchDispatcher.h"

namespace gv {

class Scene : public Node {
public:
    static Scene* create() { return createAutoreleased<Scene>(); }
    bool init() override;
};

class Layer : public Node, public TouchHandler {
public:
    static Layer* create() { return createAutoreleased<Layer>(); }
    bool init() override;
    ~Layer() override;

    // While enabled and running, the layer takes touches at its priority.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const Touch&) override { return false; }
    Node* touchNode() override { return this; }

    // The platform back key; ignored unless a layer overrides it.
    virtual void keyBackClicked() {}

private:
    void updateRegistration();
    bool touchEnabled_ = false;
    bool registered_ = false;
    int touchPriority_ = touch_priority::kLayer;
    bool swallows_ = true;
};

// A layer filled with one colour (opacity from the colour's alpha).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color, float width, float height) {
        return createAutoreleased<LayerColor>(color, width, height);
    }
    static LayerColor* create(const Color4B& color);  // the size of the design area
    bool init() override;
    bool init(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const Affine& world, const Color4B& color) override;
};

}  // namespace gv
