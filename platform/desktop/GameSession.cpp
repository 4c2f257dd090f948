/*
 * Ties one run of the game to the process-wide services it uses: files, clock, audio, director and
 * key-value store. The constructor sets the folders, host and audio backend; launch() then opens
 * the store, sets the language, finds or makes a surface and starts the application, in that
 * order. frame() moves the clock when headless, ticks the director and polls the host, and run()
 * repeats it. quit() ends the application but leaves the store and the host in place, so launch()
 * can follow it again.
 */
#include "GameSession.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/HostBridge.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "audio/SdlMixerBackend.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "ui/MessageBox.h"
#include "ui/TouchDispatcher.h"

namespace glintvale::desktop {

namespace {
// The step of run(), which turns seconds into a frame count with the same 60.
constexpr float kFrame = 1.0f / 60;
}

// The first variable that is set and not empty decides, even if a later one names another
// language: an empty LC_ALL with LANG=ja_JP.UTF-8 falls through to LANG.
gv::Language systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return gv::Application::languageFromLocale(value);
    }
    return gv::Language::English;
}

// The folders are set before the host is built, because the host is given files.writablePath().
// From here on options_ is read, as options has been moved from.
GameSession::GameSession(SessionOptions options, std::shared_ptr<LiveEffects> live)
    : options_(std::move(options)) {
    auto& files = gv::FileUtils::instance();
    files.setResourceRoot(options_.resourceDir);
    if (!options_.dataDir.empty()) files.setWritablePath(options_.dataDir);
    host_ = std::make_unique<DesktopHost>(
        HostSetup{files.writablePath(), options_.resourceDir, std::move(live),
                  [](const std::string& key) {
                      // Looked up at each call, not captured: the host exists before the first
                      // launch and outlives each application. With no application the key stands
                      // in for its text.
                      GameApp* app = GameApp::shared();
                      return app ? app->LocalizedString(key, key) : key;
                  },
                  // Through the shared store, as every host answers, and shown at
                  // once: an answer can come after its command has returned.
                  [](const std::string& answer) {
                      auto& store = gv::KeyValueStore::shared();
                      store.setString(keys::kHostAnswer, answer);
                      store.flush();
                      if (GameApp* app = GameApp::shared()) app->showHostAnswerFunction();
                  }});
    // The launcher keeps this callback with a bare pointer to the session, so the destructor has
    // to clear it before host_ goes.
    NativeCodeLauncher::setHostCall([this](const std::string& command, const std::string& kind) {
        host_->handle(command, kind);
    });
    if (options_.headless) {
        // The scripted clock begins at the real time and then moves by frame(), run() or a
        // script's clock command.
        gv::Clock::useScripted(gv::Clock::nowMicros());
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
    } else {
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::SdlMixerBackend>());
    }
    gv::LabelTTF::setDefaultFontFile(options_.resourceDir + "/fonts/ipagp.ttf");
}

// The application ends first, while the host call and store still work. The store is closed before
// the lock is let go, so no other game can take the folder while this one has it open.
GameSession::~GameSession() {
    quit();
    NativeCodeLauncher::setHostCall(nullptr);
    gv::KeyValueStore::shared().close();
    lock_.reset();
}

// After a refusal storeOpen_ stays false, so a later call tries again from the lock onwards.
std::string GameSession::openStore() {
    if (storeOpen_) return {};
    auto& store = gv::KeyValueStore::shared();
    const std::string& folder = gv::FileUtils::instance().writablePath();
    std::string path = gv::KeyValueStore::defaultPath();
    lock_ = std::make_unique<DataFolderLock>(folder);
    // Without the lock another game may be writing the store: this one plays
    // a copy and says so. The platform may know that already (another
    // browser tab holds the profile, the browser's storage is blocked).
    const bool held = lock_->state() == DataFolderLock::State::Held;
    std::optional<gv::StoreFault> unavailable = held ? options_.storeUnavailable : lock_->fault();
    // Clearing would delete files another game has open, so it needs the lock and no word of
    // another user. Any other fault from the platform still lets the clearing go on, and the
    // session then plays a copy.
    if (options_.freshData && (!held || unavailable == gv::StoreFault::InUse))
        return "--fresh-data cannot clear " + folder + ": " +
               (held || lock_->state() == DataFolderLock::State::Elsewhere
                    ? "another game uses it"
                    : "its lock file cannot be taken");
    if (options_.freshData) {
        // The side files go too, since SQLite could replay a leftover -wal or -journal into the
        // new store. Removing a file that does not exist sets no error, so a first run passes.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ec;
            std::filesystem::remove(path + suffix, ec);
            if (ec) return "--fresh-data cannot clear " + path + suffix + ": " + ec.message();
        }
    }
    if (unavailable)
        store.openCopy(path, *unavailable);
    else
        store.open(path);
    storeOpen_ = true;
    return {};
}

bool GameSession::launch() {
    if (app_) return true;
    launchFailure_ = openStore();
    if (!launchFailure_.empty()) return false;
    // Read at each launch, so a language set between quit() and launch() counts from the next
    // start.
    gv::Application::setCurrentLanguage(options_.language.value_or(systemLanguage()));
    auto& director = gv::Director::instance();
    // A surface the director still has is used again; the frame size in the options matters only
    // when one is made.
    if (!director.surface()) {
        if (options_.headless)
            director.setSurface(
                gv::OffscreenSurface::create(options_.frameWidth, options_.frameHeight));
        else
            director.setSurface(
                gv::WindowSurface::create("Glintvale", options_.frameWidth, options_.frameHeight));
        if (!director.surface()) {
            launchFailure_ = "no drawing surface could be made";
            return false;
        }
    }
    app_ = GameApp::create();
    background_ = false;
    if (!app_->applicationDidFinishLaunching()) {
        // Copied before quit() lets go of the application that supplies it.
        launchFailure_ = app_->startFailureText();
        quit();
        return false;
    }
    return true;
}

void GameSession::quit() {
    if (!app_) return;
    gv::message_box::dismissAll();
    gv::Director::instance().reset();
    app_ = nullptr;
    gv::ReleasePool::instance().drain();
    gv::KeyValueStore::shared().flush();
    // The next launch is a new process as far as the game can tell: nothing
    // plays, at full volume, until the game says otherwise.
    auto& audio = gv::AudioEngine::instance();
    audio.stopAllEffects();
    audio.stopBackgroundMusic(true);
    audio.setBackgroundMusicVolume(1);
    audio.setEffectsVolume(1);
}

// The flag lets each change reach the application once, however often the window reports it.
void GameSession::enterBackground() {
    if (!app_ || background_) return;
    background_ = true;
    app_->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    if (!app_ || !background_) return;
    background_ = false;
    app_->applicationWillEnterForeground();
}

// The clock moves first, so the tick and the host's notifications both see the time at the end of
// this frame.
void GameSession::frame(float dt) {
    if (options_.headless) gv::Clock::advance(dt);
    if (app_ && !background_) gv::Director::instance().tick(dt);
    pollHost();
}

void GameSession::pollHost() {
    host_->poll(gv::Clock::nowSeconds());
}

// In the background the clock jumps once and the host is polled once, at the end. Otherwise the
// time is rounded to whole frames: 0.3 seconds run 18, and 0.005 seconds run none.
void GameSession::run(double seconds) {
    if (background_ || !app_) {
        gv::Clock::advance(seconds);
        pollHost();
        return;
    }
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) frame(kFrame);
}

void GameSession::touchDown(gv::Vec2 world) {
    gv::Director::instance().touchDispatcher().touchBegan(0, world);
}
void GameSession::touchMove(gv::Vec2 world) {
    gv::Director::instance().touchDispatcher().touchMoved(0, world);
}
void GameSession::touchUp(gv::Vec2 world) {
    gv::Director::instance().touchDispatcher().touchEnded(0, world);
}

}  // namespace glintvale::desktop
