// Maps a request path to a regular file inside the served directory, refusing every path
// that would leave it (".." components, backslashes, NUL bytes, symbolic links pointing
// outside), and names the content type of a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qv::assetserver {

// The file for an already percent-decoded request path ("/levels/QGame2.qpk"), or nullopt
// when the path is refused or names no regular file.
std::optional<std::filesystem::path> resolveServedPath(const std::filesystem::path& root,
                                                       std::string_view requestPath);

// True when the path is refused outright (as opposed to merely naming nothing).
bool isForbiddenPath(std::string_view requestPath);

std::string_view contentTypeFor(const std::filesystem::path& file);

}  // namespace qv::assetserver
