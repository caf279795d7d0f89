// JSON writer (our own, for the number conventions) and a reader on nlohmann's event parser,
// which does not recurse, so deep nesting is stopped by our depth limit and not by the stack.
#include "platform/record/json_codec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/record/limited_writer.h"

namespace qv::record {

namespace {

// The replace handler matters: with nlohmann's default one, dump throws on invalid UTF-8, and
// neither Writer nor toJsonText catches exceptions. Keys and texts both pass through here, so they
// are escaped alike.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendReal(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // to_chars without a precision gives the shortest digits that read back as the same double,
    // which keeps reals exact across a round trip.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, ec == std::errc() ? end : buf);
    // The point is what marks a real for fromFloat. 50.0 prints as "50" and becomes "50.0";
    // 100000.0 prints as "1e+05" and becomes "1.0e+05". Without the point the first would be read
    // back as an int32 and the second as a uint32.
    if (s.find('.') == std::string::npos) {
        std::size_t e = s.find('e');
        if (e == std::string::npos) s += ".0";
        else s.insert(e, ".0");
    }
    out += s;
}

class Writer : public detail::LimitedWriter<std::string> {
public:
    using LimitedWriter::LimitedWriter;

    // depth is the number of containers around v, 0 for the root, so a limit of 64 admits
    // containers at depths 0 to 63. A false return unwinds all levels at once and leaves
    // half-written text in out_, which finish() then withholds. The size check here looks only at
    // what came before this value; finish() checks again after the last one.
    bool write(const Value& v, std::size_t depth) {
        if (!checkSize()) return false;
        switch (v.type()) {
            case Type::Absent: out_ += "null"; return true;
            case Type::Bool: out_ += *v.toBool() ? "true" : "false"; return true;
            case Type::Int: out_ += std::to_string(*v.toInt()); return true;
            // The exponent makes the parser report a float together with its source text, from
            // which fromFloat restores the type: 2u is written "2e0" and read as a uint32, while a
            // plain "2" would return as an int32.
            case Type::UInt: out_ += std::to_string(*v.toUInt()) + "e0"; return true;
            case Type::Real: appendReal(out_, *v.toReal()); return true;
            case Type::Text: out_ += quoted(*v.textIf()); return true;
            case Type::Array: {
                if (!checkDepth(depth)) return false;
                out_ += '[';
                bool first = true;
                for (const Value& item : v.asArray()) {
                    if (!first) out_ += ',';
                    first = false;
                    if (!write(item, depth + 1)) return false;
                }
                out_ += ']';
                return true;
            }
            case Type::Map: {
                if (!checkDepth(depth)) return false;
                out_ += '{';
                bool first = true;
                // Iterating a Map skips absent entries, so the comma logic counts only entries
                // that are really written.
                for (const auto& [key, value] : v.asMap()) {
                    if (!first) out_ += ',';
                    first = false;
                    out_ += quoted(key);
                    out_ += ':';
                    if (!write(value, depth + 1)) return false;
                }
                out_ += '}';
                return true;
            }
        }
        return fail("unknown value type");
    }
};

// Picks the narrowest record type, int32 first: 2147483647 is an int32, 2147483648 a uint32 and
// 4294967296 a real. Reals above 2^53 may be rounded.
Value fromUnsigned(std::uint64_t n) {
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return static_cast<std::int32_t>(n);
    if (n <= std::numeric_limits<std::uint32_t>::max()) return static_cast<std::uint32_t>(n);
    return static_cast<double>(n);
}

Value fromSigned(std::int64_t n) {
    // A document built in code can hold a non-negative number as a signed integer, so those take
    // the unsigned path and get the same type as parsed text would. Below the int32 range, as with
    // -2147483649, the result is a real.
    if (n >= 0) return fromUnsigned(static_cast<std::uint64_t>(n));
    if (n >= std::numeric_limits<std::int32_t>::min()) return static_cast<std::int32_t>(n);
    return static_cast<double>(n);
}

// "2e0": an integer in exponent form, which is how uint32 values are written.
Value fromFloat(double d, const std::string& raw) {
    // raw is the number as written, since d alone cannot tell "2e0" from "2.0". The minus sign is
    // excluded so that "-0e0" stays the real -0.0 instead of becoming an unsigned 0.
    bool exponentForm = raw.find_first_of("eE") != std::string::npos &&
                        raw.find('.') == std::string::npos && !raw.starts_with('-');
    if (exponentForm) {
        // toUInt() is empty for fractions and for values out of range, so "25e-1" and "5e9" fall
        // through and stay reals.
        if (auto u = Value(d).toUInt()) return *u;
    }
    return d;
}

// Builds the value from the parser's events; containers are linked into their parent when
// they open, so closing one only pops it.
class Builder {
public:
    explicit Builder(const CodecLimits& limits) : limits_(limits) {}

    // In a map this stores an absent value under the key, which Map treats as no entry; a later
    // null therefore also hides an earlier value of the same key.
    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(b); }
    bool number_integer(std::int64_t n) { return put(fromSigned(n)); }
    bool number_unsigned(std::uint64_t n) { return put(fromUnsigned(n)); }
    bool number_float(double d, const std::string& raw) { return put(fromFloat(d, raw)); }
    bool string(std::string& s) { return put(std::move(s)); }
    bool binary(nlohmann::json::binary_t&) { return fail("binary value"); }
    bool start_object(std::size_t) { return open(Map()); }
    bool key(std::string& k) {
        // The key waits in its own container's Open until the value arrives, so the keys of a
        // nested object cannot overwrite it.
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        return fail(e.what());
    }

    Value& root() { return root_; }
    const std::string& error() const { return error_; }
    // Returning false from an event stops the parser. Only the first reason is kept, as later ones
    // would be consequences of it.
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

private:
    struct Open {
        Value container;
        std::string key;
    };

    bool put(Value v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Open& top = open_.back();
        // asArray() and asMap() return handles to the shared data, so a write through these
        // temporaries lands in the container that the parent already holds.
        if (top.container.isArray()) top.container.asArray().push(std::move(v));
        else top.container.asMap()[top.key] = std::move(v);
        return true;
    }
    bool open(Value container) {
        // open_.size() equals the depth that Writer counts, so both directions accept the same
        // nesting: with a limit of 64, the 65th level is refused.
        if (open_.size() >= limits_.maxDepth) return fail("nested too deeply");
        // put() must run before push_back, because it writes to open_.back(), which has to be the
        // parent still. It receives a copy of the reference, so the parent and the new Open name
        // one container and later items show up in both.
        if (!put(container)) return false;
        open_.push_back({std::move(container), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    const CodecLimits& limits_;
    std::vector<Open> open_;
    Value root_;
    std::string error_;
};

}  // namespace

Result<std::string> toJsonText(const Value& value, const CodecLimits& limits) {
    Writer w(limits);
    bool ok = w.write(value, 0);
    return w.finish(ok);
}

Result<Value> fromJsonText(std::string_view text, const CodecLimits& limits) {
    if (text.size() > limits.maxBytes) return Result<Value>::fail("larger than the limit");
    Builder b(limits);
    bool ok = false;
    try {
        // By default sax_parse also demands the end of input after the value, so trailing text
        // makes it return false.
        ok = nlohmann::json::sax_parse(text, &b);
    } catch (const std::exception& e) {
        b.fail(e.what());
    }
    // After a failure root_ may hold a partly built value; it is dropped with the Builder.
    if (!ok) return Result<Value>::fail(b.error().empty() ? "not JSON" : b.error());
    return Result<Value>::ok(std::move(b.root()));
}

// maxDepth counts down, and only containers test it, so scalars at the last level survive: with
// maxDepth 1, [1,[2]] becomes [1,null]. This cut also ends the recursion for a record that holds
// itself, without reporting an error as toJsonText does.
nlohmann::json toJson(const Value& value, std::size_t maxDepth) {
    switch (value.type()) {
        case Type::Absent: return nullptr;
        case Type::Bool: return *value.toBool();
        case Type::Int: return *value.toInt();
        case Type::UInt: return *value.toUInt();
        case Type::Real: return *value.toReal();
        case Type::Text: return *value.textIf();
        case Type::Array: {
            if (maxDepth == 0) return nullptr;
            nlohmann::json out = nlohmann::json::array();
            for (const Value& item : value.asArray()) out.push_back(toJson(item, maxDepth - 1));
            return out;
        }
        case Type::Map: {
            if (maxDepth == 0) return nullptr;
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [key, item] : value.asMap()) out[key] = toJson(item, maxDepth - 1);
            return out;
        }
    }
    return nullptr;
}

// Integers are typed by size alone, so a uint32 such as 2u that went through toJson returns as an
// int32. Containers beyond maxDepth become absent, as do null and the other kinds that reach the
// default case.
Value fromJson(const nlohmann::json& json, std::size_t maxDepth) {
    using T = nlohmann::json::value_t;
    switch (json.type()) {
        case T::boolean: return json.get<bool>();
        case T::number_integer: return fromSigned(json.get<std::int64_t>());
        case T::number_unsigned: return fromUnsigned(json.get<std::uint64_t>());
        case T::number_float: return json.get<double>();
        case T::string: return json.get<std::string>();
        case T::array: {
            if (maxDepth == 0) return {};
            Array out;
            for (const auto& item : json) out.push(fromJson(item, maxDepth - 1));
            return out;
        }
        case T::object: {
            if (maxDepth == 0) return {};
            Map out;
            for (const auto& [key, item] : json.items()) out[key] = fromJson(item, maxDepth - 1);
            return out;
        }
        default: return {};
    }
}

}  // namespace qv::record
