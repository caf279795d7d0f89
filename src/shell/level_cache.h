// Where level packages live, and the cache of downloaded ones. Level 1 ships inside the app;
// levels 2 to 30 are downloaded and kept in the root of private storage as "QGame<N>.qpk".
// File names are made from level numbers only. A package is cached only after the package
// loader accepted its bytes, and only through the atomic write, so a cached file is always
// a whole package that loaded once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace qv::storage {
class PrivateStorage;
}
namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::shell {

// 1 to 30.
bool isLevelNumber(int level);
// The level whose package ships inside the app: level 1 alone, whatever a stored or cloud
// record says.
bool isPackagedLevel(int level);
// A level from 2 to 30, the ones the servers hold and the cache keeps.
bool isDownloadedLevel(int level);
// "QGame7" for 7; empty for a number that is no level.
std::string levelPackageName(int level);
// "QGame7.qpk" for 7; empty for a number that is no level.
std::string levelFileName(int level);

class LevelCache {
public:
    enum class Fault { None, NotALevel, Refused };
    struct Stored {
        Fault fault = Fault::None;
        std::string error;  // why, for the debug text; empty when stored
        explicit operator bool() const { return fault == Fault::None; }
    };

    LevelCache(const storage::PrivateStorage& storage, const packages::BehaviourRegistry& behaviours)
        : storage_(storage), behaviours_(behaviours) {}

    // A downloaded level whose package file is in the cache.
    bool has(int level) const;
    // The full path of the cached file of a downloaded level (whether or not it exists).
    std::optional<std::filesystem::path> pathOf(int level) const;
    // Deletes the cached package of a downloaded level; level 1, numbers that are no level
    // and missing files are left alone. No error is reported.
    void remove(int level) const;
    // Checks the bytes with the package loader: a whole, valid package named after the level.
    // Only bytes that pass are written, through the storage's atomic write.
    Stored check(int level, std::span<const std::uint8_t> bytes) const;
    const storage::PrivateStorage& storage() const { return storage_; }

private:
    const storage::PrivateStorage& storage_;
    const packages::BehaviourRegistry& behaviours_;
};

}  // namespace qv::shell
