// A window fixture whose resources find the small story of tests/support/story
// first: story lists for idols 1, 2 and 3 and a few short chapters, so the
// story screens are tested on scripts of the test's own, whatever the game's
// chapters say.
//
//   idol 1: "0" open → "1" (level 3, 500 coins) → "ed"; "21" and "22" → "clear"
//           chapter "0": 0 greeting, 1 full-screen, 2 a choice (love 3 or 1),
//           3 branch 1 (zoom 1.5), 4 branch 2, 5 the join (extra, sound)
//   idol 2: "0" open → "1", whose "next" is "wait" (coming soon)
//   idol 3: "0" open → "9", which has no entry
#pragma once

#include <filesystem>
#include <string>

#include "io/FileUtils.h"
#include "support/WindowFixture.h"

namespace glintvale::testing {

class StoryFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        auto& files = gv::FileUtils::instance();
        std::vector<std::string> paths{
            std::filesystem::relative(std::string(GV_TEST_SOURCE_DIR) + "/support/story",
                                      GV_TEST_RESOURCES)
                .string()};
        for (const auto& path : files.searchPaths()) paths.push_back(path);
        files.setSearchPaths(paths);
    }
};

}  // namespace glintvale::testing
