// The places of level packages and the cache; see level_cache.h.
#include "shell/level_cache.h"

#include "platform/packages/package.h"
#include "platform/storage/private_storage.h"
#include "shell/state/state_fields.h"

namespace qv::shell {

// Decides which level numbers have a package and where a downloaded one is kept. File names are
// built from the number alone, and the cache's methods first turn away level 1 and numbers out of
// range, so that neither reaches the storage or the loader. Checking bytes writes nothing: the
// caller saves them.
bool isLevelNumber(int level) { return level >= 1 && level <= kLevelCount; }
bool isPackagedLevel(int level) { return level == 1; }
// Level 1 fails here although it is a level number, so remove(1) deletes nothing.
bool isDownloadedLevel(int level) { return isLevelNumber(level) && !isPackagedLevel(level); }

std::string levelPackageName(int level) {
    return isLevelNumber(level) ? "QGame" + std::to_string(level) : std::string();
}

std::string levelFileName(int level) {
    return isLevelNumber(level) ? levelPackageName(level) + std::string(packages::kPackageExtension) : std::string();
}

bool LevelCache::has(int level) const { return isDownloadedLevel(level) && storage_.exists(levelFileName(level)); }

std::optional<std::filesystem::path> LevelCache::pathOf(int level) const {
    if (!isDownloadedLevel(level)) return std::nullopt;
    return storage_.pathOf(levelFileName(level));
}

void LevelCache::remove(int level) const {
    if (!isDownloadedLevel(level)) return;
    storage_.remove(levelFileName(level));
}

LevelCache::Stored LevelCache::check(int level, std::span<const std::uint8_t> bytes) const {
    if (!isDownloadedLevel(level)) return {Fault::NotALevel, "level " + std::to_string(level) + " is not downloaded"};
    // Only whether loading succeeds counts; the loaded package is dropped on return.
    auto package = packages::loadPackage(bytes, behaviours_, packages::Limits{}, levelPackageName(level));
    if (!package) return {Fault::Refused, "the package " + levelPackageName(level) + " was refused: " + package.error()};
    return {};
}

}  // namespace qv::shell
