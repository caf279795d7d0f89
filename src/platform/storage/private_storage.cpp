// Private storage: name checks, whole-file reads with a limit and atomic whole-file writes
// (temporary beside the target, fsync, rename, fsync of the directory).
#include "platform/storage/private_storage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qv::storage {
namespace {

IoResult failure(std::string what) { return IoResult{false, std::move(what)}; }

std::string errnoText(const std::string& what, const std::filesystem::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Writes every byte, retrying short writes and interrupted calls.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size, int* err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename or removal inside `dir` durable. Filesystems that cannot sync a directory
// say EINVAL; there is nothing more to do on those.
bool syncDirectory(const std::filesystem::path& dir, int* err) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *err = errno;
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) *err = errno;
    ::close(fd);
    return ok;
}

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (a service account or a bare environment): the password database knows.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return ".";
}

}  // namespace

PrivateStorage::PrivateStorage(std::filesystem::path directory) : dir_(std::move(directory)) {}

std::filesystem::path PrivateStorage::defaultDirectory() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "quorvane";
    return homeDirectory() / ".local" / "share" / "quorvane";
}

IoResult PrivateStorage::ensureDirectory() const {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return failure("cannot create " + dir_.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(dir_, ec))
        return failure(dir_.string() + " is not a directory");
    return IoResult{true, {}};
}

std::optional<std::filesystem::path> PrivateStorage::pathOf(std::string_view name) const {
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return dir_ / std::filesystem::path(std::string(name));
}

std::optional<std::vector<std::uint8_t>> PrivateStorage::readFile(std::string_view name,
                                                                  std::size_t maxBytes,
                                                                  std::string* error) const {
    auto fail = [&](std::string what) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    const auto path = pathOf(name);
    if (!path) return fail("invalid name \"" + std::string(name) + "\"");
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errnoText("cannot open", *path, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(path->string() + " is not a regular file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(path->string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Read up to one byte past the limit: a file that grew since fstat is still refused.
    const std::size_t cap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, cap));
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            if (bytes.size() >= cap) break;
            bytes.resize(std::min<std::size_t>(std::max<std::size_t>(bytes.size() * 2, 4096), cap));
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(errnoText("cannot read", *path, err));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > maxBytes)
        return fail(path->string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    bytes.resize(used);
    return bytes;
}

IoResult PrivateStorage::writeFileAtomic(std::string_view name,
                                         std::span<const std::uint8_t> bytes) const {
    const auto path = pathOf(name);
    if (!path) return failure("invalid name \"" + std::string(name) + "\"");
    const std::filesystem::path folder = path->parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return failure("cannot create " + folder.string() + ": " + ec.message());

    // A hidden, uniquely named temporary in the same directory, so the rename stays on
    // one filesystem and never collides with another save in progress.
    std::string temp = (folder / ("." + path->filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failure(errnoText("cannot create a temporary file in", folder, errno));

    int err = 0;
    std::string stage;
    if (!writeAll(fd, bytes.data(), bytes.size(), &err))
        stage = "cannot write";
    else if (::fsync(fd) != 0)
        err = errno, stage = "cannot sync";
    if (::close(fd) != 0 && stage.empty()) err = errno, stage = "cannot close";
    if (stage.empty() && ::rename(temp.c_str(), path->c_str()) != 0)
        err = errno, stage = "cannot rename over";
    if (!stage.empty()) {
        ::unlink(temp.c_str());
        return failure(errnoText(stage, *path, err));
    }
    // The new file is in place; without this sync a power cut could still bring back the old.
    if (!syncDirectory(folder, &err)) return failure(errnoText("cannot sync directory", folder, err));
    return IoResult{true, {}};
}

IoResult PrivateStorage::writeFileAtomic(std::string_view name, std::string_view text) const {
    return writeFileAtomic(
        name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

IoResult PrivateStorage::remove(std::string_view name) const {
    const auto path = pathOf(name);
    if (!path) return failure("invalid name \"" + std::string(name) + "\"");
    if (::unlink(path->c_str()) != 0 && errno != ENOENT)
        return failure(errnoText("cannot remove", *path, errno));
    return IoResult{true, {}};
}

bool PrivateStorage::exists(std::string_view name) const {
    const auto path = pathOf(name);
    if (!path) return false;
    std::error_code ec;
    // A status the system could not read has type none: that counts as there.
    return std::filesystem::status(*path, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace qv::storage
