// Reads every entry of a package's zip archive into memory, checking names, counts and sizes
// against the limits before and while inflating. Sizes in the zip's headers are never
// trusted: each entry is inflated into a bounded buffer and refused when it grows past its
// declared size or its limit.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/packages/limits.h"
#include "platform/result.h"

namespace qv::packages {

using ArchiveEntries = std::map<std::string, std::vector<std::uint8_t>>;

// All entries by name, or the first fault found (naming the entry). package.json is held to
// the manifest limit, every other entry to the entry limit.
Result<ArchiveEntries> readArchive(std::span<const std::uint8_t> zipBytes, const Limits& limits);

}  // namespace qv::packages
