// The game's configuration: built-in values (server bases, service behaviour) merged with
// the JSON file given by --config, key by key, objects merged recursively.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace qv::app {

nlohmann::json builtInConfig();
// Merges `overrides` into `base`: objects recursively, anything else replaced.
void mergeConfig(nlohmann::json& base, const nlohmann::json& overrides);
// Built-in configuration with the file's values over it; an unreadable or malformed file is
// an error (a mistyped test configuration must not silently run with defaults).
Result<nlohmann::json> loadConfig(const std::string& file);

}  // namespace qv::app
