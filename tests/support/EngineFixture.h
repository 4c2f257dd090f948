// A test fixture with a live director: an offscreen 640 × 960 surface, the
// 320 × 480 design area at content scale 2, and the build's resource tree.
#pragma once

#include <gtest/gtest.h>

#include "core/Director.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "io/FileUtils.h"
#include "platform/RenderSurface.h"
#include "scene/Texture.h"

namespace gv::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setLogEcho(false);
        clearLoggedLines();
        FileUtils::instance().reset();
        FileUtils::instance().setResourceRoot(GV_TEST_RESOURCES);
        FileUtils::instance().setSearchPaths({"hd"});
        auto& director = Director::instance();
        director.setSurface(OffscreenSurface::create(640, 960));
        director.setDesignResolution(320, 480);
        director.setContentScaleFactor(2);
    }
    void TearDown() override {
        Director::instance().reset();
        ReleasePool::instance().drain();
        // Cached textures belong to this test's renderer.
        TextureCache::instance().removeAllTextures();
        SpriteFrameCache::instance().removeAll();
    }
    // Runs n frames of 1/60 s.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) Director::instance().tick(1.f / 60);
    }
    bool logged(const std::string& fragment) const {
        for (const auto& line : loggedLines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace gv::testing
