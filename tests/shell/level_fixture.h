// Small level packages for the download tests: a real, valid "QGame<N>" level package,
// padded with an image entry of `padBytes` random bytes after a PNG header (the loader reads
// headers only), so a test can make a package of any size. `variant` changes a class name and
// the padding, so the copies of two servers differ byte for byte.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "archive_writer.h"
#include "level/level_behaviours.h"
#include "platform/packages/behaviour_registry.h"
#include "storage/temp_dir.h"

namespace qv::shell::test {

inline std::vector<std::uint8_t> paddedPng(std::size_t padBytes, unsigned seed) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be32 = [&](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<std::uint8_t>(x >> shift));
    };
    std::vector<std::uint8_t> ihdr = {'I', 'H', 'D', 'R'};
    be32(ihdr, 64);
    be32(ihdr, 64);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    be32(out, 13);
    out.insert(out.end(), ihdr.begin(), ihdr.end());
    be32(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), ihdr.data(), static_cast<uInt>(ihdr.size()))));
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < padBytes; ++i) out.push_back(static_cast<std::uint8_t>(random()));
    return out;
}

// A level package that satisfies the level contract: the root "QGame<N>" with its scene clip
// `gameMc` (the stand-in levels' behaviour, the labels and the holders the shell relies on)
// and a padded image in its room.
inline std::vector<std::uint8_t> levelPackage(int level, std::size_t padBytes = 4096, const std::string& variant = "") {
    using nlohmann::json;
    const std::string name = "QGame" + std::to_string(level);
    const std::string scene = "GameMc_" + std::to_string(level);
    const std::string holder = name + ".Holder" + variant;
    packages::ArchiveEntries entries;
    entries["images/room.png"] = paddedPng(padBytes, static_cast<unsigned>(level) + (variant.empty() ? 0u : 1000u));
    auto place = [](const std::string& instance, const std::string& cls) { return json{{"name", instance}, {"class", cls}}; };
    json scenePlacements = json::array();
    for (const char* h : {"loadbt", "ZelUI", "playbt", "mcGamePlayUiContainer", "zoomUI", "scrollMc", "puzzC_UI",
                          "congUI", "congUI2"}) {
        scenePlacements.push_back(place(h, holder));
    }
    scenePlacements.push_back(place("mcHintContainer", name + ".mcHintContainer"));
    scenePlacements.push_back(place("mcContent", name + ".mcContent"));
    const json classes = {
        {name, {{"behaviour", "LevelRoot"},
                {"placements", json::array({place("gameMc", scene),
                                            {{"name", "room"}, {"image", {{"src", "images/room.png"}, {"width", 64}}}}})}}},
        {scene, {{"behaviour", "StandInGameMc"},
                 {"frames", 42},
                 {"labels", {{"start", 4}, {"inst", 10}, {"game", 20}, {"main1", 21}, {"endT", 40}, {"cong", 41},
                             {"empty", 42}}},
                 {"placements", scenePlacements}}},
        {holder, {{"placements", json::array()}}},
        {name + ".mcHintContainer", {{"placements", json::array({place("mcHint", holder)})}}},
        {name + ".mcContent", {{"placements", json::array({place("mcContainer", name + ".mcContainer")})}}},
        {name + ".mcContainer", {{"placements", json::array({place("inventoryUI", holder)})}}}};
    const json manifest = {{"name", name}, {"format", 1}, {"place", "server"}, {"classes", classes}};
    const std::string text = manifest.dump();
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::move(*zip) : std::vector<std::uint8_t>{};
}

// The behaviours a level package names, as the app registers them.
struct LevelBehaviours : packages::BehaviourRegistry {
    LevelBehaviours() { level::registerLevelBehaviours(*this); }
};

// A storage folder no write can succeed in: a plain file stands where the folder should be.
inline std::filesystem::path unwritableFolder(const qv::testing::TempDir& dir) {
    dir.write("file", "a file where the storage folder should be");
    return dir / "file";
}

inline std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace qv::shell::test
