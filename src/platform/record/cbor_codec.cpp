// CBOR writer and reader for record values.
#include "platform/record/cbor_codec.h"

#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/record/limited_writer.h"

namespace qv::record {

namespace {

// The major type fills the top three bits of the byte that starts each CBOR item. The lower five
// bits hold a small argument or say how many bytes of argument follow.
enum Major : std::uint8_t {
    kUnsigned = 0,
    kNegative = 1,
    kBytes = 2,
    kText = 3,
    kArray = 4,
    kMap = 5,
    kTag = 6,
    kSimple = 7
};

// Complete first bytes of major type 7, with the lower five bits included: 0xf4 is 7 << 5 plus 20.
// The writer emits them as they are, and Reader::simple compares against them.
constexpr std::uint8_t kFalse = 0xf4, kTrue = 0xf5, kNull = 0xf6, kUndefined = 0xf7,
                       kFloat16 = 0xf9, kFloat32 = 0xfa, kFloat64 = 0xfb;

// Appends to the inherited out_ as it walks the value, so after a failure the buffer may hold the
// beginning of an item. The result of write must therefore reach finish, as encodeCbor does.
class Writer : public detail::LimitedWriter<std::vector<std::uint8_t>> {
public:
    using LimitedWriter::LimitedWriter;

    // Calls itself for array items and map values with depth + 1. The size check at the top is
    // thus repeated for every nested value, not just once for the whole.
    bool write(const Value& v, std::size_t depth) {
        if (!checkSize()) return false;
        switch (v.type()) {
            case Type::Absent: out_.push_back(kUndefined); return true;
            case Type::Bool: out_.push_back(*v.toBool() ? kTrue : kFalse); return true;
            case Type::Int: {
                std::int64_t i = *v.toInt();
                if (i >= 0) head(kUnsigned, static_cast<std::uint64_t>(i));
                else head(kNegative, static_cast<std::uint64_t>(-(i + 1)));
                return true;
            }
            case Type::UInt:
                // The tag keeps the type apart from Int. An untagged 5 is read back as a signed
                // integer, a tagged one as an unsigned integer.
                head(kTag, kUnsignedTag);
                head(kUnsigned, *v.toUInt());
                return true;
            case Type::Real: {
                // Reals always take the 64-bit form, nine bytes in all, even when whole. So 2.0
                // comes back as a real and not as an integer, with its bits unchanged.
                out_.push_back(kFloat64);
                std::uint64_t bits = std::bit_cast<std::uint64_t>(*v.toReal());
                for (int shift = 56; shift >= 0; shift -= 8)
                    out_.push_back(static_cast<std::uint8_t>(bits >> shift));
                return true;
            }
            case Type::Text: text(*v.textIf()); return true;
            case Type::Array: {
                if (!checkDepth(depth)) return false;
                Array a = *v.toArray();
                // The count goes ahead of the items, as the reader accepts no indefinite lengths.
                head(kArray, a.size());
                for (const Value& item : a)
                    if (!write(item, depth + 1)) return false;
                return true;
            }
            case Type::Map: {
                if (!checkDepth(depth)) return false;
                Map m = *v.toMap();
                head(kMap, m.size());
                for (const auto& [key, value] : m) {
                    text(key);
                    if (!write(value, depth + 1)) return false;
                }
                return true;
            }
        }
        return fail("unknown value type");
    }

private:
    // Writes the first byte and argument in the shortest form. An array of 10 items starts with
    // 8a, the count being inside the byte; a text of 500 bytes starts with 79 01 f4, where 25 in
    // the low bits announces two bytes, highest first.
    void head(std::uint8_t major, std::uint64_t n) {
        std::uint8_t m = static_cast<std::uint8_t>(major << 5);
        int bytes = n < 24 ? 0 : n <= 0xff ? 1 : n <= 0xffff ? 2 : n <= 0xffffffffu ? 4 : 8;
        if (bytes == 0) {
            out_.push_back(static_cast<std::uint8_t>(m | n));
            return;
        }
        std::uint8_t info = bytes == 1 ? 24 : bytes == 2 ? 25 : bytes == 4 ? 26 : 27;
        out_.push_back(static_cast<std::uint8_t>(m | info));
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            out_.push_back(static_cast<std::uint8_t>(n >> shift));
    }
    void text(const std::string& s) {
        // The length is in bytes, not characters, which is also how Reader::text takes it.
        head(kText, s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }
};

// Walks the input with a single position, pos_, that only moves forward. Methods return false on
// failure and callers pass that on at once, so the first error ends the decoding. The input and
// the limits are referenced, not copied, and must outlive the reader.
class Reader {
public:
    Reader(std::span<const std::uint8_t> in, const CodecLimits& limits)
        : in_(in), limits_(limits) {}

    // Reads one complete item, nested ones included, and assigns out only when that succeeded.
    bool read(Value& out, std::size_t depth) {
        std::uint8_t major = 0, info = 0;
        std::uint64_t n = 0;
        if (!head(major, info, n)) return false;
        switch (major) {
            case kUnsigned: return integer(n, out);
            case kNegative:
                // The argument n stands for -1 - n, so the largest one allowed, 2147483647, gives
                // -2147483648, the lowest int32. The subtraction is done in 64 bits to get there
                // without overflow.
                if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    return fail("negative integer beyond 32 bits");
                out = static_cast<std::int32_t>(-1 - static_cast<std::int64_t>(n));
                return true;
            case kBytes: return fail("byte strings are not record values");
            case kText: {
                std::string s;
                if (!text(n, s)) return false;
                out = std::move(s);
                return true;
            }
            case kArray: {
                if (depth >= limits_.maxDepth) return fail("nested too deeply");
                // Each item takes at least one byte, so a count above the bytes left cannot be
                // met. This stops a huge count before the loop starts.
                if (n > remaining()) return fail("array longer than the input");
                Array a;
                for (std::uint64_t i = 0; i < n; ++i) {
                    Value item;
                    if (!read(item, depth + 1)) return false;
                    a.push(std::move(item));
                }
                out = a;
                return true;
            }
            case kMap: return map(n, depth, out);
            case kTag: {
                if (n != kUnsignedTag) return fail("unknown tag");
                std::uint8_t innerMajor = 0, innerInfo = 0;
                std::uint64_t u = 0;
                // The inner item is read with head instead of read, because read would turn a
                // small number into a signed integer and lose what the tag says.
                if (!head(innerMajor, innerInfo, u)) return false;
                if (innerMajor != kUnsigned) return fail("the unsigned tag holds no uint");
                if (u > std::numeric_limits<std::uint32_t>::max())
                    return fail("unsigned integer beyond 32 bits");
                out = static_cast<std::uint32_t>(u);
                return true;
            }
            // Three bits allow eight major types and seven are handled above, so only kSimple
            // arrives here.
            default: return simple(info, n, out);
        }
    }

    bool atEnd() const { return pos_ == in_.size(); }
    const std::string& error() const { return error_; }
    bool fail(std::string why) {
        // The position is where reading had got to, which can lie past the start of the faulty
        // item. Only the first error is kept.
        if (error_.empty()) error_ = std::move(why) + " at byte " + std::to_string(pos_);
        return false;
    }

private:
    std::size_t remaining() const { return in_.size() - pos_; }

    bool head(std::uint8_t& major, std::uint8_t& info, std::uint64_t& n) {
        if (remaining() < 1) return fail("cut short");
        std::uint8_t b = in_[pos_++];
        major = b >> 5;
        info = b & 0x1f;
        if (info < 24) {
            n = info;
            return true;
        }
        // This must precede the next test, which would also catch 31 but report it as reserved.
        if (info == 31) return fail("indefinite lengths are not used");
        if (info > 27) return fail("reserved additional information");
        // A simple value's argument is its payload (floats), read by simple() itself.
        if (major == kSimple) return true;
        // The values 24 to 27 mean 1, 2, 4 and 8 bytes. For 19 01 f4, info is 25, so two bytes
        // follow and n becomes 500.
        std::size_t bytes = std::size_t{1} << (info - 24);
        return bigEndian(bytes, n);
    }

    bool bigEndian(std::size_t bytes, std::uint64_t& n) {
        // Checked before the first byte is taken, so the loop cannot run past the end of the
        // input.
        if (remaining() < bytes) return fail("cut short");
        n = 0;
        for (std::size_t i = 0; i < bytes; ++i) n = (n << 8) | in_[pos_++];
        return true;
    }

    bool integer(std::uint64_t n, Value& out) {
        // Up to 2147483647 the result is an int32, from there to 4294967295 a uint32, and anything
        // larger is refused.
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            out = static_cast<std::int32_t>(n);
            return true;
        }
        // Not written by the game, but unambiguous: a number too big for an int32.
        if (n <= std::numeric_limits<std::uint32_t>::max()) {
            out = static_cast<std::uint32_t>(n);
            return true;
        }
        return fail("integer beyond 32 bits");
    }

    bool text(std::uint64_t n, std::string& s) {
        // Comparing in 64 bits before the casts ensures that the length fits size_t and that pos_
        // stays within the input.
        if (n > remaining()) return fail("text longer than the input");
        s.assign(reinterpret_cast<const char*>(in_.data() + pos_), static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

    bool map(std::uint64_t n, std::size_t depth, Value& out) {
        if (depth >= limits_.maxDepth) return fail("nested too deeply");
        // An entry needs at least two bytes, one for the key and one for the value: with 5 bytes
        // left, a count of 3 is already impossible.
        if (n > remaining() / 2) return fail("map longer than the input");
        Map m;
        std::set<std::string, std::less<>> nullKeys;  // read, but left out of the map
        for (std::uint64_t i = 0; i < n; ++i) {
            std::uint8_t major = 0, info = 0;
            std::uint64_t len = 0;
            if (!head(major, info, len)) return false;
            if (major != kText) return fail("map key is not a text");
            std::string key;
            if (!text(len, key)) return false;
            // Keys with a null value are missing from m, so they are looked up separately.
            // Otherwise {"a": null, "a": 1} would pass as a map with a single key.
            if (m.has(key) || nullKeys.contains(key)) return fail("repeated map key");
            // Another writer's null says the entry is absent; undefined is never written there.
            if (remaining() > 0 && in_[pos_] == kUndefined) return fail("undefined map value");
            // Looks at the next byte without consuming it. If the input ends here, both tests are
            // skipped and read reports the missing value as cut short.
            if (remaining() > 0 && in_[pos_] == kNull) {
                ++pos_;
                nullKeys.insert(std::move(key));
                continue;
            }
            Value value;
            if (!read(value, depth + 1)) return false;
            m[key] = std::move(value);
        }
        out = m;
        return true;
    }

    bool simple(std::uint8_t info, std::uint64_t, Value& out) {
        // Rebuilds the first byte from its lower five bits so that it can be matched against the
        // constants. For floats, head left the payload unread, and each case fetches its own
        // width.
        std::uint8_t b = static_cast<std::uint8_t>((kSimple << 5) | info);
        switch (b) {
            case kFalse: out = false; return true;
            case kTrue: out = true; return true;
            case kNull:
            // Outside of maps, null and undefined both become an empty Value, so an array keeps
            // its length and the positions of its items.
            case kUndefined: out = Value(); return true;
            case kFloat16: {
                std::uint64_t h = 0;
                if (!bigEndian(2, h)) return false;
                out = halfToDouble(static_cast<std::uint16_t>(h));
                return true;
            }
            case kFloat32: {
                std::uint64_t f = 0;
                if (!bigEndian(4, f)) return false;
                out = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(f)));
                return true;
            }
            case kFloat64: {
                std::uint64_t d = 0;
                if (!bigEndian(8, d)) return false;
                out = std::bit_cast<double>(d);
                return true;
            }
            default: return fail("unknown simple value");
        }
    }

    // Half floats have 1 sign, 5 exponent and 10 mantissa bits. For 3e00 the exponent is 15 and
    // the mantissa 512, giving 1536 * 2^-10 = 1.5. Exponent 0 marks zero and the subnormal
    // numbers, without the implied 1024; exponent 31 marks infinity and NaN.
    static double halfToDouble(std::uint16_t h) {
        int exponent = (h >> 10) & 0x1f;
        double mantissa = h & 0x3ff;
        double magnitude = exponent == 0    ? std::ldexp(mantissa, -24)
                           : exponent == 31 ? (mantissa == 0 ? INFINITY : NAN)
                                            : std::ldexp(mantissa + 1024, exponent - 25);
        // Negating instead of subtracting keeps the sign of a negative zero.
        return (h & 0x8000) ? -magnitude : magnitude;
    }

    std::span<const std::uint8_t> in_;
    const CodecLimits& limits_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

Result<std::vector<std::uint8_t>> encodeCbor(const Value& value, const CodecLimits& limits) {
    Writer w(limits);
    bool ok = w.write(value, 0);
    return w.finish(ok);
}

// The input must hold exactly one value. Emptiness and total size are settled before the reader
// starts.
Result<Value> decodeCbor(std::span<const std::uint8_t> bytes, const CodecLimits& limits) {
    if (bytes.empty()) return Result<Value>::fail("empty");
    if (bytes.size() > limits.maxBytes) return Result<Value>::fail("larger than the limit");
    Reader r(bytes, limits);
    Value v;
    if (!r.read(v, 0)) return Result<Value>::fail(r.error());
    if (!r.atEnd()) {
        // Goes through the reader's fail so that the message carries the position of the first
        // surplus byte.
        r.fail("trailing bytes");
        return Result<Value>::fail(r.error());
    }
    return Result<Value>::ok(std::move(v));
}

}  // namespace qv::record
