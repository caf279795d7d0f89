// A small valid package built in memory, as the starting point that each hostile case
// spoils in one way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/packages/behaviour_registry.h"
#include "platform/packages/limits.h"
#include "platform/packages/package.h"
#include "packages/test_zip.h"

namespace qv::packages::test {

struct PackageFixture {
    nlohmann::json manifest;
    std::optional<std::string> manifestText;  // replaces manifest.dump() when set
    bool withManifest = true;
    std::vector<ZipEntry> entries;             // everything but package.json
    std::optional<std::vector<std::uint8_t>> rawBytes;  // replaces the whole archive when set
    Limits limits;
    std::string expectedName = "Sample";
    BehaviourRegistry behaviours;

    PackageFixture();
    ZipEntry* entry(const std::string& name);
    std::vector<std::uint8_t> bytes() const;
    Result<Package> load() const;
};

}  // namespace qv::packages::test
