// A running scene to put touchable things in, and taps in design points.
#pragma once

#include "core/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/TouchDispatcher.h"

namespace gv::testing {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        frames();
    }
    static TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }
    static void tap(Vec2 at, int id = 1) {
        touches().touchBegan(id, at);
        touches().touchEnded(id, at);
    }
    // A picture-less sprite of a given size: enough for touch tests.
    static Sprite* blank(float w, float h) {
        Sprite* s = Sprite::create();
        s->setTextureRect(Rect(0, 0, w, h));
        return s;
    }

    RefPtr<Scene> scene;
};

// A full-screen layer at the layer priority: sees whatever the buttons let by.
class Backdrop : public Layer {
public:
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

}  // namespace gv::testing
