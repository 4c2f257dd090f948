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
    auto& director = gv::Director::instance();
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(count));
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        auto before = Clock::now();
        director.tick(1.f / 60);
        director.drawFrame();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    double mean = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
    std::printf(
        "home stage frame (%s, %d frames, %d visitors, %d hearts): mean %.0f us, median %.0f us, "
        "p95 %.0f us, worst %.0f us\n",
        window ? "window" : "offscreen", count, home.stage->visitorCount(),
        home.stage->heartCount(), mean, percentile(micros, 0.5), percentile(micros, 0.95),
        percentile(micros, 1.0));
    std::printf("heap in use: %.1f MB\n", heapMegabytes());
    return 0;
}
