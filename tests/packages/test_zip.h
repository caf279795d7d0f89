// A tiny zip writer for tests that can lie: declared sizes, names the real writer refuses
// (duplicates, "..", backslashes), unknown compression methods. Hostile packages are made
// with it; honest ones too, so that each test states exactly what its archive holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::packages::test {

struct ZipEntry {
    ZipEntry(std::string name, std::vector<std::uint8_t> data, bool deflate = true)
        : name(std::move(name)), data(std::move(data)), deflate(deflate) {}

    std::string name;
    std::vector<std::uint8_t> data;  // uncompressed content
    bool deflate = true;
    std::optional<std::uint32_t> declaredSize;  // written as the uncompressed size instead of the real one
    std::optional<std::uint16_t> method;        // written as the method instead of 0 or 8 (data stored)
};

std::vector<std::uint8_t> makeZip(const std::vector<ZipEntry>& entries);

std::vector<std::uint8_t> bytesOf(const std::string& text);
// A PNG of the given size: signature, IHDR (with its CRC) and IEND; enough for the loader,
// which reads headers only.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height);
// A short silent 8-bit mono WAV.
std::vector<std::uint8_t> tinyWav();

}  // namespace qv::packages::test
