#include <gtest/gtest.h>

#include <filesystem>

#include "scene/Sprite.h"
#include "scene/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"

namespace gv {
namespace {

using TextureCacheTest = testing::EngineFixture;

// A picture that is not there is logged the first time only; once its name
// is removed from the cache, the next attempt looks again and finds the file
// that has appeared meanwhile.
TEST_F(TextureCacheTest, AMissingPictureIsLoggedOnceUntilItsNameIsRemoved) {
    testing::TempDir dir;
    FileUtils::instance().setResourceRoot(dir.path());
    auto& cache = TextureCache::instance();

    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(cache.addImage("dot.png"), nullptr);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_EQ(loggedLines()[0], "picture not found: dot.png");

    dir.write("hd/dot.png", testing::tinyPng());
    EXPECT_EQ(cache.addImage("dot.png"), nullptr);  // still remembered as missing
    cache.removeTextureForKey("dot.png");
    Texture2D* texture = cache.addImage("dot.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelWidth(), 8);
    EXPECT_EQ(loggedLines().size(), 1u);
}

// A screen that empties the cache on arrival keeps what is still in use and
// what it asks for again in the same frame, without reading the file (it is
// gone by then); what nobody took is freed when the frame ends.
TEST_F(TextureCacheTest, LettingGoOfUnusedTexturesNeverLoadsOneTwice) {
    struct Case {
        const char* what;
        bool heldBySprite;
        bool askedInTheSameFrame;
        bool keptAfterTheFrame;
    };
    const Case cases[] = {
        {"in use by a sprite", true, false, true},
        {"asked for again by the screen being built", false, true, true},
        {"used by nobody", false, false, false},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        FileUtils::instance().setResourceRoot(dir.path());
        const std::string file = dir.write("hd/dot.png", testing::tinyPng());
        auto& cache = TextureCache::instance();
        Texture2D* first = cache.addImage("dot.png");
        ASSERT_NE(first, nullptr) << c.what;
        RefPtr<Sprite> holder = c.heldBySprite ? Sprite::createWithTexture(first) : nullptr;
        frames();  // the creation references are drained
        cache.removeUnusedTextures();
        std::filesystem::remove(file);
        if (c.askedInTheSameFrame) {
            EXPECT_EQ(cache.addImage("dot.png"), first) << c.what;
        }
        frames();
        Texture2D* again = cache.addImage("dot.png");
        EXPECT_EQ(again, c.keptAfterTheFrame ? first : nullptr)
            << c.what
            << (c.keptAfterTheFrame ? ": kept" : ": freed, so the missing file is looked for");
        holder = nullptr;
        cache.removeAllTextures();
        frames();
    }
}

// Emptying the cache while a texture is still referenced must not lead to a
// second copy of it: the next request finds the live one.
TEST_F(TextureCacheTest, ATextureStillReferencedIsFoundAfterTheCacheIsEmptied) {
    testing::TempDir dir;
    FileUtils::instance().setResourceRoot(dir.path());
    const std::string file = dir.write("hd/dot.png", testing::tinyPng());
    auto& cache = TextureCache::instance();
    RefPtr<Texture2D> held = cache.addImage("dot.png");
    cache.removeAllTextures();
    std::filesystem::remove(file);
    EXPECT_EQ(cache.addImage("dot.png"), held.get());
    EXPECT_EQ(cache.textureForKey("dot.png"), held.get());
}

}  // namespace
}  // namespace gv
