// Instancing a class with 200 placements, and loading a 2 MB package.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "archive_writer.h"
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
    if (!classes.add(packageWith200Placements())) {
        state.SkipWithError("package refused");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(classes.instantiate("Crowd"));
}
BENCHMARK(BM_Instance200Placements)->Unit(benchmark::kMicrosecond);

// PNG of noise: it does not compress, so the package's size is what we ask for.
std::vector<std::uint8_t> noisePng(int side, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 rng(seed);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < side * side; ++i) px[i] = rng() | 0xFF000000u;
    std::vector<std::uint8_t> bytes;
    // SDL_image writes PNGs to files or fixed buffers; a temporary file is simplest.
    const std::string path = "/tmp/qv_bench_noise_" + std::to_string(seed) + ".png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    const Sint64 size = SDL_RWsize(in);
    bytes.resize(static_cast<std::size_t>(size));
    SDL_RWread(in, bytes.data(), 1, bytes.size());
    SDL_RWclose(in);
    std::remove(path.c_str());
    return bytes;
}

std::vector<std::uint8_t> twoMegabytePackage() {
    packages::ArchiveEntries entries;
    nlohmann::json placements = nlohmann::json::array();
    for (int i = 0; i < 2; ++i) {
        const std::string name = "images/noise" + std::to_string(i) + ".png";
        entries[name] = noisePng(540, 7 + i);
        placements.push_back({{"name", "n" + std::to_string(i)}, {"image", {{"src", name}, {"width", 512}, {"height", 512}}}});
    }
    const nlohmann::json manifest = {
        {"name", "Big"}, {"format", 1}, {"classes", {{"BigArt", {{"frames", 1}, {"placements", placements}}}}}};
    const std::string text = manifest.dump();
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::move(*zip) : std::vector<std::uint8_t>{};
}

void BM_Load2MBPackage(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = twoMegabytePackage();
    packages::BehaviourRegistry behaviours;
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
