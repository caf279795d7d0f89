// A package's source folder (assets/<Name>/) read for packing: package.json, with texts
// taken from the game's translation table when one is given, and exactly the files it names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/packages/limits.h"
#include "platform/packages/zip_archive.h"
#include "platform/result.h"

namespace qv::package_builder {

struct PackageSource {
    std::string name;                   // from package.json
    nlohmann::json manifest;            // as it will be packed
    packages::ArchiveEntries entries;   // package.json and every file it names
};

// The text table is a JSON file {"languages": [...], "texts": {key: {label: text}}} in the
// shape of package.json's own fields. The package takes the table's languages (its own, if
// listed, must be the same) and, for every translated text class whose key it does not
// define itself, the table's texts in those languages (other fields of the table's entries,
// such as notes for translators, stay behind); a key defined in both is an error.
Result<nlohmann::json> mergeTextTable(nlohmann::json manifest, const nlohmann::json& table);

Result<PackageSource> readPackageSource(const std::filesystem::path& folder,
                                        const std::optional<std::filesystem::path>& textTable,
                                        const packages::Limits& limits = {});

}  // namespace qv::package_builder
