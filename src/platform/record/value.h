// The dynamic value of the game's records: absent, boolean, 32-bit signed and unsigned
// integers, 64-bit real, text, array and map. Arrays and maps are shared by reference: copying
// a Value, an Array or a Map copies the reference, so a change made through one holder is seen
// by every holder. Scalars and texts are copied by value.
//
//   record::Map rec;
//   rec["tcoin"] = 50;                          // int32
//   rec["SessionNumber"] = 2u;                  // uint32
//   rec["isWaitingTimeArr"].asArray().push(1);  // an absent key becomes a new array
//   if (rec.has("LangEnter")) ...
//   int coins = rec["tcoin"].asInt(0);          // checked: 0 when not an exact int32
//
// Conversions never truncate: toInt() of 2.5 or of 3000000000u is empty, asInt(fallback)
// then gives the fallback. Other integer types (long, size_t, char) do not convert implicitly;
// cast them to int32_t or uint32_t where the record's type is meant.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv::record {

enum class Type { Absent, Bool, Int, UInt, Real, Text, Array, Map };
const char* typeName(Type type);

class Array;
class Map;
namespace detail {
struct ArrayData;
struct MapData;
}  // namespace detail

// Integer types that are not the record's own: they must be cast explicitly.
template <class T>
concept ForeignInteger = std::integral<T> && !std::same_as<T, bool> &&
                         !std::same_as<T, std::int32_t> && !std::same_as<T, std::uint32_t>;

class Value {
public:
    Value() = default;  // absent
    Value(bool b) : v_(b) {}
    Value(std::int32_t i) : v_(i) {}
    Value(std::uint32_t u) : v_(u) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const Array& a);
    Value(const Map& m);
    template <ForeignInteger T>
    Value(T) = delete;
    template <class T>
    Value(T*) = delete;  // a pointer would otherwise become a boolean
    Value(std::nullptr_t) = delete;

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isAbsent() const { return type() == Type::Absent; }
    bool isPresent() const { return !isAbsent(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isUInt() const { return type() == Type::UInt; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInt() || isUInt() || isReal(); }
    bool isText() const { return type() == Type::Text; }
    bool isArray() const { return type() == Type::Array; }
    bool isMap() const { return type() == Type::Map; }

    // Checked conversions: empty unless the value is exactly representable in the target.
    // Numbers convert among each other by value (2.0 is an int, -1 is no uint); booleans and
    // texts only from their own type.
    std::optional<bool> toBool() const;
    std::optional<std::int32_t> toInt() const;
    std::optional<std::uint32_t> toUInt() const;
    std::optional<double> toReal() const;
    std::optional<std::string> toText() const;
    std::optional<Array> toArray() const;  // the shared array itself
    std::optional<Map> toMap() const;      // the shared map itself

    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    std::int32_t asInt(std::int32_t fallback = 0) const { return toInt().value_or(fallback); }
    std::uint32_t asUInt(std::uint32_t fallback = 0) const { return toUInt().value_or(fallback); }
    double asReal(double fallback = 0.0) const { return toReal().value_or(fallback); }
    std::string asText(std::string fallback = {}) const;
    // The held array or map, shared. An absent value first becomes a new empty one, so that
    // `rec["list"].asArray().push(1)` creates the list. A value of another type is left alone
    // and a detached empty one is returned: writes to it go nowhere rather than destroy data.
    Array asArray();
    Map asMap();
    Array asArray() const;  // the held array, or a detached empty one
    Map asMap() const;

    // Map access. `has` is true only for a key that holds a present value.
    bool has(std::string_view key) const;
    // The entry under key; a value that is not a map becomes a new empty map first.
    Value& operator[](std::string_view key);
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    // The entry under key, or an absent value.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // Array access; a value that is not an array becomes a new empty array first, and
    // writing past the end grows the array with absent values.
    Value& operator[](std::size_t index);
    const Value& operator[](std::size_t index) const;

    // Deep comparison with exact types: Int 5, UInt 5 and Real 5.0 differ.
    bool operator==(const Value& other) const;
    // Numbers by value across their types; texts and booleans by value; arrays and maps only
    // when they are the same object. What "the list contains this level" means.
    bool looselyEquals(const Value& other) const;

    // For codecs and tests: the held scalar, or null.
    const std::string* textIf() const { return std::get_if<std::string>(&v_); }

private:
    friend class Array;
    friend class Map;
    using Storage =
        std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::string,
                     std::shared_ptr<detail::ArrayData>, std::shared_ptr<detail::MapData>>;
    Storage v_;
};

// The one absent value that const lookups hand out.
const Value& absentValue();

namespace detail {
struct ArrayData {
    std::vector<Value> items;
};
struct MapData {
    // Sorted by key: a record saves and prints the same way every time.
    std::map<std::string, Value, std::less<>> entries;
};
}  // namespace detail

// A shared list of values. A default-constructed Array is a new empty list; copies name it.
class Array {
public:
    Array() : d_(std::make_shared<detail::ArrayData>()) {}
    Array(std::initializer_list<Value> values);

    std::size_t size() const { return d_->items.size(); }
    bool empty() const { return d_->items.empty(); }
    // The element at index, or an absent value past the end.
    const Value& at(std::size_t index) const;
    const Value& operator[](std::size_t index) const { return at(index); }
    // The element at index; writing past the end grows the list with absent values first.
    Value& operator[](std::size_t index);
    const Value& back() const;  // absent when empty

    void push(Value value);
    Value pop();  // the last element, removed; absent when empty
    // Removes up to count elements from index on (nothing past the end).
    void removeAt(std::size_t index, std::size_t count = 1);
    void clear() { d_->items.clear(); }
    // Position of the first element loosely equal to value (see Value::looselyEquals).
    std::optional<std::size_t> indexOf(const Value& value) const;
    bool contains(const Value& value) const { return indexOf(value).has_value(); }

    bool sameAs(const Array& other) const { return d_ == other.d_; }
    // Names the shared list: equal for every copy of this Array.
    const void* identity() const { return d_.get(); }
    // A deep copy: new arrays and maps all the way down.
    Array clone() const;

    std::vector<Value>::iterator begin() { return d_->items.begin(); }
    std::vector<Value>::iterator end() { return d_->items.end(); }
    std::vector<Value>::const_iterator begin() const { return d_->items.begin(); }
    std::vector<Value>::const_iterator end() const { return d_->items.end(); }

private:
    friend class Value;
    explicit Array(std::shared_ptr<detail::ArrayData> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::ArrayData> d_;
};

// A shared map from text keys to values, in key order. A default-constructed Map is a new
// empty map; copies name it. An entry whose value is absent counts as no entry: it is not
// listed, counted or saved.
class Map {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    // Walks the present entries in key order.
    class ConstIterator {
    public:
        using value_type = Entries::value_type;
        using reference = const value_type&;
        ConstIterator(Entries::const_iterator it, Entries::const_iterator end)
            : it_(it), end_(end) {
            skipAbsent();
        }
        reference operator*() const { return *it_; }
        const value_type* operator->() const { return &*it_; }
        ConstIterator& operator++() {
            ++it_;
            skipAbsent();
            return *this;
        }
        bool operator==(const ConstIterator& o) const { return it_ == o.it_; }

    private:
        void skipAbsent() {
            while (it_ != end_ && it_->second.isAbsent()) ++it_;
        }
        Entries::const_iterator it_, end_;
    };

    Map() : d_(std::make_shared<detail::MapData>()) {}
    Map(std::initializer_list<std::pair<const std::string, Value>> entries);

    bool has(std::string_view key) const;
    // The entry under key, created absent when missing (assign to it to set the key).
    Value& operator[](std::string_view key);
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    Value& operator[](std::size_t) = delete;  // m[0] would otherwise compile as a null key
    const Value& get(std::string_view key) const;  // absent when missing
    const Value& operator[](std::string_view key) const { return get(key); }
    const Value& operator[](const char* key) const { return get(std::string_view(key)); }
    void set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
    void erase(std::string_view key);
    void clear() { d_->entries.clear(); }

    std::size_t size() const;  // present entries
    bool empty() const { return size() == 0; }
    std::vector<std::string> keys() const;  // present keys, in order

    bool sameAs(const Map& other) const { return d_ == other.d_; }
    const void* identity() const { return d_.get(); }
    Map clone() const;  // a deep copy

    ConstIterator begin() const { return {d_->entries.begin(), d_->entries.end()}; }
    ConstIterator end() const { return {d_->entries.end(), d_->entries.end()}; }

private:
    friend class Value;
    explicit Map(std::shared_ptr<detail::MapData> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::MapData> d_;
};

inline Value::Value(const Array& a) : v_(a.d_) {}
inline Value::Value(const Map& m) : v_(m.d_) {}

}  // namespace qv::record
