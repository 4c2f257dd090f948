// A running scene with one empty screen, a fresh store, the English texts and
// the application object: enough to add the header or the menu bar to the
// screen and read what they show.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "io/KeyValueStore.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace glintvale::testing {

class BarsFixture : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = gv::testing::freshTempDir();
        store().open((dir_ / "store.sqlite").string());
        gv::LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::English);
        app_ = GameApp::create();
        screen_ = gv::Layer::create();
        auto* scene = gv::Scene::create();
        scene->addChild(screen_.get());
        gv::Director::instance().runWithScene(scene);
        frames();
    }
    void TearDown() override {
        screen_ = nullptr;
        app_ = nullptr;
        store().close();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }
    template <class T>
    T* find(gv::Node* node, const std::string& name) {
        if (node->name() == name) return dynamic_cast<T*>(node);
        for (const auto& c : node->children())
            if (T* found = find<T>(c.get(), name)) return found;
        return nullptr;
    }

    std::filesystem::path dir_;
    gv::RefPtr<GameApp> app_;
    gv::RefPtr<gv::Layer> screen_;
};

}  // namespace glintvale::testing
