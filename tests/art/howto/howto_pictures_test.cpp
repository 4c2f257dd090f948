// The how-to pictures the build takes: every page of the topics whose screens
// exist, in both language folders under the one name every language asks for,
// at the size the page frame holds, each language its own screenshot.
#include <gtest/gtest.h>

#include <string>

#include "support/TextFixture.h"

namespace gv::testing {
namespace {

TEST(HowtoPictures, EveryPageInBothLanguages) {
    const struct { int topic, pages; } topics[] = {{1, 5}, {4, 2}};
    const std::string resources = GV_TEST_RESOURCES;
    for (const auto& t : topics) {
        for (int page = 1; page <= t.pages; ++page) {
            const std::string name =
                "howto_img_" + std::to_string(t.topic) + "_" + std::to_string(page) + "_ja.png";
            SCOPED_TRACE(name);
            SurfacePtr ja = loadRgba(resources + "/ja.lproj/" + name);
            SurfacePtr en = loadRgba(resources + "/en.lproj/" + name);
            ASSERT_TRUE(ja && en);
            // 176 × 264 points at content scale 2.
            EXPECT_EQ(ja->w, 352);
            EXPECT_EQ(ja->h, 528);
            EXPECT_EQ(en->w, 352);
            EXPECT_EQ(en->h, 528);
            EXPECT_NE(std::string(static_cast<const char*>(ja->pixels),
                                  static_cast<std::size_t>(ja->pitch * ja->h)),
                      std::string(static_cast<const char*>(en->pixels),
                                  static_cast<std::size_t>(en->pitch * en->h)));
        }
    }
}

}  // namespace
}  // namespace gv::testing
