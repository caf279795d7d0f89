// Reading of one placement of a class's timeline (span, content, keyframes, glow, flags) and
// of text styles. Part of the manifest parser: throws json_reader::ManifestError.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/image_asset.h"
#include "platform/display/symbol.h"
#include "platform/packages/limits.h"

namespace qv::packages::placement_reader {

struct Context {
    int totalFrames = 1;  // of the class the placement belongs to
    const Limits* limits = nullptr;
    // Images named so far, by entry name; a new name adds an empty asset for the loader.
    std::map<std::string, std::shared_ptr<display::ImageAsset>>* images = nullptr;
};

display::Placement readPlacement(const nlohmann::json& value, const std::string& path, const Context& context);
display::TextStyle readTextStyle(const nlohmann::json& value, const std::string& path);

}  // namespace qv::packages::placement_reader
