// Reads a whole file into memory, refusing it unread when it is larger than a limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/result.h"

namespace qv::packages {

// Messages start with the path.
Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::uint64_t limit);

}  // namespace qv::packages
