// A running scene, a fresh store and the application object, with the
// game's classes registered: enough to read the bars and windows from their
// layout files and tap them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/HostBridge.h"
#include "app/Navigation.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/MessageBox.h"
#include "ui/TouchDispatcher.h"

namespace glintvale::testing {

class WindowFixture : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = gv::testing::freshTempDir();
        store().open((dir_ / "store.sqlite").string());
        app_ = GameApp::create();
        registerGameClasses();
        NativeCodeLauncher::setHostCall([this](const std::string& command, const std::string&) {
            commands_.push_back(command);
        });
        startScene();
    }
    void TearDown() override {
        NativeCodeLauncher::setHostCall({});
        gv::message_box::dismissAll();
        scene_ = nullptr;
        gv::Director::instance().reset();  // screens leave while the application still exists
        app_ = nullptr;
        store().close();
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void startScene() {
        scene_ = gv::Scene::create();
        gv::Director::instance().runWithScene(scene_);
        frames();
    }
    static gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }
    template <class T>
    T* read(const std::string& className) {
        return dynamic_cast<T*>(readSharedLayout(className + ".ccbi", nullptr));
    }
    // A screen read from its layout as navigation reads it, not yet shown.
    template <class T>
    gv::RefPtr<T> open(const std::string& className) {
        gv::RefPtr<T> screen(dynamic_cast<T*>(readScreen(className, nullptr)));
        EXPECT_TRUE(screen) << className;
        return screen;
    }
    // A tap at a point of the design area.
    static void tap(gv::Vec2 at) {
        auto& touches = gv::Director::instance().touchDispatcher();
        touches.touchBegan(1, at);
        touches.touchEnded(1, at);
    }
    static gv::Vec2 centreOf(const gv::Node* node) {
        return node->convertToWorldSpace(
            {node->contentSize().width * 0.5f, node->contentSize().height * 0.5f});
    }
    // The first node of that name at or under root (member names are node names).
    static gv::Node* find(gv::Node* root, const std::string& name) {
        if (root->name() == name) return root;
        for (const auto& child : root->children())
            if (gv::Node* found = find(child.get(), name)) return found;
        return nullptr;
    }
    bool sent(const std::string& command) const {
        return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
    }

    std::filesystem::path dir_;
    gv::RefPtr<GameApp> app_;
    gv::RefPtr<gv::Scene> scene_;
    std::vector<std::string> commands_;
};

}  // namespace glintvale::testing
