// Conversions of record values into the shell's field types.
#include "shell/state/field_conversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace qv::shell {

namespace {

// Converts loosely typed record values into the types of the shell's fields, using the value's own
// conversion first for numbers and then whole-text parsing. The same converters serve
// restoreField, which fills StateFields, and normalizeKeyTypes, which rewrites a record in place.
// The key table's member pointer selects the converter in both, and a value that cannot be
// converted leaves its target as it was.
template <class T>
std::optional<T> parseWhole(const std::string& s) {
    T out{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12" parses, while "12x", " 12" and "+12" give nothing.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
}

template <class Int>
std::optional<Int> integerFromText(const record::Value& v) {
    const std::string* s = v.textIf();
    if (!s) return std::nullopt;
    // Parsing at 64 bits first lets the range check see the true number: "3000000000" is refused
    // for int32 but fits uint32, and "-1" is refused for uint32 instead of wrapping.
    auto n = parseWhole<std::int64_t>(*s);
    if (!n || *n < std::numeric_limits<Int>::min() || *n > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*n);
}

}  // namespace

std::optional<bool> toFieldBool(const record::Value& v) { return v.toBool(); }

std::optional<std::int32_t> toFieldInt(const record::Value& v) {
    if (auto i = v.toInt()) return i;
    return integerFromText<std::int32_t>(v);
}

std::optional<std::uint32_t> toFieldUInt(const record::Value& v) {
    if (auto u = v.toUInt()) return u;
    return integerFromText<std::uint32_t>(v);
}

std::optional<double> toFieldReal(const record::Value& v) {
    if (auto d = v.toReal()) return d;
    if (const std::string* s = v.textIf()) return parseWhole<double>(*s);
    return std::nullopt;
}

// Only text and integers become text; a real or a boolean gives nothing.
std::optional<std::string> toFieldText(const record::Value& v) {
    if (const std::string* s = v.textIf()) return *s;
    if (v.isInt()) return std::to_string(*v.toInt());
    if (v.isUInt()) return std::to_string(*v.toUInt());
    return std::nullopt;
}

// Visiting the rule's member pointer yields the field's type at compile time, so just one
// converter is compiled in for each type.
bool restoreField(StateFields& fields, const KeyRule& rule, const record::Value& v) {
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(fields.*member)>;
            std::optional<T> converted;
            if constexpr (std::is_same_v<T, bool>) converted = toFieldBool(v);
            else if constexpr (std::is_same_v<T, std::int32_t>) converted = toFieldInt(v);
            else if constexpr (std::is_same_v<T, std::uint32_t>) converted = toFieldUInt(v);
            else if constexpr (std::is_same_v<T, double>) converted = toFieldReal(v);
            else if constexpr (std::is_same_v<T, std::string>) converted = toFieldText(v);
            else if constexpr (std::is_same_v<T, record::Array>) converted = v.toArray();
            else converted = v.toMap();
            // A false return means the field still holds its earlier value, for instance its
            // default.
            if (!converted) return false;
            fields.*member = std::move(*converted);
            return true;
        },
        rule.field);
}

void clearField(StateFields& fields, const KeyRule& rule) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(fields.*member)>;
            // Numbers, booleans and text go to zero, false or empty; array and map fields are left
            // untouched.
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
                fields.*member = T{};
        },
        rule.field);
}

namespace {

// Text items stay text here: "5" inside an array is not parsed, though it would be under an
// integer key.
void normalizeIntegerItems(record::Array items) {
    for (record::Value& item : items)
        if (item.isNumber())
            if (auto i = item.toInt()) item = *i;
}

// The field type's converter applied to a record value, for normalizeKeyTypes.
void normalizeValue(const KeyRule& rule, record::Value& v) {
    // There is no StateFields object here, only its member types are needed. Boolean and map keys
    // have no branch and keep their value.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(std::declval<StateFields&>().*member)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                if (auto i = toFieldInt(v)) v = *i;
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                if (auto u = toFieldUInt(v)) v = *u;
            } else if constexpr (std::is_same_v<T, double>) {
                if (auto d = toFieldReal(v)) v = *d;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (auto s = toFieldText(v)) v = std::move(*s);
            } else if constexpr (std::is_same_v<T, record::Array>) {
                // Arrays are touched only where the rule marks their items as integers.
                if (rule.integerItems && v.isArray()) normalizeIntegerItems(v.asArray());
            }
        },
        rule.field);
}

}  // namespace

// Absent keys are skipped, so normalizing adds none to the record.
void normalizeKeyTypes(record::Map& rec) {
    for (const KeyRule& rule : keyTable())
        if (rec.has(rule.key)) normalizeValue(rule, rec[rule.key]);
    // The level version keys are built from the level number, 1 to kLevelCount inclusive, and
    // follow the int32 rule: a text "3" becomes the number 3.
    for (int level = 1; level <= kLevelCount; ++level) {
        std::string key = levelVersionKey(level);
        if (!rec.has(key)) continue;
        if (auto i = toFieldInt(rec[key])) rec[key] = *i;
    }
}

}  // namespace qv::shell
