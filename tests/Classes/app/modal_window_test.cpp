/*
 * Puts popup windows over a screen that has one button of its own and checks who receives each
 * tap. The counter of that button must stay at 0 while a window is up and reach 1 once the window
 * is hidden. The tests also follow what the windows do themselves: opening an address, crediting
 * coins or stones, and waiting before they appear.
 */
#include <gtest/gtest.h>

#include "CB_AdWindowNode/CB_AdWindowNode.h"
#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "scene/Label.h"
#include "support/WindowFixture.h"
#include "ui/Menu.h"

namespace glintvale {
namespace {

// A screen with a button near its corner, under the window's cover only.
class WindowCoverTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the scene it provides is needed further down.
        WindowFixture::SetUp();
        gv::Menu* menu = gv::Menu::create();
        under_ = gv::MenuItemImage::create("window/common_popup_btn_ok.png",
                                           "window/common_popup_btn_ok_on.png", "",
                                           [this](gv::Ref*) { ++underTaps_; });
        under_->setPosition(60, 40);
        menu->addChild(under_.get());
        scene_->addChild(menu);
        frames();
    }
    // Adds the window over the screen.
    template <class Window>
    Window* cover(Window* window) {
        EXPECT_NE(window, nullptr);
        scene_->addChild(window, kWindowZ);
        return window;
    }
    // Taps the spot where the button lies, whether or not a window covers it, so the same call
    // serves before and after closing.
    void tapUnder() { tap(centreOf(under_.get())); }

    gv::RefPtr<gv::MenuItemImage> under_;
    // A count and not a flag, so that a tap delivered twice would show as well.
    int underTaps_ = 0;
};

TEST_F(WindowCoverTest, BonusWindowTakesEveryTapUntilItsButtonClosesIt) {
    auto* window = cover(read<CB_BonusWindowNode>("CB_BonusWindowNode"));
    window->initFunction(nullptr);
    // Frames run at 60 a second here, so this gives the window 1.5 seconds to finish appearing
    // before it is tapped.
    frames(90);
    gv::Node* ok = find(window, "btnOk");
    tapUnder();
    EXPECT_EQ(underTaps_, 0);
    EXPECT_TRUE(window->isVisible());

    tap(centreOf(ok));
    EXPECT_FALSE(window->isVisible());
    // The tap that closes the window must not also reach the screen behind it.
    EXPECT_EQ(underTaps_, 0);
    EXPECT_TRUE(dynamic_cast<gv::MenuItem*>(ok)->isEnabled());

    // Hidden, the window lets the screen have its touches again.
    tapUnder();
    EXPECT_EQ(underTaps_, 1);
}

TEST_F(WindowCoverTest, PromotionButtonAnswersAboveTheCoverAndKeepsTheWindowOpen) {
    auto* window = cover(read<CB_AdWindowNode>("CB_AdWindowNode"));
    frames(60);
    EXPECT_TRUE(sent("gaView@ad_window"));
    auto* yes = dynamic_cast<gv::ControlButton*>(find(window, "btnYes"));
    ASSERT_NE(yes, nullptr);
    // This is a control button and not a menu item, and it has a touch priority of its own. The
    // value is pinned because the button must answer although the cover takes the other taps.
    EXPECT_EQ(yes->touchPriority(), -129);
    // The title is compared with the app's own lookup, so the test holds in whichever language is
    // active.
    EXPECT_EQ(yes->titleForState(gv::ControlButton::State::Normal),
              app_->LocalizedString("ad_btn_more", "?"));
    tapUnder();
    EXPECT_EQ(underTaps_, 0);

    tap(centreOf(yes));
    // The sticker-shop entry of the address file.
    EXPECT_TRUE(sent("url@https://glintvale.example/stickers"));
    // Following the promotion neither closes the window nor uses up the button; only btnClose ends
    // it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(yes->isEnabled());
    EXPECT_EQ(underTaps_, 0);

    tap(centreOf(find(window, "btnClose")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(underTaps_, 0);
    tapUnder();
    EXPECT_EQ(underTaps_, 1);
}

TEST_F(WindowCoverTest, MissionRewardShowsAndStoresItsCoins) {
    store().setInt("totalPoint", 120);
    auto* window = cover(read<CB_GetItemWindowNode>("CB_GetItemWindowNode"));
    // The second argument picks the currency, 0 for coins here and 1 for stones in the next test.
    // The last one picks the text, 1 for a mission and 0 for a story.
    window->initFunction(500, 0, "scroll_coin_thumb_1.png", 1);
    // The coins are credited by initFunction itself, 120 + 500 = 620, before the button is
    // touched. Closing the window therefore pays nothing.
    EXPECT_EQ(store().getInt("totalPoint"), 620);
    EXPECT_EQ(store().getInt("totalStone"), 0);
    EXPECT_EQ(dynamic_cast<gv::LabelBMFont*>(find(window, "presentText"))->string(), "500");
    EXPECT_EQ(dynamic_cast<gv::LabelTTF*>(find(window, "infoText"))->string(),
              app_->LocalizedString("index_getitem_get_mission", "?"));
    frames(30);
    gv::Node* ok = find(window, "btnOk");
    tapUnder();
    EXPECT_EQ(underTaps_, 0);
    tap(centreOf(ok));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(underTaps_, 0);
}

TEST_F(WindowCoverTest, StoryRewardAddsStonesAfterItsLongerDelay) {
    auto* window = cover(read<CB_GetItemWindowNode>("CB_GetItemWindowNode"));
    window->initFunction(5, 1, "scroll_stone_thumb_1.png", 0);
    // The stones are stored at once, even though the popup has not appeared yet.
    EXPECT_EQ(store().getInt("totalStone"), 5);
    EXPECT_EQ(dynamic_cast<gv::LabelTTF*>(find(window, "infoText"))->string(),
              app_->LocalizedString("index_getitem_get_story", "?"));
    frames(54);  // 0.9 s: still waiting
    EXPECT_FLOAT_EQ(window->popupNode()->scaleX(), 0.f);
    // After 84 frames, or 1.4 seconds, the popup must have reached its full size.
    frames(30);
    EXPECT_FLOAT_EQ(window->popupNode()->scaleX(), 1.f);
}

}  // namespace
}  // namespace glintvale
