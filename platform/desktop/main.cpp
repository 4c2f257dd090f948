// glintvale: the game in a portrait window, or headless with a play script.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "DesktopLiveEffects.h"
#include "GameSession.h"
#include "HostPaths.h"
#include "PlayScript.h"
#include "WindowInput.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"

using glintvale::desktop::GameSession;
using glintvale::desktop::SessionOptions;

namespace {

// How often the host is polled while the window sleeps, in seconds.
constexpr double kHostPoll = 0.25;
// The longest step a frame takes while something moves.
constexpr double kLongestStep = 0.1;

// The default resource tree: next to the executable, else the build's.
std::string defaultResources(const char* argv0) {
    // The error code keeps the filesystem calls from throwing. Where /proc/self/exe cannot be
    // resolved, the path the program was started with takes its place.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    auto beside = exe.parent_path() / "Resources";
    // Looks for the hd folder inside, so a Resources folder without it does not count and the
    // built-in path is used.
    if (std::filesystem::exists(beside / "hd", ec)) return beside.string();
    return GV_DEFAULT_RESOURCES;
}

// 640 × 960 where it fits, otherwise the largest 2:3 window that does.
void fitWindow(int& width, int& height) {
    // Width and height come in as the wanted size and are changed in place; they stay as they are
    // when the display gives no bounds. With 800 usable, 640 × 960 becomes 506 × 760: the width is
    // worked out first because it needs the old height.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    int maxHeight = usable.h - 40;
    if (height > maxHeight && maxHeight > 0) {
        width = width * maxHeight / height;
        height = maxHeight;
    }
}

// Hands every waiting event to the game; minimising or hiding the window
// sends it to the background.
void handleEvents(GameSession& session, glintvale::desktop::WindowInput& input, bool& running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        running = input.handle(e) && running;
        if (e.type != SDL_WINDOWEVENT) continue;
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
            session.enterBackground();
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN)
            session.enterForeground();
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
    glintvale::desktop::WindowInput input(session, sdlWindow);
    bool running = true;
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
            handleEvents(session, input, running);
            continue;
        }
        // After a rest nothing moved, so its whole length is stepped at once
        // (the timers meet their second); while things move a hitch is cut
        // short so an animation does not jump.
        const double step = std::min(sinceTick, due > 0 ? due + kLongestStep : kLongestStep);
        last = now;
        session.frame(static_cast<float>(step));
        handleEvents(session, input, running);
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
    SessionOptions defaults;
    defaults.resourceDir = defaultResources(argv[0]);
    auto line = glintvale::desktop::parseCommandLine(argc, argv, defaults);
    if (line.exitCode >= 0) return line.exitCode;
    const SessionOptions& options = line.options;
    if (!options.headless) {
        GameSession session(options, std::make_shared<glintvale::desktop::DesktopLiveEffects>(
                                         glintvale::desktop::userPicturesFolder(),
                                         options.resourceDir + "/hd/icon.png"));
        return runWindow(session);
    }
    GameSession session(options);
    // For the kill test: the process ends right after its Nth commit, as a
    // kill at that moment would end it.
    if (line.killAfterCommit > 0)
        gv::KeyValueStore::shared().setCommitListener(
            [after = line.killAfterCommit, commits = 0]() mutable {
                if (++commits == after) std::raise(SIGKILL);
            });
    glintvale::desktop::PlayScript player(session);
    if (!player.runFile(line.script)) {
        std::fprintf(stderr, "%s\n", player.failure().c_str());
        return 1;
    }
    return 0;
}
