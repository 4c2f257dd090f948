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
        dir_ = std::filesystem::temp_directory_path() /
               ("gv_anim_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
    void writePicture(const std::string& name) {
        static const unsigned char kDot[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
            0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06,
            0x00, 0x00, 0x00, 0xb3, 0xcd, 0x7e, 0xf0, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
            0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xdf, 0xe0, 0xf0, 0x1f, 0x1f, 0x66, 0xa0,
            0xbd, 0x02, 0x00, 0xa5, 0x4e, 0x57, 0xc1, 0x25, 0xd9, 0x5e, 0x99, 0x00, 0x00,
            0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        writeFile(name, std::string(reinterpret_cast<const char*>(kDot), sizeof kDot));
    }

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
