// A chapter on its screen: the bars around the stage, the place saved after
// every step and shown again on return, the bookkeeping at the end of a
// chapter read from the story top, a replay that changes nothing, and a
// script that cannot be read.
#include <gtest/gtest.h>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_StoryScene/CB_StoryScene.h"
#include "audio/AudioEngine.h"
#include "support/StoryFixture.h"

namespace glintvale::testing {
namespace {

// readOn() taps here. The point has to stay clear of the choice buttons, or reading on would also
// answer a choice.
constexpr gv::Vec2 kOnTheStage{160, 300};

class StorySceneTest : public StoryFixture {
protected:
    // Sets the chapter with initFunction() before the screen joins the scene, so idol, chapter and
    // following chapter are known by the time it runs its first frames. A layout that does not
    // give a CB_StoryScene records a failure and returns null, which is why each caller stops on
    // ASSERT_TRUE before using the pointer.
    CB_StoryScene* open(int idol, const std::string& chapter, const std::string& next) {
        auto* screen = dynamic_cast<CB_StoryScene*>(readScreen("CB_StoryScene", nullptr));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->initFunction(idol, chapter, next);
        screen->setPosition(centringOffset());
        scene_->addChild(screen);
        frames();
        return screen;
    }
    // Waits out the text's fade, then taps beside the choices.
    void readOn(int taps = 1) {
        // The wait comes before each tap and none follows the last one, so a test sees the state
        // straight after its final tap.
        for (int i = 0; i < taps; ++i) {
            frames(16);
            tap(kOnTheStage);
        }
    }
    // Makes chapter 0 the current, paid chapter of idol 1 with no step saved. The archive starts
    // with another idol's entry, so a test can see where a new one lands.
    void startChapterZero() {
        store().setString("character_1_story", "0");
        store().setInt("character_1_story_bought", 1);
        store().setString("story_archive", "2_0");
    }
};

TEST_F(StorySceneTest, TheBarsSitAtTheEdgesAboveTheStory) {
    // Positions below are in the screen's own coordinates, which open() has shifted by the
    // centring offset. The bars' expected heights, 524 and -44, lie 568 apart, the full height set
    // here.
    gv::Director::instance().setDesignResolution(320, 568);
    auto* screen = open(1, "0", "1");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(sent("gaView@story"));
    auto* header = childOf<CB_GlobalHeaderNode>(screen);
    auto* menuBar = childOf<CB_GlobalMenuNode>(screen);
    ASSERT_TRUE(header);
    ASSERT_TRUE(menuBar);
    EXPECT_FLOAT_EQ(header->position().y, 524);
    EXPECT_FLOAT_EQ(menuBar->position().y, -44);
    EXPECT_GT(header->zOrder(), member<gv::Node>(screen, "selectNode")->zOrder());
    EXPECT_GT(menuBar->zOrder(), member<gv::Node>(screen, "scriptNode")->zOrder());
    // No section is marked: the story button leads back to the story top.
    EXPECT_TRUE(member<gv::MenuItemImage>(screen, "btnStory")->isEnabled());
    EXPECT_FLOAT_EQ(member<gv::Node>(screen, "scriptNode")->position().y, -44);
}

// The narration card, its dots and its text lie wholly between the header
// and the menu bar on the shortest design areas (640 x 960 and 768 x 1024
// frames) and the tallest; only the veil behind it reaches under the bars.
TEST_F(StorySceneTest, TheNarrationCardSitsBetweenTheBars) {
    for (const gv::Size design : {gv::Size(320, 480), gv::Size(360, 480), gv::Size(320, 568)}) {
        SCOPED_TRACE(std::to_string(design.width) + " x " + std::to_string(design.height));
        gv::Director::instance().setDesignResolution(design.width, design.height);
        startChapterZero();
        store().setInt("character_1_story_save", 0);  // from the first step again
        store().setString("character_1_story_save_display", "");
        auto* screen = open(1, "0", "1");
        ASSERT_TRUE(screen);
        readOn();  // step 1 is narration
        ASSERT_TRUE(member<gv::Node>(screen, "scriptFullNode")->isVisible());
        gv::Node* card = find(screen, "scriptFullPanel");
        gv::Node* header = find(childOf<CB_GlobalHeaderNode>(screen), "headerBackground");
        gv::Node* menuBar = find(childOf<CB_GlobalMenuNode>(screen), "menuBackground");
        ASSERT_TRUE(card && header && menuBar);
        const float below = header->worldBoundingBox().minY();
        const float above = menuBar->worldBoundingBox().maxY();
        for (gv::Node* node :
             {card, static_cast<gv::Node*>(member<gv::Node>(screen, "scriptFullText"))}) {
            SCOPED_TRACE(node->name());
            const gv::Rect box = node->worldBoundingBox();
            EXPECT_LE(box.maxY(), below);
            EXPECT_GE(box.minY(), above);
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.maxX(), design.width);
        }
        EXPECT_GE(find(screen, "scriptFullVeil")->worldBoundingBox().size.height, design.height);
        screen->removeFromParent();
    }
}

TEST_F(StorySceneTest, EveryStepSavesThePlaceAndTheChoiceCountsLove) {
    startChapterZero();
    // This name is put into the spoken line below. AReplayChangesNoProgress leaves it unset and
    // reads the same line with nothing before さん.
    store().setString("nameFirst", "Aoi");
    auto* screen = open(1, "0", "1");
    ASSERT_TRUE(screen);
    EXPECT_EQ(member<gv::LabelTTF>(screen, "scriptText")->string(), "おはよう、Aoiさん！");
    // The saved picture has seven fields separated by commas, each led by @. An empty field keeps
    // its bare @, so the later ones stay in place. The last is the zoom, 1 here and 1.5 after the
    // choice.
    EXPECT_EQ(store().getString("character_1_story_save_display"),
              "@momoka_smile,@,@,@office.png,@,@daily,@1");
    // Steps count from 0, so two taps lead to step 2, which offers the choice. Choosing moves on
    // to step 3 without a further tap.
    readOn(2);
    EXPECT_EQ(store().getInt("character_1_story_save"), 2);
    EXPECT_TRUE(member<gv::Node>(screen, "selectNode")->isVisible());
    tap(centreOf(member<gv::Node>(screen, "btnSelect1")));
    EXPECT_EQ(store().getInt("character_1_love"), 3);
    EXPECT_EQ(store().getInt("character_1_story_save"), 3);
    EXPECT_EQ(store().getString("character_1_story_save_display"),
              "@momoka_happy,@,@,@office.png,@,@daily,@1.5");
}

TEST_F(StorySceneTest, LeavingAndOpeningAgainShowsTheSavedStep) {
    startChapterZero();
    auto* first = open(1, "0", "1");
    ASSERT_TRUE(first);
    readOn(2);
    tap(centreOf(member<gv::Node>(first, "btnSelect1")));
    scene_->removeChild(first);  // away through the menu bar
    EXPECT_FALSE(gv::AudioEngine::instance().isBackgroundMusicPlaying());
    // Dropped so that playedPaths() below holds only what the second visit starts.
    gv::AudioEngine::instance().clearHistory();

    // What this new screen shows has to come from the store: step 3 for the text, and the saved
    // picture, ending in @daily,@1.5, for music and zoom.
    auto* again = open(1, "0", "1");
    ASSERT_TRUE(again);
    EXPECT_EQ(member<gv::LabelTTF>(again, "scriptText")->string(), "歌だね！");
    auto* slot = member<gv::Node>(again, "chara1Node");
    EXPECT_FLOAT_EQ(slot->scale(), 1.5f);  // the saved zoom
    EXPECT_FLOAT_EQ(slot->position().y, 180);
    EXPECT_TRUE(member<gv::Node>(again, "bgNode")->getChildByTag(1));
    EXPECT_EQ(gv::AudioEngine::instance().playedPaths(),
              std::vector<std::string>{"sound/bgm/bgm_story_daily.mp3"});
}

TEST_F(StorySceneTest, TheEndOfAChapterMovesTheStoryOn) {
    startChapterZero();
    store().setString("story_archive", "2_0,1_1");
    auto* screen = open(1, "0", "1");
    ASSERT_TRUE(screen);
    readOn(2);
    tap(centreOf(member<gv::Node>(screen, "btnSelect2")));
    readOn(2);  // the join, then past the last step
    frames();
    // The third argument of open() becomes the current chapter. The paid flag and the saved step
    // go back to 0 with it, since both belonged to the chapter just read.
    EXPECT_EQ(store().getString("character_1_story"), "1");
    EXPECT_EQ(store().getInt("character_1_story_bought"), 0);
    EXPECT_EQ(store().getInt("character_1_story_save"), 0);
    EXPECT_EQ(store().getString("character_1_story_save_display"), "");
    // The finished chapter is put in front of the older entries, written as idol_chapter.
    EXPECT_EQ(store().getString("story_archive"), "1_0,2_0,1_1");
    EXPECT_EQ(store().getInt("character_1_love"), 1);
}

TEST_F(StorySceneTest, AReplayChangesNoProgress) {
    store().setString("character_1_story", "1");
    store().setInt("character_1_story_bought", 1);
    store().setInt("character_1_story_save", 1);
    store().setString("character_1_story_save_display",
                      "@momoka_sad,@,@,@town_dusk.png,@,@calm,@1");
    store().setInt("character_1_love", 7);
    store().setString("story_archive", "2_0");
    // kReplayNextKey in place of a following chapter is what makes this a replay. The store stands
    // in the middle of chapter 1, so a write by the replay of chapter 0 would show in the values
    // checked at the end.
    auto* screen = open(1, "0", kReplayNextKey);
    ASSERT_TRUE(screen);
    // From the start, whatever was saved, and as the script shows it.
    EXPECT_EQ(member<gv::LabelTTF>(screen, "scriptText")->string(), "おはよう、さん！");
    EXPECT_EQ(member<gv::ControlButton>(screen, "nameText")->currentTitle(), "桃花");
    readOn(2);
    // In a normal reading this choice adds 3 love, which would turn the stored 7 into 10.
    tap(centreOf(member<gv::Node>(screen, "btnSelect1")));
    readOn(2);
    frames();
    EXPECT_EQ(store().getString("character_1_story"), "1");
    EXPECT_EQ(store().getInt("character_1_story_bought"), 1);
    EXPECT_EQ(store().getInt("character_1_story_save"), 1);
    EXPECT_EQ(store().getString("character_1_story_save_display"),
              "@momoka_sad,@,@,@town_dusk.png,@,@calm,@1");
    EXPECT_EQ(store().getInt("character_1_love"), 7);
    EXPECT_EQ(store().getString("story_archive"), "2_0");
}

TEST_F(StorySceneTest, AMissingScriptIsLoggedAndEndsTheChapterOnce) {
    store().setString("character_2_story", "5");
    store().setInt("character_2_story_bought", 1);
    auto* screen = open(2, "5", "6");
    ASSERT_TRUE(screen);
    frames(2);
    EXPECT_TRUE(logged("plist/story/2/5.plist"));
    // A chapter without a readable script counts as finished, with the same bookkeeping as one
    // read to its end. Otherwise the idol would stay on a chapter that cannot be read.
    EXPECT_EQ(store().getString("character_2_story"), "6");
    EXPECT_EQ(store().getInt("character_2_story_bought"), 0);
    EXPECT_EQ(store().getString("story_archive"), "2_5");
    readOn(3);  // nothing more to read, and nothing counted twice
    EXPECT_EQ(store().getString("story_archive"), "2_5");
}

}  // namespace
}  // namespace glintvale::testing
