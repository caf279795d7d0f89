// The benchmarks' 2 MB package; see bench_packages.h.
#include "bench_packages.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "archive_writer.h"

namespace qv::bench {
namespace {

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

}  // namespace

std::vector<std::uint8_t> twoMegabytePackage(const std::string& name) {
    packages::ArchiveEntries entries;
    nlohmann::json placements = nlohmann::json::array();
    for (int i = 0; i < 2; ++i) {
        const std::string entry = "images/noise" + std::to_string(i) + ".png";
        entries[entry] = noisePng(540, 7 + i);
        placements.push_back({{"name", "n" + std::to_string(i)}, {"image", {{"src", entry}, {"width", 512}, {"height", 512}}}});
    }
    const nlohmann::json manifest = {
        {"name", name}, {"format", 1}, {"classes", {{name + "Art", {{"frames", 1}, {"placements", placements}}}}}};
    const std::string text = manifest.dump();
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::move(*zip) : std::vector<std::uint8_t>{};
}

}  // namespace qv::bench
