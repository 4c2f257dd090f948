// The story top on the test's own story (support/StoryFixture.h): what it
// offers for each state of an idol's progress, a chapter read, bought or
// refused, the ending chosen by love, a clear counted once with its rewards,
// and the reset through its relay.
#include <gtest/gtest.h>

#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_ResetStoryScene/CB_ResetStoryScene.h"
#include "CB_StoryScene/CB_StoryScene.h"
#include "CB_StoryTopScene/CB_StoryTopScene.h"
#include "app/story/StoryProgress.h"
#include "support/Commits.h"
#include "support/StoryFixture.h"

namespace glintvale::testing {
namespace {

// Shared base for the tests of the story top. Each test writes an idol's progress into the store,
// opens the scene and compares what it shows with what it leaves stored. The helpers look nodes up
// by name, so a renamed node fails the test that asks for it.
class StoryTopTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Idol 1 is selected and the hint counts as seen. With the flag at 0 the scene would open
        // its hint box, and a test that expects a certain number of message boxes would count one
        // too many.
        store().setInt("selectCharacter", 1);
        store().setInt("howtoStoryFlg", 1);
    }
    // Shows a new top on each call. The tests set the store first and open afterwards, and a test
    // that changes the store calls this again to see the effect.
    CB_StoryTopScene* openTop() { return show<CB_StoryTopScene>("CB_StoryTopScene"); }
    // Returns the shown text of a label or, when no label has that name, the title of a button. An
    // unknown name is recorded as a failure and gives an empty string, so the test goes on.
    std::string text(gv::Node* screen, const std::string& name) {
        if (auto* label = member<gv::Label>(screen, name)) return label->string();
        if (auto* button = member<gv::ControlButton>(screen, name)) return button->currentTitle();
        ADD_FAILURE() << "no label or button " << name;
        return {};
    }
    // A missing node fails here by itself. Without that expectation EXPECT_FALSE(visible(...))
    // would pass for a node that does not exist, since the result is false in both cases.
    bool visible(gv::Node* screen, const std::string& name) {
        gv::Node* node = find(screen, name);
        EXPECT_TRUE(node) << name;
        return node && node->isVisible();
    }
    // Lets a window finish popping in, then taps the button.
    void press(gv::Node* screen, const std::string& name) {
        frames(20);
        gv::Node* node = find(screen, name);
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // next line without the tap.
        ASSERT_TRUE(node) << name;
        tap(centreOf(node));
    }
    // Takes the expected text from the app by key, so rewording a string does not break the tests
    // that compare with it.
    std::string localized(const std::string& key) { return app_->LocalizedString(key, ""); }
};

// No story key is stored beforehand: opening the top itself must write "0" and turn the hint flag
// to 1. Undoing the flag set in SetUp is what brings the hint box up.
TEST_F(StoryTopTest, ANewStoryStartsAtChapterZeroWithTheHint) {
    store().setInt("howtoStoryFlg", 0);
    auto* top = openTop();
    ASSERT_TRUE(top);
    EXPECT_TRUE(sent("gaView@howto_list"));
    EXPECT_EQ(store().getString("character_1_story"), "0");
    EXPECT_EQ(store().getInt("howtoStoryFlg"), 1);
    const auto boxes = gv::message_box::shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, localized("story_howto_start"));
    EXPECT_EQ(boxes[0].title, localized("common_howto_hint"));

    EXPECT_EQ(text(top, "titleText"), "First Steps");
    EXPECT_EQ(text(top, "loveNumText"), "0%");
    EXPECT_EQ(text(top, "clearNumText"), "0");
    // subNum1Text holds the level a chapter needs and subNum2Text its price. A dash in both means
    // that nothing is asked for, as for this first chapter.
    EXPECT_EQ(text(top, "subNum1Text"), "-");
    EXPECT_EQ(text(top, "subNum2Text"), "-");
    EXPECT_EQ(text(top, "btnContinue"), "Read");
    EXPECT_EQ(text(top, "nextCaption"), localized("story_next_caption"));
    EXPECT_TRUE(visible(top, "btnContinue"));
    EXPECT_FALSE(visible(top, "btnEnding"));
    EXPECT_FALSE(visible(top, "btnRestart"));
    EXPECT_FALSE(visible(top, "popupNode"));
    for (const char* hidden : {"btnRanking", "btnAchivement", "btnReload"})
        EXPECT_FALSE(visible(top, hidden)) << hidden;
}

// A chapter without conditions skips the purchase window. The bought flag is still set, although
// the 120 coins stay, because that flag is what later makes the top offer to keep reading.
TEST_F(StoryTopTest, AnOpenChapterStartsWithoutPayingAndIsMarkedPaid) {
    store().setInt("totalPoint", 120);
    auto* top = openTop();
    ASSERT_TRUE(top);
    press(top, "btnContinue");
    EXPECT_EQ(store().getInt("character_1_story_bought"), 1);
    EXPECT_EQ(store().getInt("totalPoint"), 120);
    // The flag and the coins are checked right after the tap; the chapter scene is looked for only
    // once the change of scenes has had 40 frames to run.
    frames(40);
    auto* chapter = shown<CB_StoryScene>();
    ASSERT_TRUE(chapter);
    EXPECT_TRUE(chapter->normalReading());
    EXPECT_EQ(text(chapter, "nameText"), "桃花");
}

// A set bought flag on chapter "1" stands for a chapter begun and left. The level and price it
// normally asks for turn into dashes, and the button opens it without the purchase window.
TEST_F(StoryTopTest, LeavingAChapterHalfReadOffersToKeepReading) {
    store().setString("character_1_story", "1");
    store().setInt("character_1_story_bought", 1);
    auto* top = openTop();
    ASSERT_TRUE(top);
    EXPECT_EQ(text(top, "titleText"), "A Promise in the Rain");
    EXPECT_EQ(text(top, "btnContinue"), "Keep Reading");
    EXPECT_EQ(text(top, "subNum1Text"), "-");
    EXPECT_EQ(text(top, "subNum2Text"), "-");
    press(top, "btnContinue");
    EXPECT_FALSE(visible(top, "popupNode"));  // paid already: straight in
}

// Follows one purchase from window to chapter: 800 coins less the price of 500 leaves 300, in the
// store as well as in the header. The stored level counts from 0, so 2 just meets the required 3.
TEST_F(StoryTopTest, ABoughtChapterIsPaidOnceThroughTheHeader) {
    store().setString("character_1_story", "1");
    store().setInt("character_1_level", 2);  // shown level 3, as the chapter needs
    store().setInt("totalPoint", 800);
    auto* top = openTop();
    ASSERT_TRUE(top);
    EXPECT_EQ(text(top, "subNum1Text"), "3");
    EXPECT_EQ(text(top, "subNum2Text"), "500");
    press(top, "btnContinue");
    ASSERT_TRUE(visible(top, "popupNode"));
    frames(20);
    EXPECT_EQ(text(top, "popupText"), localized("popup_buy_title_story"));
    // Grey marks an offer, while a refusal uses red. The extra parentheses keep the preprocessor
    // from splitting the braced colour at its commas into several macro arguments.
    EXPECT_EQ(member<gv::LabelTTF>(top, "popupText")->color(), (gv::Color3B{95, 95, 95}));
    EXPECT_EQ(text(top, "popupNameText"), "A Promise in the Rain");
    EXPECT_EQ(text(top, "popupSubText"), "What happens in A Promise in the Rain");
    EXPECT_EQ(text(top, "popupSubNum1Text"), "3");
    EXPECT_EQ(text(top, "popupSubNum2Text"), "500");
    EXPECT_TRUE(visible(top, "btnYes"));
    EXPECT_TRUE(visible(top, "btnNo"));
    EXPECT_FALSE(visible(top, "btnOk"));
    EXPECT_FALSE(visible(top, "popupResetText"));

    // Charging the coins and setting the bought flag must share a single commit. With two, an app
    // stopped in between could keep one change without the other.
    EXPECT_EQ(gv::testing::commitsDuring([&] { press(top, "btnYes"); }),
              1);  // paid and unlocked at once
    EXPECT_EQ(store().getInt("totalPoint"), 300);
    EXPECT_EQ(store().getInt("character_1_story_bought"), 1);
    // The header keeps its own shown number, so the purchase has to reach it as well as the store.
    auto* header = childOf<CB_GlobalHeaderNode>(top);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->shownPoint(), 300);
    frames(40);
    ASSERT_TRUE(shown<CB_StoryScene>());
    // Checked again after the chapter has opened: entering it must not charge a second time.
    EXPECT_EQ(store().getInt("totalPoint"), 300);
}

// One purchase that must fail: what the player has and the exact text the window gives as the
// reason.
struct RefusalCase {
    const char* name;
    int storedLevel, coins;
    const char* text;
};

// Each case misses by a known amount: 499 coins is one short of 500, and stored level 1 is shown
// as 2, one short of 3. When both are short, the level is named first and the coins follow on a
// second line.
TEST_F(StoryTopTest, ARefusedPurchaseExplainsAndChargesNothing) {
    // The chapter needs level 3 and 500 coins.
    const RefusalCase cases[] = {
        {"coins short", 2, 499, "Not enough coins yet."},
        {"level short", 1, 900, "Momoka's level is not high enough yet."},
        {"both short", 0, 0, "Momoka's level is not high enough yet.\nNot enough coins yet."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store, so the chapter, the flag, the level and the coins are written
        // anew each time.
        store().setString("character_1_story", "1");
        store().setInt("character_1_story_bought", 0);
        store().setInt("character_1_level", c.storedLevel);
        store().setInt("totalPoint", c.coins);
        auto* top = openTop();
        ASSERT_TRUE(top);
        press(top, "btnContinue");
        frames(20);
        EXPECT_EQ(text(top, "popupText"), c.text);
        EXPECT_EQ(member<gv::LabelTTF>(top, "popupText")->color(), (gv::Color3B{255, 0, 0}));
        // A refusal leaves only OK to press; the yes and no buttons belong to the offer.
        EXPECT_TRUE(visible(top, "btnOk"));
        EXPECT_FALSE(visible(top, "btnYes"));
        EXPECT_FALSE(visible(top, "btnNo"));
        press(top, "btnOk");
        EXPECT_FALSE(visible(top, "popupNode"));
        // Closing the window must hide btnCover too, not just the popup.
        EXPECT_FALSE(visible(top, "btnCover"));
        EXPECT_EQ(store().getInt("totalPoint"), c.coins);
        EXPECT_EQ(store().getInt("character_1_story_bought"), 0);
    }
}

// Stored love with the percentage and the ending title it must lead to. The stored number is not
// itself the percentage: 38 is shown as 74%.
struct EndingCase {
    const char* stored;
    int love;
    const char* percent;
    const char* title;
};

// The two neighbouring values 38 and 39 show 74% and 76% and lie on either side of the switch
// between the endings. Love of 60 checks that the percentage stops at 100. No ending is opened
// here, so each visit is free to choose again.
TEST_F(StoryTopTest, TheEndingOfferedFollowsLoveAtEachVisit) {
    const EndingCase cases[] = {{"ed", 38, "74%", "See You"},
                                {"ed", 39, "76%", "Always Together"},
                                {"ed", 60, "100%", "Always Together"}};
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.percent);
        store().setString("character_1_story", c.stored);
        store().setInt("character_1_love", c.love);
        auto* top = openTop();
        ASSERT_TRUE(top);
        EXPECT_EQ(text(top, "loveNumText"), c.percent);
        EXPECT_EQ(text(top, "titleText"), c.title);
        // The choice is made while showing the top and is not written over the stored "ed";
        // otherwise the first case would fix the ending for later visits.
        EXPECT_EQ(store().getString("character_1_story"), "ed");  // the stored key stays
        EXPECT_FALSE(top->cleared());
    }
}

// A reader at 74% opens the ending for lower love, gains love inside it and
// leaves: keep reading goes on in that ending, as does the ending button of a
// cleared story. Only an ending read to its end lets love choose again.
TEST_F(StoryTopTest, AnEndingBegunIsKeptWhateverLoveDoesMeanwhile) {
    struct Case {
        const char* stored;
        const char* button;
    };
    // An unfinished ending is entered through btnContinue, one of a cleared story through
    // btnEnding. Both ways must hold on to the ending that was begun.
    for (const Case& c : {Case{"ed", "btnContinue"}, Case{"clear", "btnEnding"}}) {
        SCOPED_TRACE(c.stored);
        store().setString("character_1_story", c.stored);
        // Marks the clear as already counted. Otherwise the "clear" case would bring up the reward
        // window and its message on opening.
        store().setInt("character_1_story_clear_check", 1);
        store().setInt("character_1_clear", 1);
        store().setInt("character_1_love", 38);
        auto* top = openTop();
        ASSERT_TRUE(top);
        // Key "21" is the ending "See You" for lower love, "22" the other one, "Always Together".
        EXPECT_EQ(top->currentKey(), "21");
        // Pressing the button is what ties the reader to the ending; merely seeing it offered does
        // not.
        press(top, c.button);
        frames(40);
        ASSERT_TRUE(shown<CB_StoryScene>());

        store().setInt("character_1_love", 39);  // 76%, as a choice inside it gives
        top = openTop();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->currentKey(), "21");
        EXPECT_EQ(text(top, "titleText"), "See You");

        // Ends the reading of "21". Love is still 39, so the next top is free to offer "22". This
        // also releases the choice for the second case, which starts again at love 38.
        story::finishChapter(store(), 1, "21", "clear");
        top = openTop();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->currentKey(), "22");
    }
}

// The story is "clear" but not yet counted, so opening the top does the counting: the clear count
// goes to 1, the face is set to 1, and 5 stones make 2 into 7. A second visit must repeat none of
// the rewards.
TEST_F(StoryTopTest, TheFirstClearIsCountedOnceWithStonesAndTheAchievement) {
    store().setString("character_1_story", "clear");
    store().setInt("character_1_love", 51);
    store().setInt("totalStone", 2);
    auto* top = openTop();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->cleared());
    EXPECT_EQ(text(top, "clearNumText"), "1");
    EXPECT_EQ(store().getInt("character_1_face"), 1);
    EXPECT_EQ(store().getInt("totalStone"), 7);
    auto* reward = childOf<CB_GetItemWindowNode>(top);
    ASSERT_TRUE(reward);
    EXPECT_EQ(text(reward, "presentText"), "5");
    EXPECT_EQ(text(reward, "infoText"), localized("index_getitem_get_story"));
    EXPECT_TRUE(sent("setAchievement@clearStory1@100@show"));
    const auto boxes = gv::message_box::shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, localized("story_clear_message"));
    EXPECT_EQ(boxes[0].title, localized("story_clear_title"));

    EXPECT_FALSE(visible(top, "btnContinue"));
    EXPECT_TRUE(visible(top, "btnEnding"));
    EXPECT_TRUE(visible(top, "btnRestart"));
    EXPECT_EQ(text(top, "titleText"), "Always Together");

    // Removes the boxes and commands of the first visit, so the checks below see only what the
    // second one does.
    gv::message_box::dismissAll();
    commands_.clear();
    auto* again = openTop();
    ASSERT_TRUE(again);
    EXPECT_EQ(text(again, "clearNumText"), "1");
    EXPECT_EQ(store().getInt("totalStone"), 7);
    EXPECT_FALSE(sent("setAchievement@clearStory1@100@show"));
    EXPECT_TRUE(gv::message_box::shown().empty());
}

// Love of 10 selects "21", and the clear is already counted, so no reward window gets in the way.
// The script line at the end shows that the button opened an ending to read.
TEST_F(StoryTopTest, TheEndingButtonReadsTheEndingAgain) {
    store().setString("character_1_story", "clear");
    store().setInt("character_1_story_clear_check", 1);
    store().setInt("character_1_clear", 1);
    store().setInt("character_1_love", 10);
    auto* top = openTop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->currentKey(), "21");
    EXPECT_EQ(text(top, "nextCaption"), localized("story_cleared_caption"));
    press(top, "btnEnding");
    frames(40);
    auto* ending = shown<CB_StoryScene>();
    ASSERT_TRUE(ending);
    EXPECT_EQ(text(ending, "scriptText"), "またね。");
}

// Two ways to have nothing to offer: idol 2 is at a chapter that is still to come, while idol 3
// has a stored key "9" that its list does not know. The player sees the same in both cases, but
// the unknown key must also be logged.
TEST_F(StoryTopTest, ComingSoonDisablesContinue) {
    struct Case {
        int idol;
        const char* stored;
        const char* logLine;
    };
    const Case cases[] = {{2, "1", nullptr},
                          {3, "9", "plist/story_list_3.plist: no chapter \"9\" to offer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idol);
        store().setInt("selectCharacter", c.idol);
        store().setString("character_" + std::to_string(c.idol) + "_story", c.stored);
        auto* top = openTop();
        ASSERT_TRUE(top);
        EXPECT_EQ(text(top, "btnContinue"), "Coming Soon");
        EXPECT_FALSE(member<gv::ControlButton>(top, "btnContinue")->isEnabled());
        EXPECT_EQ(text(top, "titleText"), localized("common_story_comingsoon"));
        EXPECT_EQ(text(top, "subNum1Text"), "-");
        EXPECT_EQ(text(top, "subNum2Text"), "-");
        // A null logLine means only that no log line is required; the case does not check that the
        // log is empty.
        if (c.logLine) {
            EXPECT_TRUE(logged(c.logLine));
        }
    }
}

// A reset takes back the story key, the love and the clear check, while the clear count and the
// archive stay. With the check at 0 again, the next clear can be counted as a new one.
TEST_F(StoryTopTest, AResetKeepsTheClearsAndRebuildsTheTopAtChapterZero) {
    store().setString("character_1_story", "clear");
    store().setInt("character_1_story_clear_check", 1);
    store().setInt("character_1_clear", 1);
    store().setInt("character_1_face", 1);
    store().setInt("character_1_love", 45);
    store().setString("story_archive", "1_22,1_1");
    auto* top = openTop();
    ASSERT_TRUE(top);
    press(top, "btnRestart");
    EXPECT_TRUE(visible(top, "popupNode"));
    // The purchase and the reset share one popup: the reset shows its own text and hides buyNode.
    EXPECT_TRUE(visible(top, "popupResetText"));
    EXPECT_FALSE(visible(top, "buyNode"));
    EXPECT_EQ(text(top, "popupResetText"), localized("story_popup_reset"));
    press(top, "btnYes");
    EXPECT_EQ(store().getString("character_1_story"), "0");
    EXPECT_EQ(store().getInt("character_1_love"), 0);
    EXPECT_EQ(store().getInt("character_1_story_clear_check"), 0);
    EXPECT_EQ(store().getInt("character_1_clear"), 1);
    EXPECT_EQ(store().getString("story_archive"), "1_22,1_1");

    // The top is not refreshed in place. CB_ResetStoryScene is shown in between and then opens a
    // new top, so the checks below use the rebuilt scene and not the old pointer.
    frames(40);
    EXPECT_TRUE(shown<CB_ResetStoryScene>());
    frames(60);
    auto* rebuilt = shown<CB_StoryTopScene>();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(text(rebuilt, "titleText"), "First Steps");
    EXPECT_EQ(text(rebuilt, "loveNumText"), "0%");
    EXPECT_EQ(text(rebuilt, "clearNumText"), "1");
    EXPECT_TRUE(visible(rebuilt, "btnContinue"));
    EXPECT_FALSE(visible(rebuilt, "btnEnding"));
    EXPECT_FALSE(visible(rebuilt, "btnRestart"));
}

// Since both windows share the popup, each must undo what the other changed. The order is
// purchase, reset, purchase, with No in between, and the last window must look like the first.
TEST_F(StoryTopTest, AResetWindowAnsweredNoLeavesThePurchaseWindowWhole) {
    store().setString("character_1_story", "1");
    store().setInt("character_1_level", 2);
    store().setInt("totalPoint", 800);
    auto* top = openTop();
    ASSERT_TRUE(top);
    press(top, "btnContinue");
    press(top, "btnNo");
    // The restart button is only shown on a cleared story; its window is the same.
    top->btnRestartCallback(nullptr);
    // The purchase title has to be emptied, or it would stand in the reset window along with the
    // reset text.
    EXPECT_EQ(text(top, "popupText"), "");
    press(top, "btnNo");
    // No leaves the progress alone; a reset would have stored "0".
    EXPECT_EQ(store().getString("character_1_story"), "1");
    press(top, "btnContinue");
    EXPECT_TRUE(visible(top, "buyNode"));
    EXPECT_FALSE(visible(top, "popupResetText"));
    EXPECT_EQ(text(top, "popupText"), localized("popup_buy_title_story"));
    EXPECT_EQ(text(top, "popupNameText"), "A Promise in the Rain");
}

}  // namespace
}  // namespace glintvale::testing
