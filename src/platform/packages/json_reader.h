// Typed reading of package.json with the path of every value, so that each fault names
// where it is ("classes.Door.placements[2].keys[0].alpha: 1.5 is outside 0..1"). Readers
// throw ManifestError, which never leaves the manifest parser: parseManifest() turns it into
// an error result.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qv::packages::json_reader {

using nlohmann::json;

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& path, const std::string& message);

std::string describe(const json& value);  // "a string", "an array", ...

// Integers must be whole JSON numbers; nlohmann keeps non-negative ones unsigned, so both
// kinds are range-checked before conversion.
std::int64_t asInteger(const json& value, const std::string& path, std::int64_t min, std::int64_t max);
double asNumber(const json& value, const std::string& path, double min, double max);
const std::string& asString(const json& value, const std::string& path);
bool asBool(const json& value, const std::string& path);
const json& asArray(const json& value, const std::string& path);
// "#rrggbb" as 0xRRGGBB, or with `allowAlpha` also "#rrggbbaa" as 0xAARRGGBB (opaque when
// the alpha is left out).
std::uint32_t asColor(const json& value, const std::string& path, bool allowAlpha);

// One JSON object whose known keys are read one by one; finish() refuses whatever key was not
// read, so a misspelt key is an error rather than silently ignored. Keys starting with '_'
// are comments.
class ObjectReader {
public:
    ObjectReader(const json& value, std::string path);

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view key) const;
    bool has(std::string_view key) const;
    // The value under `key`, or nullptr; marks the key as read.
    const json* find(std::string_view key);
    const json& require(std::string_view key);

    std::string string(std::string_view key, std::string fallback);
    std::string requireString(std::string_view key);
    std::int64_t integer(std::string_view key, std::int64_t min, std::int64_t max, std::int64_t fallback);
    std::int64_t requireInteger(std::string_view key, std::int64_t min, std::int64_t max);
    double number(std::string_view key, double min, double max, double fallback);
    bool boolean(std::string_view key, bool fallback);

    void finish() const;

private:
    const json& value_;
    std::string path_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace qv::packages::json_reader
