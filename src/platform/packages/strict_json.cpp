// Strict JSON parsing: a first pass with a SAX handler checks depth, duplicate keys and number
// range without building anything, so a hostile document is refused before any tree exists.
#include "platform/packages/strict_json.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace qv::packages {
namespace {

using nlohmann::json;

// Receives the parser's events one by one; returning false from any of them stops the parse. The
// values themselves are ignored. What it keeps is a stack with one key set per open container,
// whose height is the current depth, and the first error.
class CheckingHandler {
public:
    explicit CheckingHandler(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        if (std::isfinite(v)) return true;
        return fail("the number " + text + " is out of range");
    }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return open(); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        // Only the innermost open object is consulted, so the same key may appear in two different
        // objects, nested ones included.
        if (levels_.back().insert(k).second) return true;
        return fail("the key \"" + k + "\" appears twice in one object");
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at ..." reads better without the tag.
        if (const auto end = what.find("] "); !what.empty() && what.front() == '[' && end != std::string::npos) {
            what.erase(0, end + 2);
        }
        return fail(what);
    }

    const std::string& error() const { return error_; }

private:
    bool open() {
        // The test runs before the new level is added, so exactly maxDepth_ levels may be open.
        // With a maximum of 2, [[1]] passes and the third bracket of [[[1]]] fails.
        if (static_cast<int>(levels_.size()) >= maxDepth_) {
            return fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
        }
        // Arrays get a set too, though it stays empty, so that open and close pair up and arrays
        // count towards the depth.
        levels_.emplace_back();
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    bool fail(std::string message) {
        // The first message wins. The false result lets handlers report and stop in one statement.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    int maxDepth_;
    std::vector<std::set<std::string>> levels_;  // keys seen, per open object or array
    std::string error_;
};

}  // namespace

Result<json> parseStrictJson(std::string_view text, int maxDepth) {
    using R = Result<json>;
    try {
        CheckingHandler checker(maxDepth);
        if (!json::sax_parse(text.begin(), text.end(), &checker)) {
            return R::fail(checker.error().empty() ? "not valid JSON" : checker.error());
        }
        // Reached only once the checker accepted the whole text. This second parse could not find
        // repeated keys by itself, since the tree holds one value per key.
        json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) return R::fail("not valid JSON");
        return R::ok(std::move(doc));
    } catch (const std::exception& e) {
        // Turns exceptions, such as a failed allocation, into a failed Result, so callers need no
        // try block.
        return R::fail(std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace qv::packages
