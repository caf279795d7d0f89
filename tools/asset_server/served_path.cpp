// Safe mapping of request paths into the served directory.
#include "asset_server/served_path.h"

#include <algorithm>
#include <system_error>

namespace qv::assetserver {

// Maps a request path to a file in two stages. The text check refuses bad paths without touching
// the disk; resolving then follows symbolic links on both root and file and compares the real
// locations. The content type comes from the file's extension alone.
bool isForbiddenPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return true;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return true;
    std::size_t start = 1;
    while (start <= path.size()) {
        // Whole components are compared, so "/a/../b" is refused at its second part while "/..a"
        // passes. A trailing slash gives one empty part at start == size, which substr() still
        // accepts.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == "." || part == "..") return true;
        start = slash + 1;
    }
    return false;
}

std::optional<std::filesystem::path> resolveServedPath(const std::filesystem::path& root,
                                                       std::string_view requestPath) {
    if (isForbiddenPath(requestPath)) return std::nullopt;
    std::error_code ec;
    const auto base = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    // canonical() follows symbolic links, so a link inside the directory that points out
    // of it is caught by the prefix check below.
    const auto file = std::filesystem::canonical(base / std::string(requestPath.substr(1)), ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // Compared by component, not as text: from /srv/www, /srv/www2/x gives "../www2/x" and is
    // refused. This also catches "//etc/x", where the part after the first slash is absolute and
    // replaces base in the join.
    const auto rel = file.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return file;
}

std::string_view contentTypeFor(const std::filesystem::path& file) {
    struct Type {
        std::string_view ext, type;
    };
    static constexpr Type kTypes[] = {
        {".qpk", "application/octet-stream"}, {".json", "application/json"},
        {".xml", "application/xml"},          {".rss", "application/rss+xml"},
        {".txt", "text/plain; charset=utf-8"}, {".html", "text/html; charset=utf-8"},
        {".png", "image/png"},                {".svg", "image/svg+xml"},
        {".jpg", "image/jpeg"},               {".ogg", "audio/ogg"},
    };
    // The match is case-sensitive, so ".PNG" falls through to the default type.
    const std::string ext = file.extension().string();
    for (const auto& t : kTypes)
        if (t.ext == ext) return t.type;
    return "application/octet-stream";
}

}  // namespace qv::assetserver
