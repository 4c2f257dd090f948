// During a live, a touch on the audience covers the header and the menu bar
// until 1.8 s after it ends, so that a swipe that strays onto them (or a
// second finger) changes nothing there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Navigation.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "core/Clock.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

class TouchCoverTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        gv::Clock::useScripted(*gv::Clock::parseLocalTime("2026-01-10 12:00:00") * 1000000);
        WindowFixture::SetUp();
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        // A returning player on the same day: no hint, no bonus window.
        for (const char* flag : {"firstFlg", "howtoIndexFlg", "firstBonusFlg", "hintIndexFlg"})
            store().setInt(flag, 1);
        store().setInt("previousTime", static_cast<int>(gv::Clock::nowSeconds()));
        store().setInt("selectCharacter", 2);
        showScreen("CB_IndexScene", ScreenMove::Replace, 0.5f);
        frames(60);
        tap(centreOf(button("btnStart")));
        frames(60);
        gv::AudioEngine::instance().clearHistory();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        gv::Clock::useSystem();
    }
    gv::Node* button(const std::string& name) {
        gv::Node* found = find(gv::Director::instance().runningScene(), name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    static long clicks() {
        const auto& played = gv::AudioEngine::instance().playedPaths();
        return std::count(played.begin(), played.end(), std::string(kClickSound));
    }
    // Taps every button of both bars that leads somewhere.
    void tapTheBars() {
        for (const char* name :
             {"btnGoods", "btnStory", "btnShop", "btnSetting", "btnPoint", "btnStone"})
            tap(centreOf(button(name)));
    }
};

TEST_F(TouchCoverTest, TheBarsTakeNoTapDuringASwipeNorJustAfterIt) {
    gv::Scene* stage = gv::Director::instance().runningScene();
    const std::size_t commandsBefore = commands_.size();
    auto& touches = gv::Director::instance().touchDispatcher();

    // A finger on the audience, and meanwhile another one on the bars.
    touches.touchBegan(1, {10, 150});
    touches.touchMoved(1, {120, 150});
    gv::AudioEngine::instance().clearHistory();  // the hearts' own sounds
    tapTheBars();
    EXPECT_EQ(clicks(), 0);
    touches.touchEnded(1, {120, 150});

    // For 1.8 s after the swipe the bars stay covered.
    frames(100);
    tapTheBars();
    EXPECT_EQ(clicks(), 0);
    frames(2);
    EXPECT_EQ(gv::Director::instance().runningScene(), stage);
    EXPECT_EQ(gv::Director::instance().nextScene(), nullptr);
    EXPECT_EQ(commands_.size(), commandsBefore);

    // Then they answer again: each button's handler clicks (the goods floor
    // last, as no tap is taken while its fade runs).
    frames(20);
    tap(centreOf(button("btnPoint")));
    tap(centreOf(button("btnGoods")));
    EXPECT_EQ(clicks(), 2);
}

}  // namespace
}  // namespace glintvale
