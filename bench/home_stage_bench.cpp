// The home stage at its busiest: the group on the largest stage in live mode
// with a heart over every visitor. Measures one frame (update and draw)
// against handing SDL exactly what such a frame drew (the same draw calls
// with their textures, blend modes, clip, vertices, colours and order, built
// beforehand), so the ratio is the engine's own work; and one collecting
// touch-move across the whole audience. Offscreen.
//
//   home_stage_bench [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "HomeStage.h"
#include "TimesReporter.h"
#include "core/Director.h"
#include "platform/RenderSurface.h"
#include "scene/Renderer.h"
#include "ui/MessageBox.h"

namespace {

using glintvale::CB_IndexScene;

HomeStage& home() {
    static HomeStage h(gv::OffscreenSurface::create(640, 960));
    return h;
}

void BM_HomeStageFrame(benchmark::State& state) {
    HomeStage& h = home();
    if (!h.stage) {
        state.SkipWithError("the home stage did not open");
        return;
    }
    auto& director = gv::Director::instance();
    for (auto _ : state) {
        director.tick(1.f / 60);
        director.drawFrame();
    }
    state.counters["visitors"] = h.stage->visitorCount();
    state.counters["hearts"] = h.stage->heartCount();
}

// The draw calls of one frame of the home stage, replayed straight to SDL:
// clear, the calls as the renderer sent them, present.
void BM_SameCallsToSdl(benchmark::State& state) {
    HomeStage& h = home();
    if (!h.stage) {
        state.SkipWithError("the home stage did not open");
        return;
    }
    auto& director = gv::Director::instance();
    gv::Renderer* renderer = director.renderer();
    std::vector<gv::Renderer::DrawCall> calls;
    renderer->recordCallsInto(&calls);
    director.tick(1.f / 60);
    director.drawFrame();
    renderer->recordCallsInto(nullptr);
    struct SdlCall {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<SdlCall> sdlCalls;
    double quads = 0;
    for (const auto& call : calls) {
        SdlCall out{call.texture,
                    call.blend == gv::Renderer::Blend::Additive ? SDL_BLENDMODE_ADD
                    : call.blend == gv::Renderer::Blend::None   ? SDL_BLENDMODE_NONE
                                                                : SDL_BLENDMODE_BLEND,
                    std::nullopt,
                    {},
                    call.indices};
        if (call.clip)
            out.clip = SDL_Rect{
                static_cast<int>(call.clip->minX()), static_cast<int>(call.clip->minY()),
                static_cast<int>(call.clip->size.width), static_cast<int>(call.clip->size.height)};
        for (const auto& v : call.vertices)
            out.vertices.push_back({{v.position.x, v.position.y},
                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {v.uv.x, v.uv.y}});
        quads += static_cast<double>(call.vertices.size()) / 4;
        sdlCalls.push_back(std::move(out));
    }
    SDL_Renderer* sdl = renderer->sdl();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const SdlCall& call : sdlCalls) {
            SDL_RenderSetClipRect(sdl, call.clip ? &*call.clip : nullptr);
            if (call.texture)
                SDL_SetTextureBlendMode(call.texture, call.blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, call.blend);
            SDL_RenderGeometry(sdl, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
        }
        SDL_RenderSetClipRect(sdl, nullptr);
        director.surface()->present();
    }
    state.counters["calls"] = static_cast<double>(sdlCalls.size());
    state.counters["quads"] = quads;
}

// One touch-move in the middle of the full audience: every heart on stage is
// tested and those under the finger start to fly. Outside the timing a fever
// is (re)started and the flights land, so each collected heart comes back
// over its own visitor and every move meets the same audience.
void BM_CollectingTouchMove(benchmark::State& state) {
    HomeStage& h = home();
    if (!h.stage) {
        state.SkipWithError("the home stage did not open");
        return;
    }
    const int full = h.stage->heartCount();
    double collected = 0;
    for (auto _ : state) {
        h.stage->getHeartFunction({160, 150});
        state.PauseTiming();
        collected += full - h.stage->heartCount();
        h.stage->btnFeverCallback(nullptr);
        HomeStage::frames(100);  // the longest flight is under 1.7 s
        state.ResumeTiming();
    }
    state.counters["hearts"] = full;
    state.counters["collected"] = benchmark::Counter(collected, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_HomeStageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameCallsToSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectingTouchMove)->Iterations(100)->Unit(benchmark::kMicrosecond);

void printFigures(const TimesReporter& times) {
    auto frame = times.time("BM_HomeStageFrame");
    auto raw = times.time("BM_SameCallsToSdl");
    auto touch = times.time("BM_CollectingTouchMove/iterations:100");
    if (frame && raw && *raw > 0)
        std::printf("home stage frame: %.1f us, the same calls to SDL: %.1f us, ratio %.2f\n",
                    *frame, *raw, *frame / *raw);
    if (touch) std::printf("collecting touch-move over the full audience: %.2f us\n", *touch);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    home();
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    return 0;
}
