// The goods floor at its cap of 30,000 coins. Measures one frame (update and
// draw) against the same frame's draw calls handed straight to
// SDL_RenderGeometry (the coins' quads placed afresh, on whole pixels), one collecting touch-move
// over the whole floor against a plain loop that tests as many points against the same box, the
// memory the coins take, and the catch-up of eight shelves after 30 days away. Offscreen.
//
//   goods_floor_bench [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CB_GoodsScene/CB_GoodsScene.h"
#include "TimesReporter.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/goods/Floor.h"
#include "app/goods/Shelves.h"
#include "app/stage/StageTables.h"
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

using glintvale::CB_GoodsScene;
namespace goods = glintvale::goods;
namespace keys = glintvale::keys;

// Seconds, the unit of the stored start times. Thirty days come to 2,592,000, well within an int.
constexpr int kDay = 86400;

// Adds the two figures because glibc counts large blocks that it maps separately in hblkhd and
// leaves them out of uordblks. A coin container that grew past the mapping threshold would
// otherwise vanish from the total.
double heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Brings up the whole app against a throwaway directory, opens the goods screen and fills it with
// coins. The benchmarks share this one instance, so whatever one of them does to the floor or the
// store is what the next one finds.
struct GoodsFloor {
    GoodsFloor() {
        gv::setLogEcho(false);
        dir = std::filesystem::temp_directory_path() / "glintvale-goods-floor-bench";
        // Clears what an interrupted run left behind, so the store opened below starts out empty.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_BENCH_RESOURCES);
        files.setSearchPaths({"hd"});
        files.setWritablePath(dir.string() + "/");
        gv::LabelTTF::setDefaultFontFile(std::string(GV_BENCH_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::Japanese);
        gv::Director::instance().setSurface(gv::OffscreenSurface::create(640, 960));

        // The store has to be filled before the app is created and launched further down, so that
        // the launch and the goods screen find these values.
        auto& store = gv::KeyValueStore::shared();
        store.open((dir / "bench.sqlite").string());
        store.setInt(keys::kFirstFlg, 1);
        store.setInt(keys::kHowtoIndexFlg, 1);
        store.setInt(keys::kFirstBonusFlg, 1);
        store.setInt(keys::kHintIndexFlg, 1);
        store.setInt(keys::kHowtoGoodsFlg, 1);
        store.setInt(keys::kPreviousTime, static_cast<int>(gv::Clock::nowSeconds()));
        store.setInt(keys::kSelectCharacter, 1);
        store.setString(keys::characterStage(1), "1");
        store.setString(keys::characterCostume(1), "1");
        store.setInt(keys::kGoodsShelf, 7);
        store.setInt(keys::kNowFieldCoinNum, goods::kCoinCap);
        store.flush();

        app = glintvale::GameApp::create();
        app->applicationDidFinishLaunching();
        gv::message_box::dismissAll();
        // Sixty ticks of 1/60 s let one simulated second pass before the screen is replaced.
        frames(60);
        glintvale::showScreen("CB_GoodsScene", glintvale::ScreenMove::Replace, 0, {}, nullptr,
                              false);
        frames(2);
        // The cast gives null when some other screen is running. The constructor then stops with
        // coinBytes at 0, and the benchmarks that need the floor check the pointer and skip with
        // an error.
        floor = dynamic_cast<CB_GoodsScene*>(
            gv::Director::screenOf(gv::Director::instance().runningScene()));
        if (!floor) return;
        // The stored value brings 3,000 big coins; small ones fill the floor
        // up to its cap.
        const double before = heapInUse();
        // Coins already on the floor were allocated before the first heap reading, so they must
        // stay out of the divisor. With 3,000 restored and a cap of 30,000, the growth is shared
        // among the 27,000 coins added here.
        const int restored = floor->coinCount();
        while (floor->coinCount() < goods::kCoinCap) floor->putCoinFunction(false, false, {}, 0);
        coinBytes = (heapInUse() - before) / (floor->coinCount() - restored);
        frames(2);
    }
    // Updates without drawing. The fixed step makes n frames the same stretch of simulated time on
    // a fast or slow machine: 90 frames are 1.5 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) gv::Director::instance().tick(1.f / 60);
    }
    std::filesystem::path dir;
    gv::RefPtr<glintvale::GameApp> app;
    // A plain pointer that holds no reference to the screen, so it must not be used once the
    // director has let go of the scene.
    CB_GoodsScene* floor = nullptr;
    double coinBytes = 0;
};

// Built on the first call and kept until the program exits. main calls it before the benchmarks
// run, which keeps the setup out of their times.
GoodsFloor& goodsFloor() {
    static GoodsFloor f;
    return f;
}

// Sweeps the floor clear, lets the flights land and lays out `coins` fresh
// coins, so a benchmark meets the floor it names whatever ran before it.
void layOutFloor(GoodsFloor& f, int coins) {
    const gv::Vec2 offset = glintvale::centringOffset();
    for (float x = 0; x <= 320; x += 32) f.floor->getCoinFunction(offset + gv::Vec2(x, 140));
    f.floor->saveDataFunction();
    GoodsFloor::frames(90);
    while (f.floor->coinCount() < coins) f.floor->putCoinFunction(false, false, {}, 0);
}

// The coins as the frame draws them: each sprite of the coin batch as a
// quad in world points, with its texture rectangle.
struct CoinQuad {
    gv::Vec2 corners[4];
    SDL_FPoint uv[4];
};
// Walks the running scene for the batch whose texture path contains "goods_coin" and hands it back
// through `batch`. Callers pass in a null pointer and test it afterwards, since it is left
// untouched when nothing matches. If several match, the last one in tree order wins. The quads are
// a snapshot and don't follow later movement.
std::vector<CoinQuad> coinQuads(gv::SpriteBatchNode*& batch) {
    std::vector<CoinQuad> quads;
    std::function<void(gv::Node*)> walk = [&](gv::Node* node) {
        if (auto* found = dynamic_cast<gv::SpriteBatchNode*>(node);
            found && found->texture() &&
            found->texture()->path().find("goods_coin") != std::string::npos)
            batch = found;
        for (const auto& child : node->children()) walk(child.get());
    };
    walk(gv::Director::instance().runningScene());
    if (!batch) return quads;
    // Dividing by the texture's size turns a sprite's rectangle into the 0 to 1 range SDL expects:
    // x from 16 to 32 in a texture 64 wide becomes u from 0.25 to 0.5.
    const gv::Size ts = batch->texture()->contentSize();
    for (const auto& child : batch->children()) {
        auto* coin = dynamic_cast<gv::Sprite*>(child.get());
        if (!coin) continue;
        const gv::Affine world = coin->nodeToWorldTransform();
        const gv::Size size = coin->contentSize();
        const gv::Rect r = coin->textureRect();
        const float u0 = r.minX() / ts.width, u1 = r.maxX() / ts.width;
        const float v0 = r.minY() / ts.height, v1 = r.maxY() / ts.height;
        // Corners go lower left, lower right, upper left, upper right. The lower ones take v1
        // because y grows upwards in the scene but downwards in the texture; swapping v0 and v1
        // would turn the coins upside down.
        quads.push_back({{world.apply({0, 0}), world.apply({size.width, 0}),
                          world.apply({0, size.height}), world.apply({size.width, size.height})},
                         {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}}});
    }
    return quads;
}

// One frame each way, kept out of line so that an instruction counter
// (valgrind --tool=callgrind --toggle-collect='*floorFrame*') can compare
// the two without the machine's noise.
[[gnu::noinline]] void floorFrame() {
    auto& director = gv::Director::instance();
    director.tick(1.f / 60);
    director.drawFrame();
}

void BM_GoodsFloorFrame(benchmark::State& state) {
    GoodsFloor& f = goodsFloor();
    if (!f.floor) {
        state.SkipWithError("the goods floor did not open");
        return;
    }
    layOutFloor(f, goods::kCoinCap);
    for (auto _ : state) floorFrame();
    state.counters["coins"] = f.floor->coinCount();
}

// Corners on whole pixels, as the engine puts them on SDL's software
// renderer (which cuts fractional edges off an axis-aligned quad).
float wholePixel(float v) {
    return static_cast<float>(static_cast<long>(v + (v < 0 ? -0.5f : 0.5f)));
}

// The same frame without the scene graph: every draw call of the engine's
// frame replayed as it was sent, except that the coins' quads are placed on
// the frame afresh each time, on whole pixels, as the engine does.
struct RawFrame {
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool coins;
    };
    SDL_Renderer* sdl;
    gv::Affine toFrame;
    std::vector<CoinQuad> quads;
    std::vector<Call> calls;
};

SDL_BlendMode sdlBlend(gv::Renderer::Blend blend) {
    switch (blend) {
        case gv::Renderer::Blend::Additive:
            return SDL_BLENDMODE_ADD;
        case gv::Renderer::Blend::None:
            return SDL_BLENDMODE_NONE;
        case gv::Renderer::Blend::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

[[gnu::noinline]] void rawFloorFrame(RawFrame& raw) {
    SDL_SetRenderDrawColor(raw.sdl, 0, 0, 0, 255);
    SDL_RenderClear(raw.sdl);
    for (RawFrame::Call& call : raw.calls) {
        if (call.coins) {
            call.vertices.clear();
            call.indices.clear();
            for (const CoinQuad& quad : raw.quads) {
                const int base = static_cast<int>(call.vertices.size());
                for (int i = 0; i < 4; ++i) {
                    const gv::Vec2 p = raw.toFrame.apply(quad.corners[i]);
                    call.vertices.push_back(
                        {{wholePixel(p.x), wholePixel(p.y)}, {255, 255, 255, 255}, quad.uv[i]});
                }
                for (int i : {0, 1, 2, 2, 1, 3}) call.indices.push_back(base + i);
            }
        }
        SDL_RenderSetClipRect(raw.sdl, call.clip ? &*call.clip : nullptr);
        if (call.texture)
            SDL_SetTextureBlendMode(call.texture, call.blend);
        else
            SDL_SetRenderDrawBlendMode(raw.sdl, call.blend);
        SDL_RenderGeometry(raw.sdl, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }
    SDL_RenderSetClipRect(raw.sdl, nullptr);
    SDL_RenderPresent(raw.sdl);
}

void BM_RawFloorFrame(benchmark::State& state) {
    GoodsFloor& f = goodsFloor();
    if (!f.floor) {
        state.SkipWithError("the goods floor did not open");
        return;
    }
    layOutFloor(f, goods::kCoinCap);
    auto& director = gv::Director::instance();
    gv::SpriteBatchNode* batch = nullptr;
    RawFrame raw{director.renderer()->sdl(), director.worldToFrame(), coinQuads(batch), {}};
    if (!batch) {
        state.SkipWithError("no coin batch");
        return;
    }
    std::vector<gv::Renderer::DrawCall> recorded;
    director.renderer()->recordCallsInto(&recorded);
    floorFrame();
    director.renderer()->recordCallsInto(nullptr);
    for (const auto& call : recorded) {
        RawFrame::Call out{call.texture, sdlBlend(call.blend),
                           std::nullopt, {},
                           call.indices, call.texture == batch->texture()->sdlTexture()};
        if (call.clip)
            out.clip = SDL_Rect{
                static_cast<int>(call.clip->minX()), static_cast<int>(call.clip->minY()),
                static_cast<int>(call.clip->size.width), static_cast<int>(call.clip->size.height)};
        for (const auto& v : call.vertices)
            out.vertices.push_back({{v.position.x, v.position.y},
                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {v.uv.x, v.uv.y}});
        raw.calls.push_back(std::move(out));
    }
    rawFloorFrame(raw);  // steady state: buffers grown
    for (auto _ : state) rawFloorFrame(raw);
    state.counters["quads"] = static_cast<double>(raw.quads.size());
    state.counters["calls"] = static_cast<double>(raw.calls.size());
}

// The timed move, out of line for an instruction counter
// (--toggle-collect='*collectingMove*' against '*plainPointLoop*').
[[gnu::noinline]] void collectingMove(CB_GoodsScene& floor, gv::Vec2 point) {
    floor.getCoinFunction(point);
}

// One touch-move in the middle of a floor of N coins: every coin is tested
// and those under the finger (a fifth of the floor) take off. Outside the
// timing the whole floor is swept, the flights land, and N coins are laid out
// anew, so every move meets the same floor.
void BM_CollectingTouchMove(benchmark::State& state) {
    GoodsFloor& f = goodsFloor();
    if (!f.floor) {
        state.SkipWithError("the goods floor did not open");
        return;
    }
    const int coins = static_cast<int>(state.range(0));
    const gv::Vec2 offset = glintvale::centringOffset();
    layOutFloor(f, coins);
    double collected = 0;
    for (auto _ : state) {
        collectingMove(*f.floor, offset + gv::Vec2(160, 140));
        state.PauseTiming();
        collected += coins - f.floor->coinCount();
        layOutFloor(f, coins);
        state.ResumeTiming();
    }
    state.counters["coins"] = coins;
    state.counters["collected"] = benchmark::Counter(collected, benchmark::Counter::kAvgIterations);
}

// The same points in a packed array, tested against the same box; those hit
// are taken off and the rest close up in their order, as on the floor.
[[gnu::noinline]] std::size_t plainPointLoop(std::vector<gv::Vec2>& points, gv::Vec2 touch) {
    auto kept = points.begin();
    for (const gv::Vec2& p : points)
        if (!goods::touchCollectsCoin(p, touch)) *kept++ = p;
    const auto taken = static_cast<std::size_t>(points.end() - kept);
    points.erase(kept, points.end());
    return taken;
}

void BM_PlainPointLoop(benchmark::State& state) {
    GoodsFloor& f = goodsFloor();
    if (!f.floor) {
        state.SkipWithError("the goods floor did not open");
        return;
    }
    layOutFloor(f, static_cast<int>(state.range(0)));
    gv::SpriteBatchNode* batch = nullptr;
    coinQuads(batch);
    std::vector<gv::Vec2> floorPoints;
    for (const auto& child : batch->children()) floorPoints.push_back(child->position());
    const gv::Vec2 touch(160, 140);
    std::vector<gv::Vec2> points;
    for (auto _ : state) {
        state.PauseTiming();
        points = floorPoints;
        state.ResumeTiming();
        benchmark::DoNotOptimize(plainPointLoop(points, touch));
    }
    state.counters["points"] = static_cast<double>(floorPoints.size());
}

// Eight shelves after 30 days away: four sold out, four finished making.
void BM_CatchUpAfterThirtyDays(benchmark::State& state) {
    GoodsFloor& f = goodsFloor();
    auto& store = gv::KeyValueStore::shared();
    const goods::GoodsTables tables = goods::readGoodsTables("ja", glintvale::stage::readDataTable);
    // Read once, so that each iteration sees shelves of exactly the same age.
    const int now = static_cast<int>(gv::Clock::nowSeconds());
    int sold = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The shelves are written anew for each iteration, so evaluation starts from the same
        // state rather than from what the previous pass left. Even shelves sell and odd ones make;
        // the list numbers run 1, 2, 3, 4, 5, 1, 2, 3.
        for (int shelf = 0; shelf < goods::kShelfCount; ++shelf) {
            store.setString(keys::goodsMode(shelf), shelf % 2 ? "making" : "sell");
            store.setString(keys::goodsNo(shelf), std::to_string(shelf + 1));
            store.setInt(keys::goodsListNum(shelf), shelf % 5 + 1);
            store.setInt(keys::goodsNum(shelf), 3);
            store.setInt(keys::goodsStartToMakeTime(shelf), now - 30 * kDay);
            store.setInt(keys::goodsStartToSellTime(shelf), now - 30 * kDay);
            store.setInt(keys::goodsSoldNum(shelf), 0);
        }
        // Done while the clock is stopped, so the setup's writes aren't charged to the catch-up.
        store.flush();
        state.ResumeTiming();
        goods::prepareShelves(store, tables, now);
        const goods::PowerUps powerUps = goods::readPowerUps(store, now);
        for (int shelf = 0; shelf < goods::kShelfCount; ++shelf)
            goods::evaluateShelf(store, shelf, tables, {now, 0}, powerUps,
                                 [&](const goods::Sale&) { return ++sold; });
    }
    state.counters["sales"] = benchmark::Counter(sold, benchmark::Counter::kAvgIterations);
    (void)f;
}

BENCHMARK(BM_GoodsFloorFrame)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawFloorFrame)->Repetitions(5)->Unit(benchmark::kMicrosecond);
constexpr int kFloorSizes[] = {1000, 10000, goods::kCoinCap};
BENCHMARK(BM_CollectingTouchMove)
    ->Arg(kFloorSizes[0])
    ->Arg(kFloorSizes[1])
    ->Arg(kFloorSizes[2])
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPointLoop)
    ->Arg(kFloorSizes[0])
    ->Arg(kFloorSizes[1])
    ->Arg(kFloorSizes[2])
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatchUpAfterThirtyDays)->Unit(benchmark::kMicrosecond);

void printFigures(const TimesReporter& times) {
    const auto frame = times.time("BM_GoodsFloorFrame/repeats:5");
    const auto raw = times.time("BM_RawFloorFrame/repeats:5");
    const auto catchUp = times.time("BM_CatchUpAfterThirtyDays");
    if (frame && raw && *raw > 0)
        std::printf(
            "goods floor frame: %.1f us, raw frame of the same calls: %.1f us, ratio %.2f\n",
            *frame, *raw, *frame / *raw);
    for (int coins : kFloorSizes) {
        const std::string n = std::to_string(coins);
        const auto touch = times.time("BM_CollectingTouchMove/" + n + "/iterations:30");
        const auto loop = times.time("BM_PlainPointLoop/" + n + "/iterations:300");
        if (touch && loop && *loop > 0)
            std::printf(
                "collecting touch-move over %d coins: %.1f us, plain loop taking them off: %.1f "
                "us, ratio %.2f\n",
                coins, *touch, *loop, *touch / *loop);
    }
    std::printf("heap taken by a coin: %.0f bytes (30000 coins: %.2f MiB)\n",
                goodsFloor().coinBytes,
                goodsFloor().coinBytes * goods::kCoinCap / (1024.0 * 1024.0));
    if (catchUp) std::printf("catch-up of eight shelves after 30 days away: %.1f us\n", *catchUp);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    goodsFloor();
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    gv::message_box::dismissAll();
    // The scene goes first, then the store is closed, and only then is the directory holding its
    // database removed. The last step still reads `dir` from the fixture, which outlives main.
    gv::Director::instance().reset();
    gv::KeyValueStore::shared().close();
    std::filesystem::remove_all(goodsFloor().dir);
    return 0;
}
