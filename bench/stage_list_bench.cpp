// The stage list as the player sees it, with a 1,000-row table: one frame
// (update and draw) while the finger flings the list and it glides, against
// drawing the same screen standing still. The rows are the game's own cells
// (MyTableViewCell, filled by the stage list: thumbnails or locks, badges,
// price frames and captions), under the header, title bar and menu bar.
// Prints the ratio (goal: at most 1.2) and the most cells the table held,
// which stays at the rows that fit whole plus two. Offscreen.
//
//   stage_list_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "CB_ScrollStageScene/CB_ScrollStageScene.h"
#include "Fling.h"
#include "TimesReporter.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"

namespace {

using glintvale::CB_ScrollStageScene;
namespace keys = glintvale::keys;

constexpr int kRows = 1000;
const char* const kStages[] = {"c_1", "c_12", "c_11", "c_6", "c_7", "c_8", "c_10", "c_14", "c_13"};

// A stage table of kRows rows: every third one owned, row 2 chosen.
void writeTable(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "plist");
    std::ofstream out(folder / "plist" / "stage_1.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (int i = 0; i < kRows; ++i)
        out << "<key>" << i + 1 << "</key><dict>"
            << "<key>name</key><dict><key>en</key><string>Stage " << i + 1
            << "</string><key>ja</key><string>ステージ " << i + 1 << "</string></dict>"
            << "<key>description</key><dict><key>en</key><string>A stage.</string>"
            << "<key>ja</key><string>ステージ。</string></dict>"
            << "<key>coin</key><string>" << 1500 * i << "</string>"
            << "<key>level</key><string>" << i + 1 << "</string>"
            << "<key>max_visitor</key><string>" << 30 + i % 150 << "</string>"
            << "<key>file</key><string>" << kStages[i % 9] << "</string>"
            << "<key>open</key><" << (i == 0 ? "true" : "false") << "/></dict>\n";
    out << "</dict></plist>\n";
}

struct StageList {
    StageList() {
        gv::setLogEcho(false);
        dir = std::filesystem::temp_directory_path() / "glintvale-stage-list-bench";
        std::filesystem::remove_all(dir);
        writeTable(dir / "tables");
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_BENCH_RESOURCES);
        files.setSearchPaths(
            {std::filesystem::relative(dir / "tables", GV_BENCH_RESOURCES).string(), "hd"});
        files.setWritablePath(dir.string() + "/");
        gv::LabelTTF::setDefaultFontFile(std::string(GV_BENCH_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::English);
        auto& director = gv::Director::instance();
        director.setSurface(gv::OffscreenSurface::create(640, 960));
        director.setDesignResolution(320, 480);
        director.setContentScaleFactor(2);

        auto& store = gv::KeyValueStore::shared();
        store.open((dir / "bench.sqlite").string());
        store.setInt(keys::kSelectCharacter, 1);
        store.setInt(keys::kHintStageFlg, 1);
        store.setString(keys::characterStage(1), "3");
        for (int key = 1; key <= kRows; key += 3)
            store.setInt(keys::stageOwned(1, std::to_string(key)), 1);
        store.flush();

        app = glintvale::GameApp::create();
        glintvale::registerGameClasses();
        list = dynamic_cast<CB_ScrollStageScene*>(glintvale::showScreen(
            "CB_ScrollStageScene", glintvale::ScreenMove::Replace, 0, {}, nullptr, false));
        for (int i = 0; i < 10; ++i) director.tick(1.f / 60);
    }
    // Before the process ends, while the engine still runs.
    void close() {
        gv::Director::instance().reset();
        app = nullptr;
        gv::KeyValueStore::shared().close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    gv::RefPtr<glintvale::GameApp> app;
    CB_ScrollStageScene* list = nullptr;
};

StageList& stageList() {
    static StageList* s = new StageList;  // closed by main
    return *s;
}

void frame() {
    auto& director = gv::Director::instance();
    director.tick(1.f / 60);
    director.drawFrame();
}

std::size_t mostLiveCells = 0;
std::size_t rowsThatFitPlusTwo = 0;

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

void BM_StageListFling(benchmark::State& state) {
    StageList& s = stageList();
    if (!s.list || !s.list->table()) {
        state.SkipWithError("the stage list did not open");
        return;
    }
    gv::TableView& table = *s.list->table();
    rowsThatFitPlusTwo =
        static_cast<std::size_t>(table.viewSize().height / table.cellSize().height) + 2;
    Fling fling(table);
    for (auto _ : state) {
        flingFrame(fling);
        mostLiveCells = std::max(mostLiveCells, table.cellCount());
    }
    state.counters["rows"] = table.numberOfRows();
    state.counters["live cells"] = static_cast<double>(table.cellCount());
}

void BM_StageListStill(benchmark::State& state) {
    StageList& s = stageList();
    if (!s.list || !s.list->table()) {
        state.SkipWithError("the stage list did not open");
        return;
    }
    gv::TableView& table = *s.list->table();
    // Halfway down with the top row cut a little: four rows in view, the
    // fewest a fling shows, so the comparison is the strict one.
    table.setContentOffset(table.minContentOffset() + 500 * table.cellSize().height + 10);
    frame();
    for (auto _ : state) stillFrame();
    state.counters["cells in view"] = static_cast<double>(table.cellsInView().size());
}

BENCHMARK(BM_StageListFling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageListStill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto fling = reporter.time("BM_StageListFling"),
               still = reporter.time("BM_StageListStill");
    if (fling && still && *still > 0)
        std::printf("stage list, %d rows: fling frame / still frame %.3f (goal <= 1.2)\n", kRows,
                    *fling / *still);
    std::printf("live cells during the flings: at most %zu (rows that fit whole plus two: %zu)\n",
                mostLiveCells, rowsThatFitPlusTwo);
    stageList().close();
    return 0;
}
