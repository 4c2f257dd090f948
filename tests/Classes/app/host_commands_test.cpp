/*
 * Pins down the texts the game sends to its host and what the player sees when the host leaves an
 * answer. A recorder set as the host call collects each command with its kind, so a test fills the
 * store, triggers the sending code and compares the recorded lists in order. Command texts are
 * fields joined by "@", and one table checks the builders without a fixture. The store is a shared
 * instance: it is opened before the app is created and closed after the app is released.
 */
#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/HostBridge.h"
#include "app/HostCommands.h"
#include "app/Screenshot.h"
#include "app/StoreKeys.h"
#include "io/KeyValueStore.h"
#include "scene/Scene.h"
#include "support/TextFixture.h"
#include "ui/MessageBox.h"

namespace glintvale {
namespace {

using Commands = std::vector<std::string>;

// A fresh store and the app, with every command the host would get recorded.
class HostCommandsTest : public gv::testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        store().open(path("store.sqlite"));
        app_ = GameApp::create();
        // The recorder goes in only after the app exists, so commands sent during its creation
        // would not show up in sent_.
        NativeCodeLauncher::setHostCall(
            [this](const std::string& command, const std::string& kind) {
                sent_.push_back(command);
                kinds_.push_back(kind);
            });
    }
    void TearDown() override {
        // Removed first because it captures this: a command sent while the app is released must
        // not reach a fixture that is ending.
        NativeCodeLauncher::setHostCall(nullptr);
        app_ = nullptr;
        store().close();
        TextFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }

    gv::RefPtr<GameApp> app_;
    Commands sent_;
    Commands kinds_;
};

// The scores every idol reports, in the order they are sent.
Commands boards(const std::string& prefix, std::initializer_list<int> values) {
    // The order of this array is the order of the batch. values pairs with it by position and may
    // hold at most six entries: boards("level", {1, 5}) gives "setLeaderboard@level1Num@1" and
    // "setLeaderboard@level2Num@5".
    const int idols[] = {1, 2, 3, 4, 5, 100};
    Commands out;
    int i = 0;
    for (int value : values)
        out.push_back("setLeaderboard@" + prefix + std::to_string(idols[i++]) + "Num@" +
                      std::to_string(value));
    return out;
}

Commands joined(std::initializer_list<Commands> parts) {
    Commands out;
    for (const Commands& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(HostCommandsTest, ScoreBatchOnAFreshStore) {
    reloadGameCenterFunction();
    // An empty store reports level 1, because levels are stored one lower than they are shown,
    // while clears and goods start at 0. The batch has 18 scores and 17 achievements; viewMoreApp
    // and the clearStory entries are absent, since nothing in the store marks them as reached.
    const Commands expected = joined({
        boards("level", {1, 1, 1, 1, 1, 1}),
        boards("clear", {0, 0, 0, 0, 0, 0}),
        boards("goods", {0, 0, 0, 0, 0, 0}),
        {"setAchievement@completeCostume1@0@no", "setAchievement@completeCostume2@0@no",
         "setAchievement@completeCostume3@0@no", "setAchievement@completeCostume4@0@no",
         "setAchievement@completeCostume5@0@no"},
        {"setAchievement@completeGoods1@0@no", "setAchievement@completeGoods2@0@no",
         "setAchievement@completeGoods3@0@no", "setAchievement@completeGoods4@0@no",
         "setAchievement@completeGoods5@0@no", "setAchievement@completeGoods100@0@no"},
        {"setAchievement@completeStage1@0@no", "setAchievement@completeStage2@0@no",
         "setAchievement@completeStage3@0@no", "setAchievement@completeStage4@0@no",
         "setAchievement@completeStage5@0@no", "setAchievement@completeStage100@0@no"},
    });
    EXPECT_EQ(sent_, expected);
    EXPECT_EQ(kinds_, Commands(expected.size(), "command"));
}

TEST_F(HostCommandsTest, ScoreBatchReportsWhatTheStoreHolds) {
    store().setInt("character_2_level", 4);
    store().setInt("character_100_clear", 3);
    store().setInt("character_5_sales", 1200);
    store().setInt("achievementViewMoreApp", 1);
    store().setInt("achievementClearStory3", 1);
    store().setInt("achievementClearStory100", 1);
    store().setInt("achievementClearStory4", 2);  // only 1 counts as reported
    store().setInt("achievementCompleteCostume5", 40);
    store().setInt("achievementCompleteGoods100", 75);
    store().setInt("achievementCompleteStage1", 100);
    store().flush();
    reloadGameCenterFunction();
    // These are the 35 entries of an empty store plus one each for viewMoreApp, clearStory3 and
    // clearStory100; the 2 stored for clearStory4 adds none. The exact size also keeps the indices
    // below in range.
    ASSERT_EQ(sent_.size(), 38u);
    // Six idols per score put level at 0 to 5, clear at 6 to 11 and goods at 12 to 17. Index 16 is
    // therefore goods for the fifth idol, read from its "sales" value.
    EXPECT_EQ(sent_[1], "setLeaderboard@level2Num@5");
    EXPECT_EQ(sent_[11], "setLeaderboard@clear100Num@3");
    EXPECT_EQ(sent_[16], "setLeaderboard@goods5Num@1200");

    // The largest stored level is reported as shown, one more, not wrapped.
    store().setInt("character_2_level", INT_MAX);
    sent_.clear();
    reloadGameCenterFunction();
    ASSERT_GT(sent_.size(), 1u);
    // 2147483647 + 1 does not fit an int, so the sum has to be made in a wider type.
    EXPECT_EQ(sent_[1], "setLeaderboard@level2Num@2147483648");
    // The achievements follow the 18 scores, and a stored 1 is sent as 100.
    const Commands achievements(sent_.begin() + 18, sent_.begin() + 21);
    EXPECT_EQ(achievements,
              (Commands{"setAchievement@viewMoreApp@100@no", "setAchievement@clearStory3@100@no",
                        "setAchievement@clearStory100@100@no"}));
    // Costumes fill 21 to 25 for idols 1 to 5, goods 26 to 31 and stages 32 to 37, the last two
    // groups ending with idol 100. Stored values go out unchanged.
    EXPECT_EQ(sent_[25], "setAchievement@completeCostume5@40@no");
    EXPECT_EQ(sent_[31], "setAchievement@completeGoods100@75@no");
    EXPECT_EQ(sent_[32], "setAchievement@completeStage1@100@no");
}

TEST_F(HostCommandsTest, SendCarriesTheCommandKind) {
    commands::send(commands::gaView(view::kSettingAchievement));
    EXPECT_EQ(sent_, Commands{"gaView@setting/achivement"});
    EXPECT_EQ(kinds_, Commands{"command"});
}

TEST(HostCommandTexts, FieldsAsTheHostReadsThem) {
    using namespace commands;
    struct Case {
        std::string built;
        const char* expected;
    };
    // Empty fields keep their place between the separators, so the ones after them do not shift:
    // facebook with no picture has two "@" in a row. Flags become 0 or 1 in the ad commands and
    // "show" or "no" in setAchievement.
    const Case cases[] = {
        {initAd(), "initAd"},
        {admobAd(false), "admobAd@0"},
        {admobAd(true), "admobAd@1"},
        {icon1Ad(true), "icon1Ad@1"},
        {icon1Ad(false), "icon1Ad@0"},
        {cpi2Ad(), "cpi2Ad"},
        {cpi3Ad(), "cpi3Ad"},
        {reword1Ad(), "reword1Ad"},
        {checkReword1Point(), "checkReword1Point"},
        {checkPoint(), "checkPoint"},
        {checkContactPoint(), "checkContactPoint"},
        {gaView(view::kCharacterInfoTwitter), "gaView@character_info/twitter"},
        {setAchievement(achievement::kViewMoreApp, 100, true),
         "setAchievement@viewMoreApp@100@show"},
        {setAchievement(achievement::completeGoods(100), 0, false),
         "setAchievement@completeGoods100@0@no"},
        {setLeaderboard(leaderboard::goods(3), 90), "setLeaderboard@goods3Num@90"},
        {getAchievement(), "getAchievement@nil"},
        {getLeaderboard(), "getLeaderboard@nil"},
        {startNotification(kNotificationDelay, "Come back!"), "startNotification@21600@Come back!"},
        {stopNotification("Come back!"), "stopNotification@Come back!"},
        // Text only: an empty picture field, and the closing "@".
        {twitter("Hello", "", TweetKind::Normal), "twitter@Hello@@NORMAL@"},
        {twitter("Hi", "/data/screenshot.jpg", TweetKind::Photo),
         "twitter@Hi@/data/screenshot.jpg@PHOTO@"},
        {twitter("PR", "/p.jpg", TweetKind::Promotion), "twitter@PR@/p.jpg@PR@"},
        {facebook("Hi", "", "https://example.org/g"), "facebook@Hi@@https://example.org/g"},
        {line("Hi there"), "line@Hi there"},
        {savePhoto("download/sns/sns_3.png"), "savePhoto@download/sns/sns_3.png"},
        {url("https://example.org"), "url@https://example.org"},
        {fandq("https://example.org/faq", kSupportSubject, kSupportBody),
         "fandq@https://example.org/faq@Glintvale Support:@ "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST_F(HostCommandsTest, ScreenshotIsTheRunningSceneAtFrameSize) {
    gv::FileUtils::instance().setWritablePath(dir_.string() + "/");
    gv::Scene* scene = gv::Scene::create();
    scene->addChild(gv::LayerColor::create({200, 0, 0, 255}, 160, 480));  // the left half
    gv::Director::instance().runWithScene(scene);
    frames();
    const std::string shot = saveScreenShot();
    EXPECT_EQ(shot, path("screenshot.jpg"));
    gv::testing::SurfacePtr picture = gv::testing::loadRgba(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 960);
    // The layer is 160 units wide and covers half of a 640 pixel picture, so the red ends at x =
    // 320. Columns 160 and 480 are the middles of the two halves, far from the edge.
    const gv::Color4B left = gv::testing::pixelAt(picture.get(), 160, 480);
    const gv::Color4B right = gv::testing::pixelAt(picture.get(), 480, 480);
    EXPECT_GT(left.r, 170);  // JPEG is lossy; clearly red, then clearly black
    EXPECT_LT(left.g, 40);
    EXPECT_LT(right.r, 40);
}

// A host that cannot carry out a command leaves its answer in the store; the
// player reads it once, in the device language, with what the host put in.
TEST_F(HostCommandsTest, AnAnswerTheHostLeavesIsShownOnceAndCleared) {
    std::string answer;
    // This replaces the fixture's recorder, so sent_ stays empty here. It holds answer by
    // reference and reads it at each call, which lets the test change what the host leaves by
    // assigning to the variable.
    NativeCodeLauncher::setHostCall([&answer](const std::string&, const std::string&) {
        gv::KeyValueStore::shared().setString(keys::kHostAnswer, answer);
    });
    const auto shown = [] { return gv::message_box::shown(); };
    const auto text = [this](const char* key) { return app_->LocalizedString(key, ""); };

    app_->NativeCommandFunction(commands::gaView("stoneshop"), commands::kKind);
    EXPECT_TRUE(shown().empty());

    answer = answers::kNoOfferStones;
    app_->NativeCommandFunction(commands::checkReword1Point(), commands::kKind);
    app_->NativeCommandFunction(commands::checkPoint(), commands::kKind);  // the same again
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, text("host_answer_no_offer_stones"));
    EXPECT_EQ(shown()[0].title, text("host_answer_title"));
    // The key is emptied once read, otherwise the same message would come back with the next
    // command.
    EXPECT_EQ(store().getString(keys::kHostAnswer), "");
    gv::message_box::dismissAll();

    answer = answers::shareNotOpened("/home/p/Pictures/Glintvale/glintvale-20260110-120000.jpg");
    app_->NativeCommandFunction(commands::line("Hi"), commands::kKind);
    ASSERT_EQ(shown().size(), 1u);
    // The path goes into the text in place of its "%s", so the path must be there and the
    // placeholder must not.
    EXPECT_NE(shown()[0].text.find("/home/p/Pictures/Glintvale/glintvale-20260110-120000.jpg"),
              std::string::npos);
    EXPECT_EQ(shown()[0].text.find("%s"), std::string::npos);
    gv::message_box::dismissAll();

    // An answer starts with the key of a localised text; one that matches no text is logged and
    // not shown to the player.
    answer = "no_such_text";
    app_->NativeCommandFunction(commands::line("Hi"), commands::kKind);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(logged("host: the answer \"no_such_text\" names no text"));
}

TEST_F(HostCommandsTest, NoScreenshotWithoutAScene) {
    // No scene was run in this test, so there is nothing to capture.
    EXPECT_EQ(saveScreenShot(), "");
    EXPECT_TRUE(logged("no running scene"));
}

}  // namespace
}  // namespace glintvale
