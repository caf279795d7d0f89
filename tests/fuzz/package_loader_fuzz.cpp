// libFuzzer target for the package loader. Input that starts like a zip ("PK") is a whole
// .qpk file; anything else is a package.json, packed with a PNG, an SVG and a WAV so that
// the manifest parser and the checks behind it get fuzzed, not only the zip reader (a
// mutated zip rarely gets past its checksums). The loader must return a package or an
// error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "archive_writer.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/package.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> tinyPng() {
    // 1 x 1, RGBA: signature, IHDR with its CRC, IEND.
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1,
            8, 6, 0, 0, 0, 0x1F, 0x15, 0xC4, 0x89, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qv::packages::BehaviourRegistry registry = [] {
        qv::packages::BehaviourRegistry r;
        r.add("Door", [] { return nullptr; });
        return r;
    }();
    qv::packages::Limits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1u << 20;
    limits.maxTotalBytes = 4u << 20;
    limits.maxManifestBytes = 256u << 10;
    limits.maxObjectsPerInstance = 10000;

    const std::span<const std::uint8_t> input(data, size);
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        (void)qv::packages::loadPackage(input, registry, limits);
        return 0;
    }
    qv::packages::ArchiveEntries entries;
    entries["package.json"] = {input.begin(), input.end()};
    entries["a.png"] = tinyPng();
    entries["b.svg"] = bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20"/>)");
    entries["c.wav"] = bytesOf(std::string("RIFF\x24\0\0\0WAVE", 12));
    const auto zip = qv::package_builder::writeArchive(entries);
    if (zip) (void)qv::packages::loadPackage(*zip, registry, limits);
    return 0;
}
