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
#include <filesystem>
#include <optional>
#include <vector>

#include "CB_IndexScene/CB_IndexScene.h"
#include "TimesReporter.h"
#include "app/GameApp.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "core/Application.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "scene/Renderer.h"
#include "ui/MessageBox.h"

namespace {

using glintvale::CB_IndexScene;

// The group's largest stage in its table.
constexpr const char* kLargestGroupStage = "7";

struct HomeStage {
    HomeStage() {
        gv::setLogEcho(false);
        dir = std::filesystem::temp_directory_path() / "glintvale-home-stage-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_BENCH_RESOURCES);
        files.setSearchPaths({"hd"});
        files.setWritablePath(dir.string() + "/");
        gv::LabelTTF::setDefaultFontFile(std::string(GV_BENCH_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::Japanese);
        auto& director = gv::Director::instance();
        director.setSurface(gv::OffscreenSurface::create(640, 960));

        auto& store = gv::KeyValueStore::shared();
        store.open((dir / "bench.sqlite").string());
        namespace keys = glintvale::keys;
        store.setInt(keys::kFirstFlg, 1);
        store.setInt(keys::kHowtoIndexFlg, 1);
        store.setInt(keys::kFirstBonusFlg, 1);
        store.setInt(keys::kHintIndexFlg, 1);
        store.setInt(keys::kPreviousTime, static_cast<int>(gv::Clock::nowSeconds()));
        store.setInt(keys::kSelectCharacter, 100);
        store.setString(keys::characterStage(100), kLargestGroupStage);
        // Charm to spare: the whole audience comes.
        store.setInt(keys::characterLevel(100), 1000);
        for (int idol = 1; idol <= 5; ++idol) store.setString(keys::characterCostume(idol), "1");
        store.flush();

        app = glintvale::GameApp::create();
        app->applicationDidFinishLaunching();
        gv::message_box::dismissAll();
        frames(90);  // the first screen's fade
        stage = dynamic_cast<CB_IndexScene*>(gv::Director::screenOf(director.runningScene()));
        if (!stage) return;
        stage->btnStartCallback(nullptr);
        gv::message_box::dismissAll();
        frames(60);  // the hearts have grown
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) gv::Director::instance().tick(1.f / 60);
    }
    std::filesystem::path dir;
    gv::RefPtr<glintvale::GameApp> app;
    CB_IndexScene* stage = nullptr;
};

HomeStage& home() {
    static HomeStage h;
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
    gv::message_box::dismissAll();
    gv::Director::instance().reset();
    gv::KeyValueStore::shared().close();
    std::filesystem::remove_all(home().dir);
    return 0;
}
