// A loaded package: its classes (immutable symbols shared by every instance), its sounds and
// its images, all validated. loadPackage() is the only way to make one from bytes: it checks
// everything first and either returns the whole package or a message naming the fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/image_asset.h"
#include "platform/display/symbol.h"
#include "platform/packages/limits.h"
#include "platform/packages/sound_asset.h"
#include "platform/result.h"

namespace qv::packages {

class BehaviourRegistry;

// Where a package lives: shipped with the app, or served by the asset server on demand.
enum class Place { Bundle, Server };

// A page of the translated text clips: the page label (the game's language name) and the
// BCP 47 tag its text fields carry.
struct Language {
    std::string label;
    std::string lang;
    bool operator==(const Language&) const = default;
};

struct Package {
    std::string name;
    int format = 1;
    Place place = Place::Bundle;
    std::vector<Language> languages;
    // Classes of other packages this one places; they must be in the class space first.
    std::set<std::string> imports;
    std::map<std::string, std::shared_ptr<const display::Symbol>> classes;
    std::map<std::string, std::shared_ptr<const SoundAsset>> sounds;
    std::map<std::string, std::shared_ptr<const display::ImageAsset>> images;  // by entry name
};

inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kManifestEntry = "package.json";
inline constexpr std::string_view kPackageExtension = ".qpk";

// Loads a package from the bytes of a .qpk file. When `expectedName` is not empty the
// package's name must equal it (the file's base name). Never throws, never writes.
Result<Package> loadPackage(std::span<const std::uint8_t> zipBytes, const BehaviourRegistry& behaviours,
                            const Limits& limits = {}, std::string_view expectedName = {});

// Reads `path` (bounded by the total size limit) and loads it; the package's name must
// equal the file's base name.
Result<Package> loadPackageFile(const std::filesystem::path& path, const BehaviourRegistry& behaviours,
                                const Limits& limits = {});

}  // namespace qv::packages
