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

#include "core/Director.h"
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
    // The screen shown now, once any fade to it is over.
    template <class T>
    static T* shown() {
        return dynamic_cast<T*>(gv::Director::screenOf(gv::Director::instance().runningScene()));
    }
    // Shows a screen as the menu bar or a screen's button does, and lets it settle.
    template <class T>
    T* show(const std::string& className) {
        showScreen(className, ScreenMove::Replace, 0, {}, nullptr, false);
        frames(3);
        return shown<T>();
    }
    // The first child of that class: a bar or a window the screen added.
    template <class T>
    static T* childOf(gv::Node* screen) {
        for (const auto& child : screen->children())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }
    template <class T>
    static T* member(gv::Node* screen, const std::string& name) {
        return dynamic_cast<T*>(find(screen, name));
    }
};

}  // namespace glintvale::testing
