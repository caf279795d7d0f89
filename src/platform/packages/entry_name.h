// The rule every entry name of a package obeys, in the archive and in package.json: a
// relative path of printable ASCII with '/' between non-empty components, nothing that could
// climb out of a folder or mean something else on another system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv::packages {

// Why `name` is not a valid entry name, or nothing when it is.
std::optional<std::string> entryNameFault(std::string_view name, std::size_t maxLength = 255);

// Whether `name` ends with `extension` (given in lower case, with its dot), in any case.
bool hasExtension(std::string_view name, std::string_view extension);

}  // namespace qv::packages
