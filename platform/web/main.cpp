// glintvale in a browser tab. The page (page/glintvale.js) first mounts the
// profile's lasting storage at /data/, takes the profile's one-game lock,
// fetches a play script when the address names one, and then starts main()
// with the options in the desktop's words. The browser drives the frames
// (requestAnimationFrame): nothing here blocks.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GameSession.h"
#include "LastingStorage.h"
#include "PlayScript.h"
#include "WebLiveEffects.h"
#include "WindowInput.h"
#include "app/HostBridge.h"
#include "app/Screen.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/NodeSearch.h"
#include "ui/MessageBox.h"

using glintvale::desktop::GameSession;
using glintvale::desktop::PlayScript;
using glintvale::desktop::SessionOptions;
using glintvale::desktop::WindowInput;

namespace {

// What the page found out about the profile's storage before main().
EM_JS(int, gv_web_storage_state, (),
      { return {ok : 0, inUse : 1, blocked : 2}[Module.gvStorage] || 0; });
EM_JS(void, gv_web_page_fault, (const char* text), { Module.gvFault(UTF8ToString(text)); });
EM_JS(void, gv_web_console, (const char* text), { console.info(UTF8ToString(text)); });

// How long a play script runs before the browser gets its turn, in ms.
constexpr double kScriptSlice = 25;
// The longest step a frame takes while something moves, in seconds.
constexpr double kLongestStep = 0.1;

struct WebGame {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WindowInput> input;
    std::unique_ptr<PlayScript> script;
    double last = 0;  // the last tick, in seconds
};
WebGame game;

// Each animation frame of the browser: the input, then a tick and a drawing
// only when the director has work due (something moves, a timer's second
// came, input arrived); a game at rest costs the page next to nothing.
void playFrame() {
    GameSession& session = *game.session;
    SDL_Event e;
    while (SDL_PollEvent(&e)) game.input->handle(e);
    if (session.isInBackground()) return;
    auto& director = gv::Director::instance();
    const double now = emscripten_get_now() / 1000;
    const double sinceTick = now - game.last;
    const double due = director.secondsUntilNextFrame();
    if (sinceTick < due) return;
    // After a rest its whole length is stepped at once (the timers meet their
    // second); while things move a hitch is cut short so nothing jumps.
    const double step = std::min(sinceTick, due > 0 ? due + kLongestStep : kLongestStep);
    game.last = now;
    session.frame(static_cast<float>(step));
    if (!session.isInBackground()) director.drawFrame();
}

void scriptFrame() {
    const double until = emscripten_get_now() + kScriptSlice;
    PlayScript::Progress progress = PlayScript::Progress::Running;
    while (progress == PlayScript::Progress::Running && emscripten_get_now() < until)
        progress = game.script->next();
    if (progress == PlayScript::Progress::Running) return;
    emscripten_cancel_main_loop();
    std::string result = progress == PlayScript::Progress::Passed
                             ? std::string("PASS")
                             : "FAIL " + game.script->failure();
    std::fprintf(progress == PlayScript::Progress::Passed ? stdout : stderr, "%s\n",
                 result.c_str());
    game.session->quit();
    gv::KeyValueStore::shared().close();
    glintvale::web::copyStoreNow(result.c_str());
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    GameSession& session = *game.session;
    if (event->hidden) {
        session.enterBackground();
        // The tab may be closed while hidden, and nothing runs then.
        gv::KeyValueStore::shared().flush();
    } else {
        game.last = emscripten_get_now() / 1000;
        session.enterForeground();
    }
    return EM_FALSE;
}

// Hidden tabs get no animation frames: due notifications show from here.
void pollWhileHidden(void*) {
    if (game.session && game.session->isInBackground()) game.session->pollHost();
}

int startScript(const std::string& path) {
    game.script = std::make_unique<PlayScript>(*game.session);
    if (!game.script->startFile(path)) {
        std::string result = "FAIL " + game.script->failure();
        std::fprintf(stderr, "%s\n", result.c_str());
        glintvale::web::copyStoreNow(result.c_str());
        return 1;
    }
    emscripten_set_main_loop(scriptFrame, 0, 0);
    return 0;
}

int startWindow() {
    GameSession& session = *game.session;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        gv_web_page_fault((std::string("The game could not start: ") + SDL_GetError()).c_str());
        return 1;
    }
    auto& options = session.options();
    auto window = gv::WindowSurface::create("Glintvale", options.frameWidth, options.frameHeight);
    if (!window) {
        gv_web_page_fault("The game could not make its picture in this browser (WebGL).");
        return 1;
    }
    SDL_Window* sdlWindow = window->sdlWindow();
    gv::Director::instance().setSurface(std::move(window));
    if (!session.launch()) {
        gv_web_page_fault(session.launchFailure().c_str());
        return 1;
    }
    game.input = std::make_unique<WindowInput>(session, sdlWindow);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_interval(pollWhileHidden, 1000, nullptr);
    game.last = emscripten_get_now() / 1000;
    emscripten_set_main_loop(playFrame, 0, 0);
    return 0;
}

}  // namespace

// For tools that drive the page: the shown screen's class and how many
// message boxes lie over it ("CB_NameScene 1"), or "" before the first one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gv_web_shown_screen() {
    static std::string shown;
    gv::Node* screen = gv::Director::screenOf(gv::shownScene());
    shown = screen ? glintvale::screenClassName(screen) + " " +
                         std::to_string(gv::message_box::shown().size())
                   : "";
    return shown.c_str();
}

int main(int argc, char** argv) {
    SessionOptions defaults;
    defaults.resourceDir = "/Resources";
    defaults.dataDir = "/data/";
    auto line = glintvale::desktop::parseCommandLine(argc, argv, defaults);
    if (line.exitCode >= 0) {
        gv_web_page_fault("The page's address holds options the game does not know.");
        return line.exitCode;
    }
    SessionOptions& options = line.options;
    switch (gv_web_storage_state()) {
        case 1:
            options.storeUnavailable = gv::StoreFault::InUse;
            break;
        case 2:
            options.storeUnavailable = gv::StoreFault::Failed;
            break;
        default:
            break;
    }
    std::shared_ptr<glintvale::desktop::LiveEffects> live;
    if (!options.headless) live = std::make_shared<glintvale::web::WebLiveEffects>();
    game.session = std::make_unique<GameSession>(options, live);
    // Every command also goes to the console, so advertising and analytics,
    // which do nothing here, can be followed there.
    glintvale::NativeCodeLauncher::setHostCall(
        [](const std::string& command, const std::string& kind) {
            gv_web_console(("host " + kind + " " + command).c_str());
            game.session->host().handle(command, kind);
        });
    if (!options.storeUnavailable) glintvale::web::keepStoreInBrowser();
    return options.headless ? startScript(line.script) : startWindow();
}
