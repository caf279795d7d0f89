// Conversions, lookups, comparison and deep copy of record values.
#include "platform/record/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace qv::record {

namespace {

// Comparison walks shared structure; a record that holds itself must not recurse forever.
constexpr int kMaxCompareDepth = 512;

bool deepEqual(const Value& a, const Value& b, int depth);

// The range is tested before the cast because converting an out-of-range double to an integer is
// undefined behaviour. The bounds compare exactly only because a double holds every 32-bit
// integer; a 64-bit T would have its maximum rounded up. 2.0 gives 2, while 2.5, NaN and
// 4294967296.0 give nothing.
template <class T>
std::optional<T> integralReal(double d) {
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(d);
}

}  // namespace

const char* typeName(Type type) {
    switch (type) {
        case Type::Absent: return "absent";
        case Type::Bool: return "boolean";
        case Type::Int: return "int32";
        case Type::UInt: return "uint32";
        case Type::Real: return "real";
        case Type::Text: return "text";
        case Type::Array: return "array";
        case Type::Map: return "map";
    }
    return "?";
}

// Const lookups return references, so a miss needs an object that outlives the call. This one is
// created on first use and lasts until the program ends; a miss thus adds no entry to the
// container.
const Value& absentValue() {
    static const Value absent;
    return absent;
}

std::optional<bool> Value::toBool() const {
    if (const bool* b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}

std::optional<std::int32_t> Value::toInt() const {
    switch (type()) {
        case Type::Int: return std::get<std::int32_t>(v_);
        case Type::UInt: {
            std::uint32_t u = std::get<std::uint32_t>(v_);
            if (u > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
                return std::nullopt;
            return static_cast<std::int32_t>(u);
        }
        case Type::Real: return integralReal<std::int32_t>(std::get<double>(v_));
        default: return std::nullopt;
    }
}

std::optional<std::uint32_t> Value::toUInt() const {
    switch (type()) {
        case Type::UInt: return std::get<std::uint32_t>(v_);
        case Type::Int: {
            std::int32_t i = std::get<std::int32_t>(v_);
            if (i < 0) return std::nullopt;
            return static_cast<std::uint32_t>(i);
        }
        case Type::Real: return integralReal<std::uint32_t>(std::get<double>(v_));
        default: return std::nullopt;
    }
}

std::optional<double> Value::toReal() const {
    switch (type()) {
        case Type::Real: return std::get<double>(v_);
        case Type::Int: return static_cast<double>(std::get<std::int32_t>(v_));
        case Type::UInt: return static_cast<double>(std::get<std::uint32_t>(v_));
        default: return std::nullopt;
    }
}

std::optional<std::string> Value::toText() const {
    if (const std::string* s = textIf()) return *s;
    return std::nullopt;
}

std::optional<Array> Value::toArray() const {
    if (auto* p = std::get_if<std::shared_ptr<detail::ArrayData>>(&v_)) return Array(*p);
    return std::nullopt;
}

std::optional<Map> Value::toMap() const {
    if (auto* p = std::get_if<std::shared_ptr<detail::MapData>>(&v_)) return Map(*p);
    return std::nullopt;
}

std::string Value::asText(std::string fallback) const {
    if (const std::string* s = textIf()) return *s;
    return fallback;
}

Array Value::asArray() {
    if (isAbsent()) *this = Array();
    // as_const selects the const overload; without it this method would call itself forever.
    return std::as_const(*this).asArray();
}

Map Value::asMap() {
    if (isAbsent()) *this = Map();
    return std::as_const(*this).asMap();
}

Array Value::asArray() const {
    if (auto a = toArray()) return *a;
    return Array();
}

Map Value::asMap() const {
    if (auto m = toMap()) return *m;
    return Map();
}

bool Value::has(std::string_view key) const {
    auto* p = std::get_if<std::shared_ptr<detail::MapData>>(&v_);
    // The temporary Map shares the held data, so the rule that an absent entry does not count
    // stays in Map::has alone.
    return p && Map(*p).has(key);
}

// Unlike asMap(), this replaces a value of another type: indexing a text by key discards the text.
// If an array was held, its other holders keep it. A missing key is inserted as absent, even when
// the caller only reads, though listing, counting and has() ignore it.
Value& Value::operator[](std::string_view key) {
    if (!isMap()) *this = Map();
    return std::get<std::shared_ptr<detail::MapData>>(v_)->entries[std::string(key)];
}

const Value& Value::operator[](std::string_view key) const {
    // The reference points into the map data that this value still holds, not into the temporary
    // Map, so it stays valid after the return.
    if (auto* p = std::get_if<std::shared_ptr<detail::MapData>>(&v_)) return Map(*p).get(key);
    return absentValue();
}

Value& Value::operator[](std::size_t index) {
    if (!isArray()) *this = Array();
    auto& items = std::get<std::shared_ptr<detail::ArrayData>>(v_)->items;
    // Writing index 3 of an empty array gives four items, the first three absent. Growth may move
    // the items, so references taken earlier must not be used afterwards.
    if (index >= items.size()) items.resize(index + 1);
    return items[index];
}

const Value& Value::operator[](std::size_t index) const {
    if (auto* p = std::get_if<std::shared_ptr<detail::ArrayData>>(&v_)) return Array(*p).at(index);
    return absentValue();
}

bool Value::operator==(const Value& other) const { return deepEqual(*this, other, 0); }

// Comparing as doubles is exact for the 32-bit types, so Int 5 matches Real 5.0. Booleans are not
// numbers here, so true does not match 1. NaN matches nothing, not even NaN, whereas operator==
// treats two NaNs as equal.
bool Value::looselyEquals(const Value& other) const {
    if (isNumber() && other.isNumber()) return *toReal() == *other.toReal();
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Array: return toArray()->sameAs(*other.toArray());
        case Type::Map: return toMap()->sameAs(*other.toMap());
        default: return *this == other;
    }
}

namespace {

bool deepEqual(const Value& a, const Value& b, int depth) {
    // Past the depth limit the answer is "different". Two separate records that each hold
    // themselves therefore compare unequal instead of exhausting the stack.
    if (a.type() != b.type() || depth > kMaxCompareDepth) return false;
    switch (a.type()) {
        case Type::Absent: return true;
        case Type::Bool: return *a.toBool() == *b.toBool();
        case Type::Int: return *a.toInt() == *b.toInt();
        case Type::UInt: return *a.toUInt() == *b.toUInt();
        case Type::Real: {
            double x = *a.toReal(), y = *b.toReal();
            // Two unset reals (NaN) are the same record content.
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case Type::Text: return *a.textIf() == *b.textIf();
        case Type::Array: {
            Array x = *a.toArray(), y = *b.toArray();
            // Besides saving the walk, this lets a record that holds itself equal itself, since it
            // is decided before any recursion.
            if (x.sameAs(y)) return true;
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!deepEqual(x.at(i), y.at(i), depth + 1)) return false;
            return true;
        }
        case Type::Map: {
            Map x = *a.toMap(), y = *b.toMap();
            if (x.sameAs(y)) return true;
            // size() counts present entries only, so {a: 1, b: absent} equals {a: 1}. With equal
            // counts it is enough to look up the keys of x: a key missing from y yields an absent
            // value, whose type cannot match a present one.
            if (x.size() != y.size()) return false;
            for (const auto& [key, value] : x)
                if (!deepEqual(value, y.get(key), depth + 1)) return false;
            return true;
        }
    }
    return false;
}

// Deep copy that keeps the shape of sharing: an array held twice is copied once and held
// twice by the copy, and a record that holds itself is copied without endless recursion.
class Cloner {
public:
    Value copy(const Value& v) {
        if (auto a = v.toArray()) return copyArray(*a);
        if (auto m = v.toMap()) return copyMap(*m);
        return v;
    }
    // The copy is registered while still empty, before its items are visited. done_ holds a
    // reference to the same data as out, so items pushed later appear there too. For an array that
    // holds itself, the inner visit finds the registered copy and pushes it into itself;
    // registering after the loop would recurse without end.
    Array copyArray(const Array& a) {
        if (auto it = done_.find(a.identity()); it != done_.end()) return *it->second.toArray();
        Array out;
        done_.emplace(a.identity(), out);
        for (const Value& item : a) out.push(copy(item));
        return out;
    }
    Map copyMap(const Map& m) {
        if (auto it = done_.find(m.identity()); it != done_.end()) return *it->second.toMap();
        Map out;
        done_.emplace(m.identity(), out);
        // Iteration skips absent entries, so a cloned map drops them, while a cloned array keeps
        // absent items because they hold positions.
        for (const auto& [key, value] : m) out[key] = copy(value);
        return out;
    }

private:
    // Maps the identity of each source container to its copy. Arrays and maps can share one table
    // because live objects have distinct addresses, so an array's identity never finds a map's
    // copy.
    std::unordered_map<const void*, Value> done_;
};

}  // namespace

Array::Array(std::initializer_list<Value> values) : Array() { d_->items.assign(values); }

const Value& Array::at(std::size_t index) const {
    return index < d_->items.size() ? d_->items[index] : absentValue();
}

// On a non-const Array even a read such as list[10] grows the list; at() reads without changing
// it.
Value& Array::operator[](std::size_t index) {
    if (index >= d_->items.size()) d_->items.resize(index + 1);
    return d_->items[index];
}

const Value& Array::back() const { return empty() ? absentValue() : d_->items.back(); }

void Array::push(Value value) { d_->items.push_back(std::move(value)); }

Value Array::pop() {
    if (empty()) return {};
    // The item is moved out first because pop_back destroys it.
    Value last = std::move(d_->items.back());
    d_->items.pop_back();
    return last;
}

void Array::removeAt(std::size_t index, std::size_t count) {
    auto& items = d_->items;
    if (index >= items.size()) return;
    // Clamping against the remaining length avoids computing index + count, which could overflow.
    // With 5 items, index 3 and count 10, n is 2.
    std::size_t n = std::min(count, items.size() - index);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index),
                items.begin() + static_cast<std::ptrdiff_t>(index + n));
}

// Each call starts with a new Cloner, so sharing is preserved within one clone but not between
// two: an array held by both sources is copied twice.
Array Array::clone() const { return Cloner().copyArray(*this); }

// Searching for 2.0 finds an Int 2, but an array or map is found only if it is the same object;
// one with equal content is not.
std::optional<std::size_t> Array::indexOf(const Value& value) const {
    for (std::size_t i = 0; i < d_->items.size(); ++i)
        if (d_->items[i].looselyEquals(value)) return i;
    return std::nullopt;
}

Map::Map(std::initializer_list<std::pair<const std::string, Value>> entries) : Map() {
    // Assignment lets the last of several equal keys win: {"a", 1}, {"a", 2} leaves 2. Arrays and
    // maps among the values are shared, not copied.
    for (const auto& [key, value] : entries) d_->entries[key] = value;
}

bool Map::has(std::string_view key) const {
    auto it = d_->entries.find(key);
    return it != d_->entries.end() && it->second.isPresent();
}

Value& Map::operator[](std::string_view key) {
    auto it = d_->entries.find(key);
    // The std::string is built only when the key is missing. Inserting leaves references to other
    // entries valid, unlike growth in an Array.
    if (it == d_->entries.end()) it = d_->entries.emplace(std::string(key), Value()).first;
    return it->second;
}

const Value& Map::get(std::string_view key) const {
    auto it = d_->entries.find(key);
    return it == d_->entries.end() ? absentValue() : it->second;
}

void Map::erase(std::string_view key) {
    auto it = d_->entries.find(key);
    if (it != d_->entries.end()) d_->entries.erase(it);
}

Map Map::clone() const { return Cloner().copyMap(*this); }

// Walks the whole map, since the number of stored entries also includes absent ones; the cost is
// linear, and empty() pays it too.
std::size_t Map::size() const {
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

// The keys are copies, so a caller can loop over them while erasing entries from the map, which
// would invalidate an iterator standing on the erased entry.
std::vector<std::string> Map::keys() const {
    std::vector<std::string> out;
    for (const auto& entry : *this) out.push_back(entry.first);
    return out;
}

}  // namespace qv::record
