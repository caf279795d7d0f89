// Small level packages for the download tests: a real, valid "QGame<N>" package with one class,
// padded with an image entry of `padBytes` random bytes after a PNG header (the loader reads
// headers only), so a test can make a package of any size. `variant` changes the class name,
// so the copies of two servers differ byte for byte.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "archive_writer.h"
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

inline std::vector<std::uint8_t> levelPackage(int level, std::size_t padBytes = 4096, const std::string& variant = "") {
    const std::string name = "QGame" + std::to_string(level);
    packages::ArchiveEntries entries;
    entries["images/room.png"] = paddedPng(padBytes, static_cast<unsigned>(level));
    const nlohmann::json manifest = {
        {"name", name},
        {"format", 1},
        {"place", "server"},
        {"classes",
         {{"Level" + std::to_string(level) + "Root" + variant,
           {{"placements", nlohmann::json::array({{{"name", "room"},
                                                    {"image", {{"src", "images/room.png"}, {"width", 64}}}}})}}}}}};
    const std::string text = manifest.dump();
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::move(*zip) : std::vector<std::uint8_t>{};
}

// A storage folder no write can succeed in: a plain file stands where the folder should be.
inline std::filesystem::path unwritableFolder(const qv::testing::TempDir& dir) {
    dir.write("file", "a file where the storage folder should be");
    return dir / "file";
}

inline std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace qv::shell::test
