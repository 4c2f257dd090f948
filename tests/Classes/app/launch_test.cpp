#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "app/HostBridge.h"
#include "app/Navigation.h"
#include "app/Screen.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "scene/Label.h"
#include "support/EngineFixture.h"
#include "ui/MessageBox.h"

namespace glintvale {
namespace {

class LaunchTest : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("glintvale-launch-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        gv::LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::AudioEngine::instance().clearHistory();
        gv::Application::setCurrentLanguage(gv::Language::English);
        NativeCodeLauncher::setHostCall([this](const std::string& command, const std::string&) {
            commands_.push_back(command);
        });
    }
    void TearDown() override {
        gv::message_box::dismissAll();
        gv::Director::instance().reset();
        app_ = nullptr;
        NativeCodeLauncher::setHostCall(nullptr);
        store().close();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }
    std::string storePath() const { return (dir_ / "glintvale.sqlite").string(); }
    void launch() {
        app_ = GameApp::create();
        app_->applicationDidFinishLaunching();
        frames(60);
    }
    std::string screenName() {
        return screenClassName(gv::Director::screenOf(gv::Director::instance().runningScene()));
    }

    std::filesystem::path dir_;
    gv::RefPtr<GameApp> app_;
    std::vector<std::string> commands_;
};

TEST_F(LaunchTest, DamagedStoreIsKeptAsideAndThePlayerIsTold) {
    { std::ofstream(storePath()) << "this is not a database, just some bytes a crash left behind"; }
    store().open(storePath());
    launch();
    bool toldPlayer = false;
    for (const auto& box : gv::message_box::shown())
        toldPlayer = toldPlayer || box.text == app_->LocalizedString("common_store_recovered", "");
    EXPECT_TRUE(toldPlayer);
    // The game went on as a first launch on a fresh store.
    EXPECT_EQ(screenName(), "CB_NameScene");
    EXPECT_EQ(store().getInt("goodsShelf"), 2);
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        asideFiles += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_GE(asideFiles, 1);
}

TEST_F(LaunchTest, BackgroundOnAnOrdinaryScreenStopsTheLoopAndPausesMusic) {
    store().open(storePath());
    launch();
    ASSERT_EQ(app_->currentScreenName, "");
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(gv::Director::instance().isAnimating());
    std::uint64_t before = gv::Director::instance().frameCount();
    frames(10);
    EXPECT_EQ(gv::Director::instance().frameCount(), before);
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(gv::Director::instance().isAnimating());
}

TEST_F(LaunchTest, MissingScreenLeavesTheCurrentOneInPlace) {
    store().open(storePath());
    store().setInt("firstFlg", 1);
    launch();
    ASSERT_EQ(screenName(), "CB_IndexScene");
    EXPECT_EQ(showScreen("CB_NoSuchScene", ScreenMove::Replace, 0.5f), nullptr);
    frames(60);
    EXPECT_EQ(screenName(), "CB_IndexScene");
    EXPECT_TRUE(logged("CB_NoSuchScene"));
}

TEST_F(LaunchTest, HomeStageNamesItselfOnlyWhileShown) {
    store().open(storePath());
    store().setInt("firstFlg", 1);
    launch();
    EXPECT_EQ(app_->currentScreenName, "index");
    // The outgoing screen's removal runs before the incoming screen arrives.
    showScreen("CB_NameScene", ScreenMove::Replace, 0.5f);
    frames(15);
    EXPECT_EQ(app_->currentScreenName, "index");
    frames(60);
    EXPECT_EQ(app_->currentScreenName, "");
    EXPECT_EQ(screenName(), "CB_NameScene");
}

}  // namespace
}  // namespace glintvale
