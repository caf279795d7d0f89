// Typed, path-aware reading of package.json values; see json_reader.h.
#include "platform/packages/json_reader.h"

#include <cmath>
#include <sstream>

namespace qv::packages::json_reader {

// Turns raw JSON values into checked C++ values and reports the first problem as an exception
// carrying the value's path. The free functions test kind and range and hand their message to
// fail(), which throws and so ends the read. ObjectReader wraps one object: its typed getters go
// through find(), which records the key in read_, and then through the matching free function with
// the key added to the path. finish() compares the object's keys with read_, so it belongs after
// the last getter.
void fail(const std::string& path, const std::string& message) {
    throw ManifestError(path.empty() ? message : path + ": " + message);
}

std::string describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "the number " + value.dump();
        default: return "a value of another kind";
    }
}

namespace {
// Default stream formatting keeps the bounds short in messages: 1.0 prints as "1", where
// std::to_string would give "1.000000".
std::string formatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

std::int64_t asInteger(const json& value, const std::string& path, std::int64_t min, std::int64_t max) {
    std::int64_t v = 0;
    // Unsigned is tested first because is_number_integer() is true for unsigned values too.
    // Comparing before the cast keeps 18446744073709551615 from turning into -1.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) fail(path, value.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        v = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        v = value.get<std::int64_t>();
    } else {
        // A number written as 2.0 lands here as well, since nlohmann stores it as floating point
        // although its value is whole.
        fail(path, "expected a whole number, found " + describe(value));
    }
    // The unsigned branch tested only the upper bound, so min still has to be applied here. Both
    // bounds are inclusive.
    if (v < min || v > max) fail(path, std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

double asNumber(const json& value, const std::string& path, double min, double max) {
    if (!value.is_number()) fail(path, "expected a number, found " + describe(value));
    double v = 0;
    if (value.is_number_unsigned()) {
        v = static_cast<double>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        v = static_cast<double>(value.get<std::int64_t>());
    } else {
        v = value.get<double>();
    }
    // NaN compares false with both bounds, so isfinite() is what refuses it.
    if (!std::isfinite(v) || v < min || v > max) {
        fail(path, value.dump() + " is outside " + formatNumber(min) + ".." + formatNumber(max));
    }
    return v;
}

const std::string& asString(const json& value, const std::string& path) {
    if (!value.is_string()) fail(path, "expected a string, found " + describe(value));
    // The reference points into the JSON value itself, so it is valid only as long as that value
    // lives.
    return value.get_ref<const std::string&>();
}

bool asBool(const json& value, const std::string& path) {
    if (!value.is_boolean()) fail(path, "expected true or false, found " + describe(value));
    return value.get<bool>();
}

const json& asArray(const json& value, const std::string& path) {
    if (!value.is_array()) fail(path, "expected an array, found " + describe(value));
    return value;
}

std::uint32_t asColor(const json& value, const std::string& path, bool allowAlpha) {
    const std::string& s = asString(value, path);
    const bool sizeOk = s.size() == 7 || (allowAlpha && s.size() == 9);
    const std::string expected = allowAlpha ? "\"#rrggbb\" or \"#rrggbbaa\"" : "\"#rrggbb\"";
    // The size test comes first, so s[0] is read only from a string of 7 or 9 characters.
    if (!sizeOk || s[0] != '#') fail(path, "expected a colour " + expected + ", found \"" + s + "\"");
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            fail(path, "expected a colour " + expected + ", found \"" + s + "\"");
        }
        // Each hex digit pushes the earlier ones up four bits; eight digits fill the 32 bits
        // exactly.
        v = (v << 4) | digit;
    }
    if (!allowAlpha) return v;
    // "#ff8000" becomes 0xFFFF8000 here. "#11223344" has been read as 0x11223344, and the line
    // below moves its alpha to the top, giving 0x44112233.
    if (s.size() == 7) return 0xFF000000u | v;
    return (v >> 8) | ((v & 0xFFu) << 24);  // RRGGBBAA -> AARRGGBB
}

// Keeps a reference to the value, not a copy, so the JSON must outlive the reader. The check uses
// path_ because the parameter has already been moved from.
ObjectReader::ObjectReader(const json& value, std::string path) : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) fail(path_, "expected an object, found " + describe(value_));
}

std::string ObjectReader::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// Does not mark the key as read, so a key merely tested here is still refused by finish().
bool ObjectReader::has(std::string_view key) const { return value_.contains(key); }

// A key whose value is null yields a pointer to that null, not nullptr. The optional getters
// therefore report a wrong type for it instead of using their fallback.
const json* ObjectReader::find(std::string_view key) {
    const auto it = value_.find(key);
    if (it == value_.end()) return nullptr;
    read_.emplace(key);
    return &*it;
}

const json& ObjectReader::require(std::string_view key) {
    const json* v = find(key);
    if (!v) fail(path_, "the field \"" + std::string(key) + "\" is missing");
    return *v;
}

std::string ObjectReader::string(std::string_view key, std::string fallback) {
    const json* v = find(key);
    return v ? asString(*v, pathOf(key)) : fallback;
}

std::string ObjectReader::requireString(std::string_view key) { return asString(require(key), pathOf(key)); }

std::int64_t ObjectReader::integer(std::string_view key, std::int64_t min, std::int64_t max, std::int64_t fallback) {
    const json* v = find(key);
    return v ? asInteger(*v, pathOf(key), min, max) : fallback;
}

std::int64_t ObjectReader::requireInteger(std::string_view key, std::int64_t min, std::int64_t max) {
    return asInteger(require(key), pathOf(key), min, max);
}

double ObjectReader::number(std::string_view key, double min, double max, double fallback) {
    const json* v = find(key);
    return v ? asNumber(*v, pathOf(key), min, max) : fallback;
}

bool ObjectReader::boolean(std::string_view key, bool fallback) {
    const json* v = find(key);
    return v ? asBool(*v, pathOf(key)) : fallback;
}

void ObjectReader::finish() const {
    for (const auto& [key, unused] : value_.items()) {
        if (!key.empty() && key.front() == '_') continue;
        if (!read_.contains(key)) fail(path_, "unknown field \"" + key + "\"");
    }
}

}  // namespace qv::packages::json_reader
