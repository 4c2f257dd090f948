// A scene change through a colour: the outgoing scene fades to the colour in
// the first half, the incoming one fades in from it in the second half.
#pragma once

#include "scene/Scene.h"

namespace gv {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = {0, 0, 0}) {
        return createAutoreleased<TransitionFade>(duration, scene, color);
    }
    bool init() override { return false; }
    bool init(float duration, Scene* scene, const Color3B& color);

    Scene* inScene() const { return inScene_.get(); }
    Scene* outScene() const { return outScene_.get(); }
    float duration() const { return duration_; }
    // Whether the outgoing scene is cleaned up when the transition ends
    // (true for a replace, false for a push); set by the director.
    void setCleansUpOutScene(bool cleanup) { cleanupOut_ = cleanup; }
    bool cleansUpOutScene() const { return cleanupOut_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentWorld, const Color3B& parentColor,
               std::uint8_t parentOpacity) override;

private:
    void step(float dt);
    RefPtr<Scene> inScene_, outScene_;
    float duration_ = 0, elapsed_ = 0;
    Color3B color_;
    bool cleanupOut_ = true;
    bool finished_ = false;
};

}  // namespace gv
