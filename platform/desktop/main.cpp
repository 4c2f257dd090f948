// glintvale: the game in a portrait window, or headless with a play script.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "GameSession.h"
#include "PlayScript.h"
#include "TextInput.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Scene.h"

using glintvale::desktop::GameSession;
using glintvale::desktop::SessionOptions;

namespace {

// How often the host is polled while the window sleeps, in seconds.
constexpr double kHostPoll = 0.25;
// The longest step a frame takes while something moves.
constexpr double kLongestStep = 0.1;

void usage() {
    std::puts(
        "usage: glintvale [--headless --script FILE] [--data-dir DIR] [--lang ja|en]\n"
        "                 [--frame WxH] [--resources DIR] [--fresh-data]\n"
        "                 [--kill-after-commit N]");
}

// The default resource tree: next to the executable, else the build's.
std::string defaultResources(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    auto beside = exe.parent_path() / "Resources";
    if (std::filesystem::exists(beside / "hd", ec)) return beside.string();
    return GV_DEFAULT_RESOURCES;
}

// 640 × 960 where it fits, otherwise the largest 2:3 window that does.
void fitWindow(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    int maxHeight = usable.h - 40;
    if (height > maxHeight && maxHeight > 0) {
        width = width * maxHeight / height;
        height = maxHeight;
    }
}

gv::Vec2 mouseToWorld(SDL_Window* window, int x, int y) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pw, &ph);
    return gv::Director::instance().frameToWorld(
        {static_cast<float>(x) * pw / ww, static_cast<float>(y) * ph / wh});
}

// Hands every waiting event to the game; each one asks for a frame.
void handleEvents(GameSession& session, SDL_Window* sdlWindow, bool& running, bool& fingerDown) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        gv::Director::instance().setNeedsFrame();
        if (glintvale::desktop::handleTextInputEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    fingerDown = true;
                    session.touchDown(mouseToWorld(sdlWindow, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown) session.touchMove(mouseToWorld(sdlWindow, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
                    fingerDown = false;
                    session.touchUp(mouseToWorld(sdlWindow, e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    auto* scene = gv::Director::instance().runningScene();
                    if (auto* screen = dynamic_cast<gv::Layer*>(gv::Director::screenOf(scene)))
                        screen->keyBackClicked();
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    session.enterBackground();
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                         e.window.event == SDL_WINDOWEVENT_SHOWN)
                    session.enterForeground();
                break;
            default:
                break;
        }
    }
}

int runWindow(GameSession& session) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "glintvale: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    auto& options = session.options();
    fitWindow(options.frameWidth, options.frameHeight);
    auto window = gv::WindowSurface::create("Glintvale", options.frameWidth, options.frameHeight);
    if (!window) return 1;
    SDL_Window* sdlWindow = window->sdlWindow();
    gv::Director::instance().setSurface(std::move(window));
    if (!session.launch()) {
        const std::string& why = session.launchFailure();
        std::fprintf(stderr, "glintvale: %s\n", why.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Glintvale", why.c_str(), sdlWindow);
        return 1;
    }

    auto& director = gv::Director::instance();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true, fingerDown = false;
    Uint64 last = SDL_GetPerformanceCounter();
    while (running) {
        // Sleep until input arrives or the next frame has work to do (the
        // director knows: an action, a timer, a transition); the host is
        // polled meanwhile, as its notifications fall due on the clock.
        const double due = session.isInBackground() ? kHostPoll : director.secondsUntilNextFrame();
        const double rest =
            due - static_cast<double>(SDL_GetPerformanceCounter() - last) / ticksPerSecond;
        if (rest > 0)
            SDL_WaitEventTimeout(nullptr,
                                 static_cast<int>(std::ceil(1000 * std::min(rest, kHostPoll))));
        const Uint64 now = SDL_GetPerformanceCounter();
        const double sinceTick = static_cast<double>(now - last) / ticksPerSecond;
        if (session.isInBackground() ||
            (sinceTick < due && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))) {
            session.pollHost();
            handleEvents(session, sdlWindow, running, fingerDown);
            continue;
        }
        // After a rest nothing moved, so its whole length is stepped at once
        // (the timers meet their second); while things move a hitch is cut
        // short so an animation does not jump.
        const double step = std::min(sinceTick, due > 0 ? due + kLongestStep : kLongestStep);
        last = now;
        session.frame(static_cast<float>(step));
        handleEvents(session, sdlWindow, running, fingerDown);
        if (session.isInBackground()) continue;
        director.drawFrame();
        // Present waits for the display where vsync works; otherwise keep to ~60 Hz.
        const double spentMs =
            1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spentMs < 16.0) SDL_Delay(static_cast<Uint32>(16.0 - spentMs));
    }
    session.quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    options.resourceDir = defaultResources(argv[0]);
    std::string script;
    int killAfterCommit = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            script = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--resources") {
            options.resourceDir = value();
        } else if (arg == "--fresh-data") {
            options.freshData = true;
        } else if (arg == "--kill-after-commit") {
            killAfterCommit = std::atoi(value().c_str());
            if (killAfterCommit < 1) return usage(), 2;
        } else if (arg == "--lang") {
            std::string lang = value();
            if (lang != "ja" && lang != "en") return usage(), 2;
            options.language = lang == "ja" ? gv::Language::Japanese : gv::Language::English;
        } else if (arg == "--frame") {
            int w = 0, h = 0;
            if (std::sscanf(value().c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                return usage(), 2;
            options.frameWidth = w;
            options.frameHeight = h;
        } else if (arg == "--help" || arg == "-h") {
            return usage(), 0;
        } else {
            std::fprintf(stderr, "glintvale: unknown option %s\n", arg.c_str());
            return usage(), 2;
        }
    }
    if (options.headless != !script.empty()) {
        std::fprintf(stderr, "glintvale: --headless and --script go together\n");
        return 2;
    }
    GameSession session(options);
    if (!options.headless) return runWindow(session);
    // For the kill test: the process ends right after its Nth commit, as a
    // kill at that moment would end it.
    if (killAfterCommit > 0)
        gv::KeyValueStore::shared().setCommitListener([killAfterCommit, commits = 0]() mutable {
            if (++commits == killAfterCommit) std::raise(SIGKILL);
        });

    glintvale::desktop::PlayScript player(session);
    if (!player.runFile(script)) {
        std::fprintf(stderr, "%s\n", player.failure().c_str());
        return 1;
    }
    return 0;
}
