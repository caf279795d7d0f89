// Entry name rule; see entry_name.h.
#include "platform/packages/entry_name.h"

#include <algorithm>
#include <cctype>

namespace qv::packages {

// Returns the first fault as a phrase to be put after the entry's name. The length is tested
// before the characters, and a name of exactly `maxLength` passes.
std::optional<std::string> entryNameFault(std::string_view name, std::size_t maxLength) {
    if (name.empty()) return "is empty";
    if (name.size() > maxLength) return "is longer than " + std::to_string(maxLength) + " characters";
    for (char c : name) {
        // Unsigned, so bytes from 0x80 up compare the same whether or not char is signed; every
        // byte of a multi-byte UTF-8 character is refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) return "has a character outside printable ASCII";
        if (c == '\\') return "has a backslash";
        if (c == ':') return "has a colon (a drive letter or stream name)";
        // Characters that some file systems refuse; packages stay portable.
        if (c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') {
            return std::string("has the character '") + c + "'";
        }
    }
    if (name.front() == '/') return "is an absolute path";
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // Without a further slash the count is npos, which takes the rest of the name as the last
        // component.
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Catches "a//b" and also "a/": after the final slash `start` equals the size, where
        // substr() is still valid and gives an empty part.
        if (part.empty()) return "has an empty path component";
        if (part == "..") return "has a '..' component";
        if (part == ".") return "has a '.' component";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return std::nullopt;
}

bool hasExtension(std::string_view name, std::string_view extension) {
    // Keeps the iterator below from starting before the name. Only the name's characters are
    // lowered, so an extension given with capitals would not match.
    if (name.size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char e, char n) { return e == std::tolower(static_cast<unsigned char>(n)); });
}

}  // namespace qv::packages
