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

namespace gv::testing {

// A test passes JSON to read() for a node graph and, if it needs time to pass, hands the node to
// show(). Files it adds with writeFile() land beside the picture and vanish with the folder in
// TearDown.
class LayoutFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("gv_layout_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Has to come before writeFile(), since opening a stream creates a file but no folder.
        std::filesystem::create_directories(dir_);
        static const unsigned char kDot[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
            0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06,
            0x00, 0x00, 0x00, 0xb3, 0xcd, 0x7e, 0xf0, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
            0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xdf, 0xe0, 0xf0, 0x1f, 0x1f, 0x66, 0xa0,
            0xbd, 0x02, 0x00, 0xa5, 0x4e, 0x57, 0xc1, 0x25, 0xd9, 0x5e, 0x99, 0x00, 0x00,
            0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The length is given because the picture contains zero bytes, at which a plain C string
        // would end.
        writeFile("dot.png", std::string(reinterpret_cast<const char*>(kDot), sizeof kDot));
        FileUtils::instance().setResourceRoot(dir_.string());
        FileUtils::instance().setSearchPaths({});
        LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // `name` may only lead into a folder that exists; otherwise the stream fails to open and
    // nothing is written, without an error.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // The file name is only a label for the text; no such file is written here.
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
    // Must stay above reader_, whose initialiser dereferences it; this order also destroys the
    // reader first.
    std::unique_ptr<NodeLoaderLibrary> library_ = NodeLoaderLibrary::createDefault();
    LayoutReader reader_{*library_};
};

}  // namespace gv::testing
