// One run of the game, windowed or headless, on a desktop or in a browser
// tab: the resource tree, the data directory and store, the language, the
// drawing surface, the application object and the frame loop. The window
// loops and the play-script runner all drive the game through it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DataFolderLock.h"
#include "DesktopHost.h"
#include "app/GameApp.h"
#include "core/Application.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "io/KeyValueStore.h"

namespace glintvale::desktop {

struct SessionOptions {
    std::string resourceDir;
    std::string dataDir;                   // empty: the default writable directory
    std::optional<gv::Language> language;  // empty: from the system locale
    int frameWidth = 640, frameHeight = 960;
    bool headless = false;
    bool freshData = false;  // start on an empty store (tests)
    // Set when the platform already knows the data folder cannot keep the
    // store (a browser whose storage is blocked, another tab holding it):
    // the session plays on a copy in memory, and the player is told why.
    std::optional<gv::StoreFault> storeUnavailable;
};

class GameSession {
public:
    // live: what the host's commands do for real; none (headless) records only.
    explicit GameSession(SessionOptions options, std::shared_ptr<LiveEffects> live = nullptr);
    ~GameSession();

    SessionOptions& options() { return options_; }
    // Takes the data folder and opens the store (once); play scripts may
    // write keys before launch. A second game on the same folder runs on a
    // copy in memory and is told so. Returns what went wrong when
    // --fresh-data could not clear the folder, else "".
    std::string openStore();
    // Makes the surface (a window, or offscreen when headless), the
    // application object, and runs the launch sequence. False when the game
    // cannot start; launchFailure() says why, for the player.
    bool launch();
    const std::string& launchFailure() const { return launchFailure_; }
    // Ends the application; the store stays open.
    void quit();
    bool isLaunched() const { return app_ != nullptr; }
    GameApp* app() const { return app_.get(); }

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    // One frame of dt seconds; in headless runs the clock moves with it.
    // The host's due notifications show after it.
    void frame(float dt);
    // Lets the host show its due notifications (the window loop calls this
    // while the game is in the background, where no frame runs).
    void pollHost();
    // Runs frames for `seconds` of game time at 60 frames per second (only
    // the clock moves while in the background).
    void run(double seconds);

    // Touches in world coordinates.
    void touchDown(gv::Vec2 world);
    void touchMove(gv::Vec2 world);
    void touchUp(gv::Vec2 world);

    DesktopHost& host() { return *host_; }

private:
    SessionOptions options_;
    std::unique_ptr<DesktopHost> host_;
    gv::RefPtr<GameApp> app_;
    std::unique_ptr<DataFolderLock> lock_;
    bool storeOpen_ = false;
    std::string launchFailure_;
    bool background_ = false;
};

// The language of the system locale (LC_ALL, LC_MESSAGES, LANG).
gv::Language systemLanguage();

}  // namespace glintvale::desktop
