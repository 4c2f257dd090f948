/*
 * Starts the whole game on different stores, files and settings and checks which screen comes up,
 * what the player is told and what the engine is left doing. A test prepares and opens the shared
 * store first, then calls launch(), which creates the app, starts it and runs frames until the
 * first screen stands. From there it reads the running scene, the open message boxes and the log.
 * Director, audio and language are shared between tests, so SetUp sets volumes and language to
 * known values, and TearDown releases screens, app and store before the folder is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "anim/AnimationCache.h"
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
#include "scene/Texture.h"
#include "support/EngineFixture.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"
#include "ui/MessageBox.h"

namespace glintvale {
namespace {

class LaunchTest : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = gv::testing::freshTempDir();
        gv::LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::AudioEngine::instance().clearHistory();
        // The audio engine is one shared instance, so volumes muted by an earlier test would
        // otherwise carry over and spoil the expected 1s.
        gv::AudioEngine::instance().setBackgroundMusicVolume(1);
        gv::AudioEngine::instance().setEffectsVolume(1);
        gv::Application::setCurrentLanguage(gv::Language::English);
        NativeCodeLauncher::setHostCall([this](const std::string& command, const std::string&) {
            commands_.push_back(command);
        });
    }
    void TearDown() override {
        // Boxes and screens go while the app and the store still exist, and the store is closed
        // before its folder is removed.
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
        // The store must be open by now, because the start reads it to choose the first screen.
        // The result of the start is not looked at here, so a test of a failing start has to call
        // the app itself.
        app_ = GameApp::create();
        app_->applicationDidFinishLaunching();
        frames(60);
    }
    // How many shown message boxes carry the localised text of `key`.
    int messagesWith(const std::string& key) {
        int count = 0;
        // Each box adds 1 when its text matches. A key without a text yields "?", so a box with an
        // empty text is not counted by mistake.
        for (const auto& box : gv::message_box::shown())
            count += box.text == app_->LocalizedString(key, "?");
        return count;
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
    // The stream above has gone out of scope, so its bytes are in the file before the store opens
    // it.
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

TEST_F(LaunchTest, AReturningPlayerOnAStoreThatCannotBeWrittenKeepsTheirGameAndIsToldOnce) {
    store().open(storePath());
    store().setInt("firstFlg", 1);
    store().setString("nameLast", "Sato");
    // Closing puts the values into the file while it can still be written, and the open below then
    // has to read them back from disk.
    store().close();
    std::filesystem::permissions(storePath(), std::filesystem::perms::owner_read);
    {
        gv::testing::ObeyFilePermissions obey;
        store().open(storePath());
        launch();
    }
    EXPECT_EQ(screenName(), "CB_IndexScene") << "not a first launch";
    EXPECT_EQ(store().getString("nameLast"), "Sato");
    EXPECT_EQ(messagesWith("common_store_unsaved_readonly"), 1);
    store().setInt("totalPoint", 5);
    store().flush();
    frames(60);
    EXPECT_EQ(messagesWith("common_store_unsaved_readonly"), 1);
    // With add the read permission stays; a plain call would replace the mode and leave write
    // access alone.
    std::filesystem::permissions(storePath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(LaunchTest, AFlushThatFailsDuringPlayIsToldOnce) {
    gv::testing::TinyDisk disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    store().open(disk.path() + "glintvale.sqlite");
    store().setInt("firstFlg", 1);
    launch();
    // The count must start at 0, so that the one notice found later is known to come from the
    // failed flushes.
    ASSERT_EQ(messagesWith("common_store_retry_full"), 0);
    disk.fill();
    for (int i = 0; i < 3; ++i) {
        // A different letter each round makes a new value of 64 KiB, so there is a change to write
        // at each of the three flushes.
        store().setString("diary", std::string(64 * 1024, static_cast<char>('a' + i)));
        store().flush();
    }
    EXPECT_EQ(messagesWith("common_store_retry_full"), 1);
    disk.unfill();
    EXPECT_TRUE(store().flush());
    // The disk is a local and goes away before TearDown runs, so the store that lives on it has to
    // be closed here.
    store().close();
}

// Every notice has its text in both languages.
TEST_F(LaunchTest, EachStoreNoticeHasItsTextInBothLanguages) {
    using Kind = gv::StoreNotice::Kind;
    using gv::StoreFault;
    struct Case {
        gv::StoreNotice notice;
        const char* key;
    };
    // SetAside has no fault attached; the other two kinds are paired with each of four faults,
    // which makes 1 + 2 * 4 = 9 rows. A new kind or fault needs its own rows here.
    const Case cases[] = {
        {{Kind::SetAside}, "common_store_recovered"},
        {{Kind::MemoryOnly, StoreFault::DiskFull}, "common_store_unsaved_full"},
        {{Kind::MemoryOnly, StoreFault::ReadOnly}, "common_store_unsaved_readonly"},
        {{Kind::MemoryOnly, StoreFault::InUse}, "common_store_unsaved_in_use"},
        {{Kind::MemoryOnly, StoreFault::Failed}, "common_store_unsaved_error"},
        {{Kind::NotSavedYet, StoreFault::DiskFull}, "common_store_retry_full"},
        {{Kind::NotSavedYet, StoreFault::ReadOnly}, "common_store_retry_readonly"},
        {{Kind::NotSavedYet, StoreFault::InUse}, "common_store_retry_in_use"},
        {{Kind::NotSavedYet, StoreFault::Failed}, "common_store_retry_error"},
    };
    for (gv::Language language : {gv::Language::Japanese, gv::Language::English}) {
        gv::Application::setCurrentLanguage(language);
        gv::FileUtils::instance().setSearchPaths({"hd"});
        auto app = GameApp::create();
        for (const Case& c : cases) {
            EXPECT_EQ(storeNoticeKey(c.notice), c.key);
            EXPECT_NE(app->LocalizedString(c.key, ""), "") << c.key;
        }
        EXPECT_NE(app->LocalizedString("common_store_unsaved_title", ""), "");
    }
}

// A first screen whose layout cannot be read stops the launch with a message
// naming the file, rather than a black window waiting forever.
TEST_F(LaunchTest, AFirstScreenThatCannotBeBuiltStopsTheLaunchNamingItsFile) {
    struct Case {
        int firstFlg;
        gv::Language language;
        const char* file;
    };
    // firstFlg and the language choose the first screen: 1 gives the home stage, while 0 gives the
    // opening in Japanese and the name screen in English.
    for (const Case& c : {Case{1, gv::Language::English, "CB_IndexScene.ccbi"},
                          Case{0, gv::Language::Japanese, "CB_OpeningScene.ccbi"},
                          Case{0, gv::Language::English, "CB_NameScene.ccbi"}}) {
        SCOPED_TRACE(c.file);
        // A resource tree whose first screen is damaged.
        std::filesystem::path root = dir_ / c.file;
        std::filesystem::create_directories(root / "hd");
        // The texts are copied because the failure message itself must still be found; the layout
        // written below is cut off in the middle of its JSON.
        for (const char* folder : {"ja.lproj", "en.lproj"})
            std::filesystem::copy(std::filesystem::path(GV_TEST_RESOURCES) / folder, root / folder,
                                  std::filesystem::copy_options::recursive);
        std::ofstream(root / "hd" / c.file) << R"({"root": {"class": )";
        gv::FileUtils::instance().setResourceRoot(root.string());
        gv::Application::setCurrentLanguage(c.language);
        // Each case has its own store in its own folder, so the firstFlg of the round before
        // cannot be seen.
        store().open((root / "glintvale.sqlite").string());
        store().setInt("firstFlg", c.firstFlg);

        app_ = GameApp::create();
        EXPECT_FALSE(app_->applicationDidFinishLaunching());
        EXPECT_EQ(app_->unreadableScreen(), c.file);
        std::string text = app_->startFailureText();
        EXPECT_NE(text.find(c.file), std::string::npos) << text;
        EXPECT_NE(text, app_->LocalizedString("common_error_start", "")) << "the file is named";
        EXPECT_EQ(gv::Director::instance().runningScene(), nullptr);
        EXPECT_TRUE(logged(c.file));
        gv::message_box::dismissAll();
        gv::Director::instance().reset();
        store().close();
    }
}

TEST_F(LaunchTest, BackgroundOnAnOrdinaryScreenStopsTheLoopAndPausesMusic) {
    store().open(storePath());
    launch();
    // A new store leads to the name screen, which leaves currentScreenName empty; the home stage
    // would put "index" there.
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
    // A layout that cannot be read gives null and no switch. The 60 frames would let a transition
    // finish, had one been started.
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
    // Partway through the transition the home stage still counts as shown; the name is cleared
    // once it has left, within the next 60 frames.
    frames(15);
    EXPECT_EQ(app_->currentScreenName, "index");
    frames(60);
    EXPECT_EQ(app_->currentScreenName, "");
    EXPECT_EQ(screenName(), "CB_NameScene");
}

// Back from the background the home stage is rebuilt behind the blank relay;
// every picture it shows was loaded already, so none is read again (nothing
// new comes: the day's bonus was seen, the hints were read).
TEST_F(LaunchTest, ComingBackRebuildsTheHomeStageWithoutReadingAPictureAgain) {
    store().open(storePath());
    for (const char* seen : {"firstFlg", "howtoIndexFlg", "firstBonusFlg", "hintIndexFlg"})
        store().setInt(seen, 1);
    store().setInt("previousTime", static_cast<int>(gv::Clock::nowSeconds()));
    launch();
    ASSERT_EQ(screenName(), "CB_IndexScene");
    // Taken once the home stage is up, so the pictures of the first build are already counted and
    // only the rebuild can raise the number.
    const std::size_t read = gv::TextureCache::instance().picturesRead();
    app_->applicationDidEnterBackground();
    app_->applicationWillEnterForeground();
    frames(18);
    // Seeing the relay proves that the home stage was really taken down; without this check an
    // unchanged picture count would mean little.
    ASSERT_EQ(screenName(), "CB_ResumeScene");
    frames(120);
    ASSERT_EQ(screenName(), "CB_IndexScene");
    EXPECT_EQ(gv::TextureCache::instance().picturesRead(), read);
}

// The sound settings saved by the settings screen ("bgmSetting", "seSetting":
// 1 = off) silence the music and the effects from the launch on; a first
// launch plays with sound whatever the store holds.
struct SoundSettings {
    int firstFlg, bgm, se;
    float music, effects;  // the volumes after the launch
};

class SavedSoundTest : public LaunchTest, public ::testing::WithParamInterface<SoundSettings> {};

TEST_P(SavedSoundTest, SavedMuteSettingsAreAppliedAtLaunch) {
    const SoundSettings& c = GetParam();
    store().open(storePath());
    store().setInt("firstFlg", c.firstFlg);
    store().setInt("bgmSetting", c.bgm);
    store().setInt("seSetting", c.se);
    launch();
    EXPECT_FLOAT_EQ(gv::AudioEngine::instance().backgroundMusicVolume(), c.music);
    EXPECT_FLOAT_EQ(gv::AudioEngine::instance().effectsVolume(), c.effects);
}

// The four rows with firstFlg 1 go through each pair of on and off, so music and effects are shown
// to be independent. The last row has both muted on a first launch and still expects full volume.
INSTANTIATE_TEST_SUITE_P(Stores, SavedSoundTest,
                         ::testing::Values(SoundSettings{1, 1, 1, 0, 0},
                                           SoundSettings{1, 1, 0, 0, 1},
                                           SoundSettings{1, 0, 1, 1, 0},
                                           SoundSettings{1, 0, 0, 1, 1},
                                           SoundSettings{0, 1, 1, 1, 1}));

// A "selectCharacter" that names no idol (a damaged store) shows idol 1 on the
// home stage, and the log says what was wrong.
class UnknownIdolTest : public LaunchTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnknownIdolTest, TheHomeStageFallsBackToIdolOne) {
    store().open(storePath());
    store().setInt("firstFlg", 1);
    store().setInt("selectCharacter", GetParam());
    launch();
    ASSERT_EQ(screenName(), "CB_IndexScene");
    EXPECT_TRUE(logged("selectCharacter " + std::to_string(GetParam())));
    EXPECT_TRUE(gv::AnimationCache::instance().isLoaded("index_chara_face/1_1/1_1.sam"));
}

// The idols are 1 to 5 and 100, so 6 and 99 sit right beside valid numbers, while 0 and -3 lie
// below the range.
INSTANTIATE_TEST_SUITE_P(Stores, UnknownIdolTest, ::testing::Values(0, 6, 99, -3));

}  // namespace
}  // namespace glintvale
