/*
 * Checks the title bar: where its buttons sit, how its title, colours, right button and attention
 * mark follow the set-up, and what the left button does when pressed. Each bar is read fresh from
 * its layout, added to the fixture's scene and then set up with initTitleFunction, mostly through
 * the bar() helper. Design resolution, search paths and stored flags are put in place before the
 * bar they are meant for is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/DesignResolution.h"
#include "io/FileUtils.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

class TitleBarTest : public testing::WindowFixture {
protected:
    // Modes by their numbers, as the cases list them.
    CB_GlobalTitleNode* bar(int left, int right) {
        // Each call adds one more bar and leaves the earlier ones in the scene, so look nodes up
        // through the returned pointer, not through the scene.
        auto* title = read<CB_GlobalTitleNode>("CB_GlobalTitleNode");
        EXPECT_NE(title, nullptr);
        scene_->addChild(title);
        title->initTitleFunction(static_cast<TitleLeftMode>(left),
                                 static_cast<TitleRightMode>(right), 7, "Title", {255, 255, 255},
                                 {236, 108, 32});
        return title;
    }
    static gv::ControlButton* story(CB_GlobalTitleNode* title) {
        return dynamic_cast<gv::ControlButton*>(find(title, "btnStory"));
    }
};

TEST_F(TitleBarTest, ButtonsSitAtThePhysicalEdgesOfAWideDesignArea) {
    const gv::Size design = designSizeForFrame(768, 1024);
    // The positions below hold only for a width of 360, so another width ends the test here.
    ASSERT_EQ(design.width, 360);
    gv::Director::instance().setDesignResolution(design.width, design.height);
    CB_GlobalTitleNode* title = bar(1, 0);
    // The edges are 360 apart and lie evenly round a layout 320 wide: 20 more on each side gives
    // -20 on the left and 340 on the right.
    EXPECT_FLOAT_EQ(find(title, "leftBtnNode")->position().x, -20);
    EXPECT_FLOAT_EQ(find(title, "rightBtnNode")->position().x, 340);
    EXPECT_FLOAT_EQ(title->haveNumText()->position().x, 330);
}

TEST_F(TitleBarTest, SetUpColoursTheBarAndTitleAndShowsTheStripesWhenAsked) {
    auto* title = read<CB_GlobalTitleNode>("CB_GlobalTitleNode");
    scene_->addChild(title);
    // Looked at before the set-up, so that the stripes seen afterwards can only come from the
    // colour pair passed to it.
    EXPECT_FALSE(find(title, "stripe1Sprite")->isVisible());
    EXPECT_FALSE(find(title, "btnLeft")->isVisible());
    title->initTitleFunction(TitleLeftMode::None, TitleRightMode::None, 0, "Goods", {77, 77, 77},
                             {252, 249, 235}, {{{192, 226, 223}, {174, 206, 202}}});
    EXPECT_EQ(dynamic_cast<gv::LabelBMFont*>(find(title, "titleText"))->string(), "Goods");
    EXPECT_EQ(find(title, "titleText")->color(), (gv::Color3B{77, 77, 77}));
    EXPECT_EQ(find(title, "barColor")->color(), (gv::Color3B{252, 249, 235}));
    EXPECT_TRUE(find(title, "stripe1Sprite")->isVisible());
    EXPECT_EQ(find(title, "stripe1Sprite")->color(), (gv::Color3B{192, 226, 223}));
    EXPECT_EQ(find(title, "stripe2Sprite")->color(), (gv::Color3B{174, 206, 202}));
    EXPECT_FALSE(find(title, "btnLeft")->isVisible());
    // A left mode with a picture would add a second child here, as LeftModesPickTheirPicture
    // expects.
    EXPECT_TRUE(find(title, "leftBtnNode")->children().size() == 1);  // only the button's menu
}

TEST_F(TitleBarTest, LongTitleShrinksToFitBetweenTheButtons) {
    // The short title of this first bar gives the scale a title has when it fits.
    auto* text = dynamic_cast<gv::LabelBMFont*>(find(bar(1, 4), "titleText"));
    const float normal = text->scale();
    auto* title = read<CB_GlobalTitleNode>("CB_GlobalTitleNode");
    scene_->addChild(title);
    title->initTitleFunction(TitleLeftMode::Home, TitleRightMode::StoneShop, 0,
                             "Sunny Palette's Costumes", {255, 255, 255}, {0, 0, 0});
    auto* longText = dynamic_cast<gv::LabelBMFont*>(find(title, "titleText"));
    EXPECT_LT(longText->scale(), normal);
    // contentSize is the width before scaling, so the product is the width on screen. A text 296
    // wide, for example, would have to end at a scale of 0.5 to fill the 148.
    EXPECT_NEAR(longText->contentSize().width * longText->scale(), 148, 0.5);
}

TEST_F(TitleBarTest, TitleBesideTheBackButtonAloneHasMoreRoom) {
    struct Case {
        TitleRightMode right;
        const char* text;
        // The first two cases share one text and differ only in the right mode: it fits the 200
        // beside the back button alone but not the 148 between two buttons. The third text is too
        // wide even for the 200.
        bool shrinks;
    } cases[] = {{TitleRightMode::None, "Premium Wallpapers", false},
                 {TitleRightMode::StoneShop, "Premium Wallpapers", true},
                 {TitleRightMode::None, "Premium Wallpapers and Icons", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* title = read<CB_GlobalTitleNode>("CB_GlobalTitleNode");
        scene_->addChild(title);
        auto* text = dynamic_cast<gv::LabelBMFont*>(find(title, "titleText"));
        // Read before the set-up, while the label still has its layout's own scale.
        const float normal = text->scale();
        title->initTitleFunction(TitleLeftMode::ShopMenu, c.right, 0, c.text, {255, 255, 255},
                                 {0, 0, 0});
        if (c.shrinks)
            EXPECT_LT(text->scale(), normal);
        else
            EXPECT_FLOAT_EQ(text->scale(), normal);
        // Holds for shrunk and unshrunk titles alike; the extra half unit allows for rounding.
        EXPECT_LE(text->contentSize().width * text->scale(),
                  c.right == TitleRightMode::None ? 200.5f : 148.5f);
    }
}

TEST_F(TitleBarTest, RightModesSetTheActionButton) {
    struct Case {
        int mode;
        bool shown;
        const char* titleKey;
    };
    // Mode 3 hides the button and still gives it a title and size, so both are checked there too.
    // Mode 0 has no title to compare and stops after the visibility.
    for (const Case& c : {Case{0, false, nullptr}, Case{3, false, "global_btn_paid"},
                          Case{4, true, "global_btn_stone"}, Case{5, true, "global_btn_mission"}}) {
        CB_GlobalTitleNode* title = bar(1, c.mode);
        EXPECT_EQ(story(title)->isVisible(), c.shown) << "mode " << c.mode;
        if (!c.titleKey) continue;
        EXPECT_EQ(story(title)->titleForState(gv::ControlButton::State::Normal),
                  app_->LocalizedString(c.titleKey, "?"))
            << "mode " << c.mode;
        EXPECT_EQ(story(title)->preferredSize(), (gv::Size{80, 34})) << "mode " << c.mode;
    }
}

TEST_F(TitleBarTest, MissionsMarkFollowsTheClearedFlagAtEachSetUp) {
    store().setInt("goodsClearMission", 1);
    CB_GlobalTitleNode* title = bar(0, 5);
    EXPECT_TRUE(find(title, "attentionSpr")->isVisible());
    EXPECT_FLOAT_EQ(find(title, "attentionSpr")->position().x, -80);
    store().setInt("goodsClearMission", 0);
    // The mark is set during set-up, so the changed flag is checked on a new bar; the first one is
    // not looked at again.
    EXPECT_FALSE(find(bar(0, 5), "attentionSpr")->isVisible());
}

TEST_F(TitleBarTest, LeftModesPickTheirPicture) {
    for (int mode = 1; mode <= 6; ++mode) {
        CB_GlobalTitleNode* title = bar(mode, 0);
        EXPECT_TRUE(find(title, "btnLeft")->isVisible()) << "mode " << mode;
        gv::Node* holder = find(title, "leftBtnNode");
        // The two children are the button's menu, which the layout brings, and the picture, which
        // the set-up adds behind it in the list; that is why back() finds the picture.
        ASSERT_EQ(holder->children().size(), 2u) << "mode " << mode;
        auto* picture = dynamic_cast<gv::Sprite*>(holder->children().back().get());
        ASSERT_NE(picture, nullptr);
        // Anchored at its top left corner, so the picture hangs down and to the right from its
        // position.
        EXPECT_EQ(picture->anchorPoint(), (gv::Vec2{0, 1}));
    }
}

TEST_F(TitleBarTest, BackToAScreenThatCannotBeBuiltStaysAndFreesTheButton) {
    // A damaged goods floor layout, found before the game's own.
    const std::filesystem::path layouts = dir_ / "layouts";
    std::filesystem::create_directories(layouts);
    std::ofstream(layouts / "CB_GoodsScene.ccbi") << "{ not a layout";
    auto& files = gv::FileUtils::instance();
    // The search goes in list order: the damaged layout hides the game's own file of that name,
    // while other files are still found under "hd". The path is made relative because search paths
    // start at the resource root.
    files.setSearchPaths({std::filesystem::relative(layouts, files.resourceRoot()).string(), "hd"});
    CB_GlobalTitleNode* title = bar(4, 0);
    auto* left = dynamic_cast<gv::MenuItem*>(find(title, "btnLeft"));
    // Called directly instead of through a tap, so the outcome can be checked at once without
    // running frames.
    title->btnLeftCallback(left);
    EXPECT_TRUE(logged("CB_GoodsScene could not be built"));
    // Had the button stayed disabled, the player would be left on this screen with no way to try
    // again.
    EXPECT_TRUE(left->isEnabled());
    EXPECT_EQ(gv::Director::instance().runningScene(), scene_.get());
}

TEST_F(TitleBarTest, HomeButtonGoesToTheHomeStageAndStaysDisabled) {
    store().setInt("howtoIndexFlg", 1);
    store().setInt("firstBonusFlg", 1);
    CB_GlobalTitleNode* title = bar(1, 0);
    auto* left = dynamic_cast<gv::MenuItem*>(find(title, "btnLeft"));
    tap(centreOf(left));
    // Unlike after the failed change above, the button stays disabled here, so a second tap cannot
    // start another change while this one runs.
    EXPECT_FALSE(left->isEnabled());
    // The new scene is not expected at once; the frames give the change time to finish.
    frames(70);
    EXPECT_NE(gv::Director::instance().runningScene(), scene_.get());
}

}  // namespace
}  // namespace glintvale
