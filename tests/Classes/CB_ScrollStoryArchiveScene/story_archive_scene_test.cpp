// The story archive on the test's own story (support/StoryFixture.h): its
// rows follow "story_archive" newest first with each idol's face, it explains
// itself at every opening, and a tapped row leaves the archive and is read
// again as a replay.
#include <gtest/gtest.h>

#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_ScrollStoryArchiveScene/CB_ScrollStoryArchiveScene.h"
#include "CB_StoryScene/CB_StoryScene.h"
#include "CB_StoryTopScene/CB_StoryTopScene.h"
#include "scene/Texture.h"
#include "support/StoryFixture.h"

namespace glintvale::testing {
namespace {

class StoryArchiveTest : public StoryFixture {
protected:
    void SetUp() override {
        // Set before the base set-up, so that whatever it loads by language is already English, as
        // the expected row titles are.
        gv::Application::setCurrentLanguage(gv::Language::English);
        StoryFixture::SetUp();
        store().setInt("selectCharacter", 1);
        store().setInt("howtoStoryFlg", 1);
    }
    CB_ScrollStoryArchiveScene* openArchive() {
        return show<CB_ScrollStoryArchiveScene>("CB_ScrollStoryArchiveScene");
    }
    std::string localized(const std::string& key) { return app_->LocalizedString(key, ""); }
    // Expects exactly one box, so it must run before dismissAll(). A failed ASSERT in here ends
    // only this helper, and the calling test goes on.
    void expectTheAlert() {
        const auto boxes = gv::message_box::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, localized("story_archive_alert"));
        EXPECT_EQ(boxes[0].title, localized("story_archive_alert_title"));
    }
    // Textures are compared by pointer, which works because the cache hands out the same texture
    // for the same file name.
    static gv::Texture2D* face(int idol) {
        return gv::TextureCache::instance().addImage("common_tab_icon_face_" +
                                                     std::to_string(idol) + ".png");
    }
};

TEST_F(StoryArchiveTest, RowsShowTheFinishedChaptersNewestFirstWithTheIdolsFace) {
    // An idol that does not exist and a chapter her list does not hold are
    // left out, with a line in the log.
    store().setString("story_archive", "2_1,1_0,9_0,3_0,1_7");
    // Entries read idol_chapter and are stored newest first. Of these five, 9_0 and 1_7 drop out,
    // and 2_1, 1_0 and 3_0 stay in that order.
    auto* archive = openArchive();
    ASSERT_TRUE(archive);
    EXPECT_TRUE(sent("gaView@archive"));
    expectTheAlert();
    EXPECT_TRUE(logged("\"9_0\" names no idol"));
    EXPECT_TRUE(logged("\"1_7\" has no entry in plist/story_list_1.plist"));

    ASSERT_NE(archive->table(), nullptr);
    EXPECT_EQ(archive->table()->viewSize(), gv::Size(400, 316));
    // The table is 400 wide over rows of 320, so it starts at (320 - 400) / 2 = -40 and reaches 40
    // past the rows on either side.
    EXPECT_EQ(archive->table()->convertToWorldSpace({0, 0}), gv::Vec2(-40, 56));
    EXPECT_EQ(archive->table()->cellSize(), gv::Size(320, 70));
    EXPECT_EQ(archive->titleBar()->leftMode(), TitleLeftMode::StoryTop);
    EXPECT_EQ(member<gv::LabelBMFont>(archive->titleBar(), "titleText")->string(),
              localized("global_title_story_archive"));

    ASSERT_EQ(archive->numberOfRows(*archive->table()), 3);
    const struct {
        const char* name;
        int idol;
    } rows[] = {{"To Be Continued", 2}, {"First Steps", 1}, {"New Leaves", 3}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MyTableViewCell* cell = archive->cellAtRow(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTextString(), rows[i].name);
        EXPECT_EQ(cell->getImageSprite()->texture(), face(rows[i].idol));
        EXPECT_EQ(cell->imageUnderlay(), nullptr);
        EXPECT_FALSE(cell->getLineSprite()->isVisible());
        // The goods lists use the same cell class and fill these labels; here they have nothing to
        // show and must stay hidden.
        EXPECT_FALSE(cell->getDetail1Label()->isVisible());
        EXPECT_FALSE(cell->getDetail2Label()->isVisible());
    }
    EXPECT_FALSE(archive->isPanelOpen());
}

TEST_F(StoryArchiveTest, AnEmptyArchiveStillExplainsItself) {
    // Nothing was stored as the archive. The table is still built, with no rows, and the alert
    // does not depend on there being any.
    auto* archive = openArchive();
    ASSERT_TRUE(archive);
    ASSERT_NE(archive->table(), nullptr);
    EXPECT_EQ(archive->numberOfRows(*archive->table()), 0);
    expectTheAlert();
}

TEST_F(StoryArchiveTest, ATappedRowLeavesTheArchiveAndIsReadAgainAsAReplay) {
    // Progress already past the chapter to be replayed, and some love, so that a replay that wrote
    // either would be noticed.
    store().setString("character_1_story", "1");
    store().setInt("character_1_love", 7);
    store().setString("story_archive", "2_0,1_0,3_0");
    auto* archive = openArchive();
    ASSERT_TRUE(archive);
    gv::message_box::dismissAll();
    // Row 1 is 1_0, the middle entry: taking it out must keep its neighbours in order with a
    // single comma between them.
    tap(centreOf(archive->cellAtRow(1)));
    // Checked before any further frames run: the tap itself takes the entry out, not the end of
    // the replay.
    EXPECT_EQ(store().getString("story_archive"), "2_0,3_0");
    frames(40);
    auto* replay = shown<CB_StoryScene>();
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->normalReading());
    // Idol 1's chapter "0", from its first step.
    EXPECT_EQ(member<gv::LabelTTF>(replay, "scriptText")->string(), "おはよう、さん！");
    EXPECT_EQ(store().getString("character_1_story"), "1");
    EXPECT_EQ(store().getInt("character_1_love"), 7);
}

TEST_F(StoryArchiveTest, ReplayingTheOnlyChapterEmptiesTheArchive) {
    store().setString("story_archive", "3_0");
    auto* archive = openArchive();
    ASSERT_TRUE(archive);
    gv::message_box::dismissAll();
    tap(centreOf(archive->cellAtRow(0)));
    EXPECT_EQ(store().getString("story_archive"), "");
    // Opened again, the archive no longer shows it.
    frames(40);
    // The frames above let the change to the replay finish, so this is a newly built archive that
    // reads the store again.
    archive = openArchive();
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->numberOfRows(*archive->table()), 0);
}

TEST_F(StoryArchiveTest, TheBackButtonLeadsToTheStoryTop) {
    auto* archive = openArchive();
    ASSERT_TRUE(archive);
    gv::message_box::dismissAll();
    // The alert from the opening is put away first, then the title bar's own left button is
    // tapped, which this screen sets to lead to the story top.
    tap(centreOf(member<gv::Node>(archive->titleBar(), "btnLeft")));
    frames(3);
    EXPECT_TRUE(shown<CB_StoryTopScene>());
}

}  // namespace
}  // namespace glintvale::testing
