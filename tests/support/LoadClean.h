// Loads a generated animation from the build's resource tree the way the game
// does, and checks that it read without a fault and shows every picture.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "anim/AnimationCache.h"
#include "core/Log.h"

namespace gv::testing {

inline AnimationData* loadClean(const std::string& path, const PictureResolver& resolver = {}) {
    clearLoggedLines();
    AnimationData* data = AnimationCache::instance().load(path, resolver);
    EXPECT_TRUE(data) << path;
    if (!data) return nullptr;
    for (const std::string& line : loggedLines()) ADD_FAILURE() << path << ": " << line;
    for (const AnimationPicture& picture : data->pictures())
        EXPECT_TRUE(picture.texture) << path << " shows nothing for " << picture.name;
    return data;
}

}  // namespace gv::testing
