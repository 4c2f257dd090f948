// The animation tests' fixture: a live director with a running scene, and a
// temporary resource root whose "hd" folder takes the test's files. Pictures
// are copies of one 8 × 4-pixel PNG (4 × 2 points at content scale 2).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "anim/AnimationCache.h"
#include "anim/AnimationNode.h"
#include "io/FileUtils.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"
#include "ui/MessageBox.h"

namespace gv::testing {

// Keeps every section end it is told.
struct EndLog : AnimationListener {
    void onAnimationSectionEnd(AnimationNode* node, const std::string& section, int id) override {
        ends.push_back({section, id});
        if (then) then(node, section);
    }
    std::vector<std::pair<std::string, int>> ends;
    std::function<void(AnimationNode*, const std::string&)> then;
};

class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = freshTempDir();
        std::filesystem::create_directories(dir_ / "hd");
        FileUtils::instance().setResourceRoot(dir_.string());
        FileUtils::instance().setSearchPaths({"hd"});
        LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        message_box::dismissAll();
        AnimationCache::instance().unloadAll();
        scene_ = nullptr;
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // Writes `bytes` to hd/<name>, making folders on the way.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = dir_ / "hd" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void writePicture(const std::string& name) { writeFile(name, tinyPng()); }

    // A node of `file` in the running scene, so that its sections advance
    // with the frames.
    AnimationNode* show(const std::string& file, int id = 0, AnimationListener* listener = nullptr,
                        PictureResolver resolver = {}) {
        AnimationNode* node = AnimationNode::create(file, id, listener, std::move(resolver));
        scene_->addChild(node);
        return node;
    }

    std::filesystem::path dir_;
    RefPtr<Scene> scene_;
};

}  // namespace gv::testing
