// The how-to pages: each topic's number of pages, turning that goes round
// both ways, and a topic of one page, which shows no arrows.
#include <gtest/gtest.h>

#include "CB_HowtoScene/CB_HowtoScene.h"
#include "CB_HowtoScene/HowtoPages.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

// Topics 1 to 4 have page counts of their own; any other number tried here, including 0 and a
// negative one, counts as a single page rather than none.
TEST(HowtoPages, EachTopicHasItsPages) {
    const struct {
        int topic, pages;
    } cases[] = {{1, 5}, {2, 6}, {3, 3}, {4, 2}, {0, 1}, {5, 1}, {-1, 1}, {100, 1}};
    for (const auto& c : cases) EXPECT_EQ(howto::pageCount(c.topic), c.pages) << c.topic;
}

// Pages count from 0, so of five pages the last is 4: next from 4 is 0, and previous from 0 is 4,
// not -1. With two pages both directions meet on the other page, and with one page both stay on 0.
TEST(HowtoPages, TurningGoesRoundBothWays) {
    const struct {
        int count, page, next, previous;
    } cases[] = {
        {2, 0, 1, 1}, {2, 1, 0, 0}, {5, 0, 1, 4}, {5, 2, 3, 1}, {5, 4, 0, 3}, {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.count));
        EXPECT_EQ(howto::nextPage(c.page, c.count), c.next);
        EXPECT_EQ(howto::previousPage(c.page, c.count), c.previous);
    }
}

// Pages are passed counting from 0 but written counting from 1, so page 1 of topic 4 becomes
// "howto_4_2". The topic number goes into the keys unchanged.
TEST(HowtoPages, TextsAndPictureByTopicAndPage) {
    EXPECT_EQ(howto::pageLabel(0, 2), "1/2");
    EXPECT_EQ(howto::pageLabel(5, 6), "6/6");
    EXPECT_EQ(howto::titleKey(3), "howto_title_3");
    EXPECT_EQ(howto::descriptionKey(4, 1), "howto_4_2_description");
    // Every language asks for the Japanese name; each finds its own picture.
    EXPECT_EQ(howto::pictureName(1, 4), "howto_img_1_5_ja.png");
}

using HowtoScreen = testing::WindowFixture;

TEST_F(HowtoScreen, ReportsItsViewAndHidesTheIconAdvertisementWhenMade) {
    auto pages = open<CB_HowtoScene>("CB_HowtoScene");
    // Both commands come from building the screen, before any initFunction call. The assertion on
    // their number also guards the two index reads below.
    ASSERT_EQ(commands_.size(), 2u);
    EXPECT_EQ(commands_[0], "gaView@howto");
    EXPECT_EQ(commands_[1], "icon1Ad@0");
}

TEST_F(HowtoScreen, ATopicOfOnePageShowsNoArrowsAndThePictureKeepsIt) {
    auto pages = open<CB_HowtoScene>("CB_HowtoScene");
    pages->initFunction(7, 0);
    EXPECT_FALSE(find(pages.get(), "btnNext")->isVisible());
    EXPECT_FALSE(find(pages.get(), "btnPrev")->isVisible());
    // Pressing the picture turns the page as well. Topic 7 has one page, so the turn goes from 0
    // round to 0 and the label stays "1/1".
    pages->btnFullCallback(find(pages.get(), "btnFull"));
    EXPECT_EQ(pages->page(), 0);
    EXPECT_EQ(dynamic_cast<gv::LabelBMFont*>(find(pages.get(), "pageNumText"))->string(), "1/1");
}

TEST_F(HowtoScreen, EveryPageOfEveryTopicHasItsWordsInBothLanguages) {
    for (gv::Language language : {gv::Language::Japanese, gv::Language::English}) {
        gv::Application::setCurrentLanguage(language);
        gv::FileUtils::instance().setSearchPaths({"hd"});
        // The language is set before the app is created, so each round looks its texts up with an
        // app made under that language.
        auto app = GameApp::create();
        for (int topic = 1; topic <= 4; ++topic) {
            // The fallback is empty, so a key without a text yields an empty string and fails
            // here.
            EXPECT_NE(app->LocalizedString(howto::titleKey(topic), ""), "") << topic;
            EXPECT_NE(app->LocalizedString("howto_list_btn_" + std::to_string(topic), ""), "");
            for (int page = 0; page < howto::pageCount(topic); ++page)
                EXPECT_NE(app->LocalizedString(howto::descriptionKey(topic, page), ""), "")
                    << howto::descriptionKey(topic, page);
        }
    }
    // The language is set for the whole process, so it is put back for the tests that follow.
    gv::Application::setCurrentLanguage(gv::Language::English);
}

}  // namespace
}  // namespace glintvale
