// Bounds that every record codec applies, reading and writing: a damaged or hostile file can
// neither exhaust memory nor the stack, and the game never writes what it could not read back.
#pragma once

#include <cstddef>

namespace qv::record {

struct CodecLimits {
    // A full record (30 level records, the ledger and the lists) is a few kilobytes.
    std::size_t maxBytes = 2 * 1024 * 1024;
    // Arrays and maps nested in each other; the record itself is the first level.
    std::size_t maxDepth = 64;
};

}  // namespace qv::record
