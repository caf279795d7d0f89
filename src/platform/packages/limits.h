// The bounds a package must stay within to be loaded. The defaults fit every package the
// game ships; anything larger is treated as damaged or hostile.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::packages {

struct Limits {
    std::size_t maxEntries = 4096;
    std::uint64_t maxEntryBytes = 32u << 20;      // one entry, inflated
    std::uint64_t maxTotalBytes = 256u << 20;     // all entries inflated, and the file itself
    std::uint64_t maxManifestBytes = 4u << 20;    // package.json
    int maxJsonDepth = 64;
    std::size_t maxEntryNameLength = 255;
    int maxImageSide = 4096;                      // pixels, either side
    int maxFrames = 20000;                        // a class's timeline; over 13 minutes at 24 fps
    // Display objects one instance of a class may create over its whole timeline, counting
    // nested classes: stops a small package from describing an exponential tree.
    std::uint64_t maxObjectsPerInstance = 200000;
};

}  // namespace qv::packages
