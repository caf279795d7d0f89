// package.json read into the runtime's data model: every field type- and range-checked,
// translated text classes already expanded into one page per language. What the manifest
// cannot check alone (that entries exist, images decode, classes and behaviours resolve) is
// left to the loader.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/image_asset.h"
#include "platform/display/symbol.h"
#include "platform/packages/limits.h"
#include "platform/packages/package.h"
#include "platform/result.h"

namespace qv::packages {

struct Manifest {
    std::string name;
    int format = kFormatVersion;
    Place place = Place::Bundle;
    std::vector<Language> languages;
    std::set<std::string> imports;
    std::map<std::string, std::shared_ptr<display::Symbol>> classes;
    std::map<std::string, std::string> sounds;  // class name -> entry name
    // Entry name -> the one image every placement of that entry shares; the loader fills in
    // its bytes and natural size.
    std::map<std::string, std::shared_ptr<display::ImageAsset>> images;
};

// Never throws.
Result<Manifest> parseManifest(const nlohmann::json& doc, const Limits& limits);

// Name rules shared with the builder and the class space.
bool isClassName(const std::string& name);     // letters, digits, '_' and '.', not starting with a digit or '.'
bool isInstanceName(const std::string& name);  // letters, digits and '_' (may be empty)
bool isLanguageTag(const std::string& tag);    // BCP 47 shape: "en", "zh-CN", "pt-BR", ...

}  // namespace qv::packages
