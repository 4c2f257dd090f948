/*
 * Checks the menu bar as addTo builds it on a fixture screen: its offset for the design height,
 * the button each section number disables, and that a section whose layout cannot be found leaves
 * the running scene and the button as they were.
 */
#include <gtest/gtest.h>

#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "io/FileUtils.h"
#include "support/BarsFixture.h"

namespace glintvale {
namespace {

using BarsTest = testing::BarsFixture;

TEST_F(BarsTest, TheMenuBarMeetsTheBottomEdgeOfTallerPhones) {
    gv::Director::instance().setDesignResolution(360, 568);
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position(), gv::Vec2(0, -44));
}

TEST_F(BarsTest, TheMenuBarMarksItsSectionByDisablingIt) {
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position(), gv::Vec2(0, 0));
    const char* buttons[] = {"btnLive", "btnGoods", "btnStory", "btnShop", "btnSetting"};
    // Sections 1 to 5 disable the button at that place in the list, so 3 disables btnStory; 0 and
    // 7 match none and leave all five enabled. One bar takes every call, so each must also enable
    // the button the last one disabled.
    for (int section : {0, 1, 2, 3, 4, 5, 7}) {
        bar->enableButtonFunction(section);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(find<gv::MenuItem>(bar, buttons[i])->isEnabled(), i + 1 != section)
                << "section " << section << ", " << buttons[i];
    }
}

TEST_F(BarsTest, ASectionWhoseScreenIsMissingKeepsItsButton) {
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(bar, nullptr);
    gv::FileUtils::instance().setSearchPaths({});  // no screen's layout can be found now
    auto* story = find<gv::MenuItem>(bar, "btnStory");
    bar->btnStoryCallback(story);
    EXPECT_TRUE(story->isEnabled());
    EXPECT_TRUE(logged("CB_StoryTopScene"));
    EXPECT_EQ(gv::Director::instance().runningScene(), screen_->parent());
}

}  // namespace
}  // namespace glintvale
