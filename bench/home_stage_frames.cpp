// The busiest home-stage frame (update, draw and present), timed frame by
// frame: the same program runs natively and in the browser, so
// bench/web-measure.sh compares the two in one run. Also prints the memory
// the C++ heap holds then, which means the same on both.
//
//   home_stage_frames [--frames N] [--window]
//
// Offscreen by default (SDL's software renderer, the same code on both);
// --window draws to a window (on the web, the page's WebGL canvas).
#include <SDL.h>
#include <malloc.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "HomeStage.h"

namespace {

// Bytes malloc has handed out and not had back. emscripten's allocator
// predates mallinfo2, which glibc asks for instead.
double heapMegabytes() {
#ifdef __EMSCRIPTEN__
    struct mallinfo heap = mallinfo();
#else
    struct mallinfo2 heap = mallinfo2();
#endif
    return static_cast<double>(heap.uordblks) / (1 << 20);
}

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
}

using Clock = std::chrono::steady_clock;

// Times `count` frames of the home stage, one call each.
struct FrameRun {
    int count;
    const char* surface;
    HomeStage* home;
    std::vector<double> micros;
    Clock::time_point start = Clock::now();

    // One frame, timed; false when all have run.
    bool frame() {
        auto before = Clock::now();
        auto& director = gv::Director::instance();
        director.tick(1.f / 60);
        director.drawFrame();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        return static_cast<int>(micros.size()) < count;
    }

    void report() const {
        double sum = 0;
        for (double m : micros) sum += m;
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf(
            "home stage frame (%s, %d frames, %d visitors, %d hearts): mean %.0f us, median %.0f "
            "us, p95 %.0f us, worst %.0f us, %.1f frames a second\n",
            surface, count, home->stage->visitorCount(), home->stage->heartCount(),
            sum / static_cast<double>(micros.size()), percentile(micros, 0.5),
            percentile(micros, 0.95), percentile(micros, 1.0),
            static_cast<double>(micros.size()) / wall);
        std::printf("heap in use: %.1f MB\n", heapMegabytes());
    }
};

#ifdef __EMSCRIPTEN__
// In the browser's window the page's animation frames drive the loop, as they
// drive the game's, so the browser hands each frame's drawing to the GPU
// before the next one starts.
void animationFrame(void* run) {
    auto* frames = static_cast<FrameRun*>(run);
    if (frames->frame()) return;
    frames->report();
    emscripten_cancel_main_loop();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    int count = 600;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            count = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
        } else {
            std::fprintf(stderr, "usage: home_stage_frames [--frames N] [--window]\n");
            return 2;
        }
    }
    if (window && SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "home_stage_frames: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<gv::RenderSurface> surface;
    if (window)
        surface = gv::WindowSurface::create("Glintvale home stage", 640, 960);
    else
        surface = gv::OffscreenSurface::create(640, 960);
    if (!surface) {
        std::fprintf(stderr, "home_stage_frames: no surface to draw on\n");
        return 1;
    }
    HomeStage home(std::move(surface));
    if (!home.stage) {
        std::fprintf(stderr, "home_stage_frames: the home stage did not open\n");
        return 1;
    }
    FrameRun run{count, window ? "window" : "offscreen", &home, {}};
    run.micros.reserve(static_cast<size_t>(count));
#ifdef __EMSCRIPTEN__
    // Does not return: the page keeps the program's state.
    if (window) emscripten_set_main_loop_arg(animationFrame, &run, 0, 1);
#endif
    while (run.frame()) {
    }
    run.report();
    return 0;
}
