// Parses JSON text that comes from outside (package.json, the builder's text table) under
// rules stricter than plain JSON: bounded nesting depth, no duplicate keys in an object, no
// numbers beyond the range of a double. Never throws.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace qv::packages {

Result<nlohmann::json> parseStrictJson(std::string_view text, int maxDepth);

}  // namespace qv::packages
