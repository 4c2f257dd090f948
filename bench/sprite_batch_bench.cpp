// Frame cost of N sprites of one texture drawn through the scene graph and a
// sprite batch, against the same quads handed straight to SDL_RenderGeometry,
// both into the same offscreen surface. Prints the ratio of the two and the
// memory the sprites take.
//
//   bench_sprite_batch [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <vector>

#include "TimesReporter.h"
#include "core/Director.h"
#include "core/Random48.h"
#include "platform/RenderSurface.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr int kFrameW = 640, kFrameH = 960;
constexpr int kCell = 8;  // pixels: small quads, so the per-sprite work shows

struct Setup {
    Setup() {
        auto& director = gv::Director::instance();
        director.setSurface(gv::OffscreenSurface::create(kFrameW, kFrameH));
        director.setDesignResolution(320, 480);
        director.setContentScaleFactor(2);
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, kCell, kCell, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 180, 200, 255));
        texture = gv::Texture2D::createFromSurface(pixels);
        SDL_FreeSurface(pixels);
    }
    gv::RefPtr<gv::Texture2D> texture;
};

Setup& setup() {
    static Setup s;
    return s;
}

// Sprite positions in points, the same for both paths.
std::vector<gv::Vec2> positions(int n) {
    gv::srand48(7);
    std::vector<gv::Vec2> out;
    for (int i = 0; i < n; ++i)
        out.push_back({static_cast<float>(gv::randomFraction() * 320),
                       static_cast<float>(gv::randomFraction() * 480)});
    return out;
}

gv::Scene* buildScene(int n) {
    auto* scene = gv::Scene::create();
    auto* batch = gv::SpriteBatchNode::createWithTexture(setup().texture);
    scene->addChild(batch);
    for (const gv::Vec2& p : positions(n)) {
        auto* sprite = gv::Sprite::createWithTexture(setup().texture);
        sprite->setPosition(p);
        batch->addChild(sprite);
    }
    return scene;
}

// One frame each way, kept out of line so that an instruction counter
// (valgrind --tool=callgrind --toggle-collect='*drawEngineFrame*') can compare
// the two without the machine's noise.
[[gnu::noinline]] void drawEngineFrame(gv::Scene* scene) {
    auto& director = gv::Director::instance();
    gv::Renderer& renderer = *director.renderer();
    SDL_RenderClear(renderer.sdl());
    renderer.setWorldToPixels(director.worldToFrame());
    scene->visit(renderer, gv::Affine(), gv::Color3B{}, 255);
    renderer.flush();
}

void BM_EngineSprites(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    gv::RefPtr<gv::Scene> scene = buildScene(n);
    drawEngineFrame(scene.get());  // steady state: children sorted, buffers grown
    for (auto _ : state) drawEngineFrame(scene.get());
    state.counters["sprites"] = n;
}

struct RawQuads {
    std::vector<gv::Vec2> points;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Corners on whole pixels, as the engine puts them on SDL's software
// renderer (which cuts fractional edges off an axis-aligned quad).
float wholePixel(float v) {
    return static_cast<float>(static_cast<long>(v + (v < 0 ? -0.5f : 0.5f)));
}

// The same work a caller without a scene graph has to do: place each quad on
// the frame, on whole pixels, and submit the lot once without blending (the
// picture is opaque).
[[gnu::noinline]] void drawRawFrame(RawQuads& quads) {
    auto& director = gv::Director::instance();
    SDL_Renderer* sdl = director.renderer()->sdl();
    gv::Affine toFrame = director.worldToFrame();
    const float half = kCell / 4.0f;  // a cell of kCell pixels is kCell / 2 points
    SDL_RenderClear(sdl);
    quads.vertices.clear();
    quads.indices.clear();
    for (const gv::Vec2& p : quads.points) {
        int base = static_cast<int>(quads.vertices.size());
        const gv::Vec2 corners[4] = {{p.x - half, p.y - half},
                                     {p.x + half, p.y - half},
                                     {p.x - half, p.y + half},
                                     {p.x + half, p.y + half}};
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            gv::Vec2 f = toFrame.apply(corners[i]);
            quads.vertices.push_back(
                {{wholePixel(f.x), wholePixel(f.y)}, {255, 255, 255, 255}, uv[i]});
        }
        for (int i : {0, 1, 2, 2, 1, 3}) quads.indices.push_back(base + i);
    }
    SDL_SetTextureBlendMode(setup().texture->sdlTexture(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(sdl, setup().texture->sdlTexture(), quads.vertices.data(),
                       static_cast<int>(quads.vertices.size()), quads.indices.data(),
                       static_cast<int>(quads.indices.size()));
}

void BM_RawGeometry(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    RawQuads quads{positions(n), {}, {}};
    drawRawFrame(quads);  // steady state: buffers grown
    for (auto _ : state) drawRawFrame(quads);
    state.counters["sprites"] = n;
}

BENCHMARK(BM_EngineSprites)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawGeometry)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void printRatios(const TimesReporter& times) {
    for (int n : {1000, 30000}) {
        auto engine = times.time("BM_EngineSprites/" + std::to_string(n));
        auto raw = times.time("BM_RawGeometry/" + std::to_string(n));
        if (engine && raw && *raw > 0)
            std::printf("engine / raw at %d sprites: %.3f\n", n, *engine / *raw);
    }
}

// Bytes in use on the heap, small blocks and mapped large ones.
double heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void printSpriteMemory() {
    setup();
    gv::ReleasePool::instance().drain();
    double before = heapInUse();
    {
        gv::RefPtr<gv::Scene> scene = buildScene(30000);
        gv::ReleasePool::instance().drain();
        std::printf("heap taken by 30000 sprites: %.2f MiB\n",
                    (heapInUse() - before) / (1024.0 * 1024.0));
    }
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::string(line).rfind("VmHWM:", 0) == 0)
            std::printf("peak resident memory: %s", line + 6);
    if (status) std::fclose(status);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setup();
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    printSpriteMemory();
    gv::Director::instance().reset();
    return 0;
}
