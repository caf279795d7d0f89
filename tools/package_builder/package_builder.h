// Builds a .qpk from a package's source folder: reads it, packs it deterministically and
// loads the result with the game's own loader, so that a package the game would refuse is
// never written. Also usable in memory (tests, benchmarks).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/packages/limits.h"
#include "platform/packages/package.h"
#include "platform/result.h"

namespace qv::package_builder {

struct BuildOptions {
    std::filesystem::path folder;                    // assets/<Name>
    std::optional<std::filesystem::path> textTable;  // --texts
    std::set<std::string> behaviours;                // names the game registers
    packages::Limits limits;
};

struct BuiltPackage {
    std::string name;
    packages::Place place = packages::Place::Bundle;
    std::vector<std::uint8_t> bytes;  // the .qpk file
};

Result<BuiltPackage> buildPackage(const BuildOptions& options);

// Writes beside `path` and renames over it, so a reader never sees half a package.
Result<std::monostate> writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace qv::package_builder
