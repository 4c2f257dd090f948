// The opening screen on its layout: text modes and their fade, the name plate
// and window at the screen's edges, slot animations, choices, the shake and
// what removal leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "CB_NameScene/CB_NameScene.h"
#include "CB_OpeningScene/CB_OpeningScene.h"
#include "anim/AnimationCache.h"
#include "audio/AudioEngine.h"
#include "scene/TextLayout.h"
#include "support/WindowFixture.h"

namespace glintvale::testing {
namespace {

// A tap here hits none of the choice buttons, so the tests use it as the plain tap that reads the
// story on.
constexpr gv::Vec2 kBesideTheButtons{160, 400};

// Each test starts from open(), which puts the real layout into the fixture's scene, and then
// drives the screen in two ways: through its StoryStage, as the script would, or by taps. Results
// are read back from the layout's nodes by name.
class OpeningSceneTest : public WindowFixture {
protected:
    // Returns null when the layout does not give a CB_OpeningScene, so callers assert on it before
    // going on. The design resolution must be set before this call, because the centring offset is
    // taken here: at 320 by 568 it is (0, 44). The scene holds the screen, so the pointer is not
    // to be used after the screen is removed.
    CB_OpeningScene* open() {
        auto* screen = dynamic_cast<CB_OpeningScene*>(readScreen("CB_OpeningScene", nullptr));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->setPosition(centringOffset());
        scene_->addChild(screen);
        frames();
        return screen;
    }
    // Null means either that no node has the name or that the node is of another type.
    template <class T>
    T* member(gv::Node* screen, const std::string& name) {
        return dynamic_cast<T*>(find(screen, name));
    }
    // One frame more than the sixty that a one-second fade takes at 60 frames a second, so the
    // next tap is accepted.
    void fadeDone() { frames(61); }
    // Once a step's text is on screen the index has already moved past it: with the first step
    // showing it is 1, not 0.
    std::size_t index(CB_OpeningScene* screen) {
        return screen->stage().interpreter()->scriptIndex();
    }
    // A small animation file of our own, so slots do not depend on the cast.
    std::string writeAnimation(const std::string& name) {
        // The file goes into the fixture's own directory. The temporary stream closes at the end
        // of its statement, so the file is complete on disk before its path is handed out.
        const auto path = dir_ / (name + ".sam");
        std::ofstream(path) << R"({"parts": [{"name": "body"}],
            "sections": {"wave": {"length": 0.5}, "nod": {"length": 0.5}}})";
        return path.string();
    }
};

// The shipped opening starts with two full-screen steps and goes to the window at the third, so
// the two accepted taps here cross from one text mode to the other.
TEST_F(OpeningSceneTest, TextFadesInForASecondAndTapsWaitForIt) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    auto* full = member<gv::LabelTTF>(screen, "scriptFullText");
    ASSERT_TRUE(full);
    EXPECT_TRUE(member<gv::Node>(screen, "scriptFullNode")->isVisible());
    EXPECT_FALSE(member<gv::Node>(screen, "scriptNode")->isVisible());
    EXPECT_FALSE(member<gv::Node>(screen, "selectNode")->isVisible());
    EXPECT_NE(full->string().find('\n'), std::string::npos);  // "¥n" became a break
    EXPECT_LT(full->opacity(), 255);

    // Half a second, the middle of the fade.
    frames(30);
    tap(kBesideTheButtons);
    EXPECT_EQ(index(screen), 1u);  // ignored during the fade
    fadeDone();
    EXPECT_EQ(full->opacity(), 255);
    tap(kBesideTheButtons);
    EXPECT_EQ(index(screen), 2u);
    fadeDone();
    tap(kBesideTheButtons);  // the first window step: narration, no plate
    EXPECT_TRUE(member<gv::Node>(screen, "scriptNode")->isVisible());
    EXPECT_FALSE(member<gv::Node>(screen, "scriptFullNode")->isVisible());
    EXPECT_FALSE(member<gv::Node>(screen, "nameText")->isVisible());
}

// The layout is centred 44 units up on a 568 high screen, so the window has to sit at -44 inside
// it to reach the bottom edge (44 - 44 = 0). The width is still 320, so there is no sideways
// offset and the plate's x stays 2.
TEST_F(OpeningSceneTest, PlateAndWindowKeepToTheScreensEdgesOnATallPhone) {
    gv::Director::instance().setDesignResolution(320, 568);
    auto* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(member<gv::Node>(screen, "nameText")->position().x, 2);
    EXPECT_FLOAT_EQ(member<gv::Node>(screen, "scriptNode")->position().y, -44);

    screen->stage().showWindowText("ね", StoryNamePlate{"すみれ", 96}, 1.0);
    auto* plate = member<gv::ControlButton>(screen, "nameText");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(plate->currentTitle(), "すみれ");
    // The number in the plate is its width. The height stays 30 whatever the name.
    screen->stage().showWindowText("ね", StoryNamePlate{"ひだまりパレット", 176}, 1.0);
    EXPECT_FLOAT_EQ(plate->preferredSize().width, 176);
    EXPECT_FLOAT_EQ(plate->preferredSize().height, 30);
    screen->stage().showWindowText("ね", std::nullopt, 1.0);
    EXPECT_FALSE(plate->isVisible());
}

// A slot keeps its animation as the child with tag 1, and the animation's id is the slot's number.
// Loading a second file has to take the first out of both the slot and the cache, or figures would
// pile up over a long story.
TEST_F(OpeningSceneTest, SlotsShowReplaceAndUnloadTheirAnimations) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    StoryStage& stage = screen->stage();
    auto* slot = member<gv::Node>(screen, "chara2Node");
    const std::string first = writeAnimation("first"), second = writeAnimation("second");

    stage.loadSlot(2, first);
    stage.playSection(2, "wave");
    auto* anim = dynamic_cast<gv::AnimationNode*>(slot->getChildByTag(1));
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->path(), first);
    EXPECT_EQ(anim->id(), 2);
    EXPECT_EQ(anim->currentSection(), "wave");

    stage.loadSlot(2, second);
    EXPECT_FALSE(gv::AnimationCache::instance().isLoaded(first));
    ASSERT_EQ(slot->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<gv::AnimationNode*>(slot->getChildByTag(1))->path(), second);

    stage.clearSlot(2);
    EXPECT_EQ(slot->getChildByTag(1), nullptr);
    EXPECT_FALSE(gv::AnimationCache::instance().isLoaded(second));
}

// Playing a section on the slot that stayed empty must also do nothing. The box count is compared
// with the one taken before the load, so a box shown earlier does not matter.
TEST_F(OpeningSceneTest, AMissingAnimationLeavesTheSlotEmptyWithoutAnErrorBox) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    const std::size_t boxes = gv::message_box::shown().size();
    screen->stage().loadSlot(1, "story/character/nobody/nobody.sam");
    screen->stage().playSection(1, "happy");
    EXPECT_EQ(member<gv::Node>(screen, "chara1Node")->getChildByTag(1), nullptr);
    EXPECT_EQ(gv::message_box::shown().size(), boxes);
    EXPECT_TRUE(logged("story/character/nobody/nobody.sam"));
}

TEST_F(OpeningSceneTest, ChoiceButtonsShowTheirTextsAndTakeTheirBranch) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    // The first step's text has to finish fading, as taps are ignored until then.
    fadeDone();
    screen->stage().showChoices({"一", "", "三"});
    auto* buttons = member<gv::Node>(screen, "selectNode");
    auto* third = member<gv::ControlButton>(screen, "btnSelect3");
    EXPECT_TRUE(buttons->isVisible());
    EXPECT_EQ(member<gv::ControlButton>(screen, "btnSelect1")->currentTitle(), "一");
    // An empty text hides its button without renumbering the rest: "三" stays on button 3 and leads
    // to branch 3.
    EXPECT_FALSE(member<gv::Node>(screen, "btnSelect2")->isVisible());
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(third->currentTitle(), "三");

    // Clears the sounds played so far, so a click found below comes from this tap.
    gv::AudioEngine::instance().clearHistory();
    tap(centreOf(third));
    EXPECT_FALSE(buttons->isVisible());
    EXPECT_TRUE(third->isEnabled());
    // Branch 3's first step of the shipped opening (step 82) was presented,
    // its "¥n" a line break, and the tap did not also read on.
    EXPECT_EQ(index(screen), 83u);
    // Break marks in the label's string are taken out first, while the line break from the script
    // stays and is compared.
    EXPECT_EQ(gv::text::withoutBreakMarks(member<gv::LabelTTF>(screen, "scriptText")->string()),
              "……はい。私も、そう思います。\n五人が、それぞれの歌い方をしていました。");
    const auto& played = gv::AudioEngine::instance().playedPaths();
    EXPECT_NE(std::find(played.begin(), played.end(), kClickSound), played.end());
}

// The tall screen gives the layout a resting place other than zero, so a shake that ended at the
// origin instead of at y = 44 would fail here.
TEST_F(OpeningSceneTest, TheShakeMovesTheScreenAndReturnsItToRest) {
    gv::Director::instance().setDesignResolution(320, 568);
    auto* screen = open();
    ASSERT_TRUE(screen);
    screen->stage().shake();
    frames(3);
    EXPECT_NE(screen->position().y, 44);
    frames(20);
    EXPECT_FLOAT_EQ(screen->position().x, 0);
    EXPECT_FLOAT_EQ(screen->position().y, 44);
}

// Both the music and the animation are checked as present before the removal, so that their
// absence afterwards proves something.
TEST_F(OpeningSceneTest, RemovalStopsTheMusicAndUnloadsTheSlots) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(gv::AudioEngine::instance().isBackgroundMusicPlaying());  // the first step's
    const std::string file = writeAnimation("leaving");
    screen->stage().loadSlot(3, file);
    ASSERT_TRUE(gv::AnimationCache::instance().isLoaded(file));
    scene_->removeChild(screen);
    EXPECT_FALSE(gv::AudioEngine::instance().isBackgroundMusicPlaying());
    EXPECT_FALSE(gv::AnimationCache::instance().isLoaded(file));
}

// Calls the end directly instead of reading the whole script. The 150 frames are two and a half
// seconds, enough for the fade to finish and the new scene to become the running one, whose direct
// children are then searched.
TEST_F(OpeningSceneTest, TheEndLeadsToTheNameEntryInFirstRunMode) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    screen->endOpeningFunction();
    frames(150);  // the two-second fade
    gv::Scene* running = gv::Director::instance().runningScene();
    ASSERT_TRUE(running);
    CB_NameScene* nameEntry = nullptr;
    for (const auto& child : running->children())
        if (auto* found = dynamic_cast<CB_NameScene*>(child.get())) nameEntry = found;
    ASSERT_TRUE(nameEntry);
    EXPECT_EQ(nameEntry->path(), EntryPath::FirstRun);
}

}  // namespace
}  // namespace glintvale::testing
