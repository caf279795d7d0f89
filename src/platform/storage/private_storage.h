// The app's private directory: whole-file reads with a size limit and atomic whole-file
// writes. Names are relative paths inside the directory ("Quorvane.conf", "levels/QGame2.qpk");
// a name that would leave the directory is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::storage {

struct IoResult {
    bool ok = false;
    std::string error;  // empty when ok
    explicit operator bool() const { return ok; }
};

class PrivateStorage {
public:
    explicit PrivateStorage(std::filesystem::path directory);
    // $XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane when XDG_DATA_HOME is unset.
    static std::filesystem::path defaultDirectory();

    const std::filesystem::path& directory() const { return dir_; }
    // Creates the directory (and parents) when missing.
    IoResult ensureDirectory() const;

    // The whole file, or nullopt when it is missing, unreadable or larger than maxBytes.
    std::optional<std::vector<std::uint8_t>> readFile(std::string_view name, std::size_t maxBytes,
                                                      std::string* error = nullptr) const;
    // Writes the whole file atomically: a temporary file beside it, flush, fsync, rename over
    // the old one, fsync the directory. On failure the previous file stays intact.
    IoResult writeFileAtomic(std::string_view name, std::span<const std::uint8_t> bytes) const;
    IoResult writeFileAtomic(std::string_view name, std::string_view text) const;
    IoResult remove(std::string_view name) const;  // ok when the file was already absent
    // False only when the file is surely not there: when the system cannot tell (a
    // permission or I/O error), it counts as there, so that a reader tries, fails and says
    // why instead of taking a good file for missing and writing over it.
    bool exists(std::string_view name) const;
    // Full path of a valid name, or nullopt for a name that is absolute, has "..", a
    // backslash or an empty component.
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

private:
    std::filesystem::path dir_;
};

}  // namespace qv::storage
