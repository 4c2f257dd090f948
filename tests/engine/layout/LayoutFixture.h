// The layout tests' fixture: a live director, a fresh default loader library
// and a temporary resource root holding one small picture, "dot.png"
// (8 × 4 pixels, so 4 × 2 points at content scale 2).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "io/FileUtils.h"
#include "layout/LayoutReader.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"

namespace gv::testing {

class LayoutFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = freshTempDir();
        writeFile("dot.png", tinyPng());
        FileUtils::instance().setResourceRoot(dir_.string());
        FileUtils::instance().setSearchPaths({});
        LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    Node* read(const std::string& json, Ref* owner = nullptr) {
        return reader_.readNodeGraphFromString(json, "Test.ccbi", owner);
    }
    // Makes `node` part of the running scene, so its actions advance.
    void show(Node* node) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        Director::instance().runWithScene(scene);
        frames(1);
    }

    std::filesystem::path dir_;
    std::unique_ptr<NodeLoaderLibrary> library_ = NodeLoaderLibrary::createDefault();
    LayoutReader reader_{*library_};
};

}  // namespace gv::testing
