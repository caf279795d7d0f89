// Writes a package's zip archive in memory, deterministically: entries in name order, one
// fixed timestamp, fixed attributes and compression, so the same entries always give the
// same bytes (on any machine, in any time zone).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/packages/zip_archive.h"
#include "platform/result.h"

namespace qv::package_builder {

// Already-compressed formats (PNG, Ogg) are stored, everything else deflated.
Result<std::vector<std::uint8_t>> writeArchive(const packages::ArchiveEntries& entries);

}  // namespace qv::package_builder
