#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gv
