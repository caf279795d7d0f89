// Instancing a class with 200 placements, and loading a 2 MB package.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_packages.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"

namespace qv::bench {
namespace {

using namespace qv::display;

// A class whose one frame places 200 children: shapes, in a grid.
packages::Package packageWith200Placements() {
    auto symbol = std::make_shared<Symbol>();
    symbol->className = "Crowd";
    for (int i = 0; i < 200; ++i) {
        Placement p;
        p.name = "item" + std::to_string(i);
        ShapePrimitive r;
        r.width = 20;
        r.height = 20;
        r.fill = 0xFF3D405B;
        p.content = ShapeSpec{{r}};
        Keyframe k;
        // `i % 20` is the column and the integer division `i / 20` the row, 50 units apart: 200
        // items fill 20 columns by 10 rows, and item 45 lands at x 250, y 100.
        k.state.x = (i % 20) * 50;
        k.state.y = (i / 20) * 50;
        p.keys = {k};
        symbol->placements.push_back(std::move(p));
    }
    packages::Package package;
    package.name = "Crowd";
    package.classes["Crowd"] = symbol;
    return package;
}

void BM_Instance200Placements(benchmark::State& state) {
    packages::BehaviourRegistry behaviours;
    packages::ClassSpace classes(behaviours);
    // The class must be in the class space before the timed loop, which looks it up by name; a
    // refusal ends the benchmark here instead of timing failed lookups.
    if (!classes.add(packageWith200Placements())) {
        state.SkipWithError("package refused");
        return;
    }
    // The returned temporary dies at the end of the statement, so freeing whatever it owns is
    // timed along with building it.
    for (auto _ : state) benchmark::DoNotOptimize(classes.instantiate("Crowd"));
}
BENCHMARK(BM_Instance200Placements)->Unit(benchmark::kMicrosecond);

void BM_Load2MBPackage(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = twoMegabytePackage("Big");
    packages::BehaviourRegistry behaviours;
    // One untimed load proves that the package is accepted, since the timed loop ignores its
    // results and would time a refusal just the same.
    if (!packages::loadPackage(bytes, behaviours, {}, "Big")) {
        state.SkipWithError("package refused");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(packages::loadPackage(bytes, behaviours, {}, "Big"));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_Load2MBPackage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::bench
