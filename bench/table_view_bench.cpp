// A long list during a fling: one frame (update and draw) while the finger
// flings it and it glides, against drawing the same cells standing still.
// Rows are simple cells (a background picture, a title and a number) in the
// list screens' geometry: 400 × 84 rows in a 400 × 274 view. Prints the ratio
// and how many cells the table held at most, which stays at the rows that fit
// whole plus two however long the list is. Offscreen.
//
//   table_view_bench [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Fling.h"
#include "TimesReporter.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/TableView.h"

namespace {

constexpr gv::Size kView{400, 274};
constexpr gv::Size kRow{400, 84};
constexpr gv::Vec2 kCorner{-40, 99};  // where the list screens put their table

struct Setup {
    Setup() {
        gv::setLogEcho(false);
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_BENCH_RESOURCES);
        files.setSearchPaths({"hd"});
        gv::LabelTTF::setDefaultFontFile(std::string(GV_BENCH_RESOURCES) + "/fonts/ipagp.ttf");
        auto& director = gv::Director::instance();
        director.setSurface(gv::OffscreenSurface::create(640, 960));
        director.setDesignResolution(320, 480);
        director.setContentScaleFactor(2);
        // The row's background: a pale band with a darker edge, 800 × 168 pixels.
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, 800, 168, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 250, 240, 246, 255));
        SDL_Rect edge{0, 164, 800, 4};
        SDL_FillRect(pixels, &edge, SDL_MapRGBA(pixels->format, 220, 200, 214, 255));
        background = gv::Texture2D::createFromSurface(pixels);
        SDL_FreeSurface(pixels);
    }
    gv::RefPtr<gv::Texture2D> background;
};

Setup& setup() {
    static Setup s;
    return s;
}

class RowCell : public gv::TableViewCell {
public:
    bool init() override {
        auto* picture = gv::Sprite::createWithTexture(setup().background);
        picture->setAnchorPoint({0, 0});
        addChild(picture);
        title_ = gv::LabelTTF::create("", "Helvetica", 11);
        title_->setAnchorPoint({0, 0.5f});
        title_->setPosition(90, kRow.height / 2);
        title_->setColor({77, 77, 77});
        addChild(title_);
        number_ = gv::LabelBMFont::create("", "ccbResources/aquarius_num_small_100.fnt");
        number_->setAnchorPoint({1, 0.5f});
        number_->setPosition(351, kRow.height / 2);
        number_->setScale(0.4f);
        addChild(number_);
        return true;
    }
    void fill(int row) {
        title_->setString("Row " + std::to_string(row + 1));
        number_->setString(std::to_string((row + 1) * 150));
    }

private:
    gv::LabelTTF* title_ = nullptr;
    gv::LabelBMFont* number_ = nullptr;
};

class Rows : public gv::TableViewDataSource {
public:
    explicit Rows(int rows) : rows_(rows) {}
    int numberOfRows(gv::TableView&) override { return rows_; }
    gv::Size cellSize(gv::TableView&) override { return kRow; }
    gv::TableViewCell* cellForRow(gv::TableView& table, int row) override {
        auto* cell = static_cast<RowCell*>(table.dequeueCell());
        if (!cell) cell = gv::createAutoreleased<RowCell>();
        cell->fill(row);
        ++built;
        return cell;
    }
    long built = 0;

private:
    int rows_;
};

// A running scene holding one table of `rows` rows.
struct ListScreen {
    explicit ListScreen(int rows) : data(rows) {
        setup();
        auto& director = gv::Director::instance();
        director.reset();
        scene = gv::Scene::create();
        table = gv::TableView::create(&data, kView);
        table->setPosition(kCorner);
        scene->addChild(table);
        director.runWithScene(scene);
        director.tick(1.f / 60);
        table->reloadData();
    }
    ~ListScreen() { gv::Director::instance().reset(); }
    Rows data;
    gv::RefPtr<gv::Scene> scene;
    gv::RefPtr<gv::TableView> table;
};

void frame() {
    auto& director = gv::Director::instance();
    director.tick(1.f / 60);
    director.drawFrame();
}

std::size_t mostLiveCells = 0;  // over every fling run
const std::size_t rowsThatFitPlusTwo = static_cast<std::size_t>(kView.height / kRow.height) + 2;

// One frame each way, kept out of line so that an instruction counter
// (valgrind --tool=callgrind --toggle-collect='*flingFrame*') can compare the
// two without the machine's noise.
[[gnu::noinline]] void flingFrame(Fling& fling) {
    fling.touch();
    frame();
}

[[gnu::noinline]] void stillFrame() {
    gv::Director::instance().drawFrame();
}

void BM_FlingFrame(benchmark::State& state) {
    ListScreen list(static_cast<int>(state.range(0)));
    Fling fling(*list.table);
    long frames = 0;
    for (auto _ : state) {
        flingFrame(fling);
        mostLiveCells = std::max(mostLiveCells, list.table->cellCount());
        ++frames;
    }
    state.counters["rows built per frame"] =
        static_cast<double>(list.data.built) / static_cast<double>(std::max(frames, 1L));
    state.counters["live cells"] = static_cast<double>(list.table->cellCount());
}

void BM_StillFrame(benchmark::State& state) {
    ListScreen list(static_cast<int>(state.range(0)));
    // Halfway down, the top row cut a little: four cells in view, the fewest a
    // fling shows (it shows four or five), so the comparison is the strict one.
    list.table->setContentOffset(list.table->minContentOffset() + 500 * kRow.height + 10);
    frame();
    for (auto _ : state) stillFrame();
    state.counters["cells in view"] = static_cast<double>(list.table->cellsInView().size());
}

BENCHMARK(BM_FlingFrame)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void printFigures(const TimesReporter& times) {
    auto still = times.time("BM_StillFrame/1000");
    for (int rows : {1000, 20000}) {
        auto fling = times.time("BM_FlingFrame/" + std::to_string(rows));
        if (fling && still && *still > 0)
            std::printf("fling frame / still frame at %d rows: %.3f (goal <= 1.2)\n", rows,
                        *fling / *still);
    }
    std::printf("live cells during the flings: at most %zu (rows that fit whole plus two: %zu)\n",
                mostLiveCells, rowsThatFitPlusTwo);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setup();
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    gv::Director::instance().reset();
    return 0;
}
