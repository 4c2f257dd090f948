// How the readers of outside data grow with their input: each reads a made-up
// file of size N for N = 1, 2, 4 and 8 units, and Google Benchmark fits the
// times to a complexity (the "BigO" rows). A reader that grows with the
// square of its input shows as N^2 and takes 64 times as long at 8 units;
// a linear one, 8 times.
//   - a strings table whose one value holds N line marks ("¥n");
//   - a layout whose root has N children, each with a timeline;
//   - an animation with N parts and N sections, each section moving one part.
//
//   reader_scaling_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <string>

#include "anim/AnimationData.h"
#include "app/StringsTable.h"
#include "core/Director.h"
#include "core/Log.h"
#include "layout/LayoutReader.h"
#include "platform/RenderSurface.h"

namespace {

std::string stringsWithMarks(long marks) {
    std::string value;
    for (long i = 0; i < marks; ++i) value += "a\xC2\xA5n";
    return "\"k\" = \"" + value + "\";\n";
}

std::string layoutWithChildren(long children) {
    std::string json = R"({"sequences": [{"name": "in", "length": 1}], "root": {"children": [)";
    for (long i = 0; i < children; ++i)
        json += std::string(i ? "," : "") +
                R"({"timelines": {"in": {"opacity": [{"time": 0, "value": 0}]}}})";
    return json + "]}}";
}

std::string animationWithPartsAndSections(long count) {
    std::string parts, sections;
    for (long i = 0; i < count; ++i) {
        std::string n = std::to_string(i), comma = i ? "," : "";
        parts += comma + R"({"name": "p)" + n + R"("})";
        sections += comma + R"("s)" + n + R"(": {"length": 1, "keys": {"p)" + n +
                    R"(": [{"time": 0, "rotation": 5}]}})";
    }
    return R"({"parts": [)" + parts + R"(], "sections": {)" + sections + "}}";
}

// Sizes of 1, 2, 4 and 8 units.
void scaled(benchmark::internal::Benchmark* b, long unit) {
    for (long n : {unit, 2 * unit, 4 * unit, 8 * unit}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_StringsTableLineMarks(benchmark::State& state) {
    gv::setLogEcho(false);
    std::string file = stringsWithMarks(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(glintvale::StringsTable::parse(file, "bench.strings"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringsTableLineMarks)->Apply([](auto* b) { scaled(b, 25000); });

void BM_LayoutChildrenWithTimelines(benchmark::State& state) {
    gv::setLogEcho(false);
    auto& director = gv::Director::instance();
    if (!director.surface()) director.setSurface(gv::OffscreenSurface::create(640, 960));
    std::string file = layoutWithChildren(state.range(0));
    auto library = gv::NodeLoaderLibrary::createDefault();
    for (auto _ : state) {
        gv::LayoutReader reader(*library);
        gv::RefPtr<gv::Node> root(reader.readNodeGraphFromString(file, "bench.ccbi"));
        benchmark::DoNotOptimize(root.get());
        gv::ReleasePool::instance().drain();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutChildrenWithTimelines)->Apply([](auto* b) { scaled(b, 4000); });

void BM_AnimationPartsAndSections(benchmark::State& state) {
    gv::setLogEcho(false);
    std::string file = animationWithPartsAndSections(state.range(0));
    for (auto _ : state) {
        std::string error;
        gv::RefPtr<gv::AnimationData> data(gv::AnimationData::parse("bench.sam", file, error));
        benchmark::DoNotOptimize(data.get());
        gv::ReleasePool::instance().drain();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnimationPartsAndSections)->Apply([](auto* b) { scaled(b, 500); });

}  // namespace

BENCHMARK_MAIN();
