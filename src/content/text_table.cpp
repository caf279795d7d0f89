// Reading and checking the translation table.
#include "content/text_table.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace qv::content {

namespace detail {
// Written at build time from src/content/texts.json (embed_texts.cmake).
extern const unsigned char kTextsJson[];
// builtIn() passes this length along with the pointer, so the embedded bytes need no terminating
// zero.
extern const std::size_t kTextsJsonSize;
}  // namespace detail

namespace {

using Json = nlohmann::json;

// Root object, "texts" object, one key's object: nothing deeper is meaningful.
constexpr int kMaxDepth = 3;
// fromBytes must test for this field before it looks a field up as a language label, because
// "note" is no label and would be refused as unknown.
constexpr std::string_view kNoteField = "note";

Result<TextTable> fail(std::string what) { return Result<TextTable>::fail(std::move(what)); }

// Parses without letting a parse exception leave this function; nesting deeper than the
// table's own is refused before it is built.
std::optional<Json> parseJson(std::string_view bytes, std::string& error) {
    bool tooDeep = false;
    Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start ||
                           event == Json::parse_event_t::array_start;
        // The parser reports depth 0 for the root, 1 for "texts" and 2 for one key's object, so an
        // object or array opening at depth 3 is the first one refused.
        if (opens && depth >= kMaxDepth) {
            // Returning false only drops the value and lets parsing go on, so without this flag a
            // table with its deep parts silently missing would pass as good.
            tooDeep = true;
            return false;
        }
        return true;
    };
    try {
        Json doc = Json::parse(bytes.begin(), bytes.end(), limitDepth);
        // Malformed text has already thrown by here, so a text that is both too deep and malformed
        // gets the "not JSON" message.
        if (tooDeep) {
            error = "nested deeper than a translation table";
            return std::nullopt;
        }
        return doc;
    } catch (const Json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
}

// Returns the first mismatch as a message, or an empty string when the list agrees with
// kLanguages. Order counts as much as content, because entries store their texts by position in
// kLanguages and not by the file's own list.
std::string checkLanguages(const Json& list) {
    if (!list.is_array()) return "\"languages\" is not a list";
    // Equal sizes also keep list[i] in range below; indexing a const JSON array past its end is
    // undefined.
    if (list.size() != kLanguages.size()) {
        return "\"languages\" has " + std::to_string(list.size()) + " entries, the game has " +
               std::to_string(kLanguages.size());
    }
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const Json& item = list[i];
        const std::string where = "language " + std::to_string(i + 1);
        if (!item.is_object()) return where + " is not an object";
        const auto label = item.find("label");
        const auto tag = item.find("lang");
        // These type checks must precede the get_ref calls, which throw on a value that is not a
        // string; the catch in parseJson covers parsing alone.
        if (label == item.end() || !label->is_string() || tag == item.end() || !tag->is_string()) {
            return where + " needs text fields \"label\" and \"lang\"";
        }
        if (label->get_ref<const std::string&>() != kLanguages[i].label ||
            tag->get_ref<const std::string&>() != kLanguages[i].tag) {
            return where + " is \"" + label->get_ref<const std::string&>() + "\"/\"" +
                   tag->get_ref<const std::string&>() + "\", the game's is \"" +
                   std::string(kLanguages[i].label) + "\"/\"" + std::string(kLanguages[i].tag) + "\"";
        }
    }
    return {};
}

}  // namespace

// Reads the whole file and leaves its content to fromBytes; each error gets the path in front, so
// the message tells which file failed.
Result<TextTable> TextTable::fromFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The overload with an error code reports a missing or unreadable file through `ec` instead of
    // throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail(path.string() + ": " + ec.message());
    if (size > kMaxBytes) return fail(path.string() + ": larger than " + std::to_string(kMaxBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path.string() + ": cannot be opened");
    // The extra parentheres around the first argument keep this from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail(path.string() + ": read error");
    auto table = fromBytes(bytes);
    if (!table) return fail(path.string() + ": " + table.error());
    return table;
}

Result<TextTable> TextTable::fromBytes(std::string_view bytes) {
    // Repeated here for callers that bring their own bytes, and for a file that grew after
    // fromFile asked for its size.
    if (bytes.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes) + " bytes");
    std::string error;
    const std::optional<Json> doc = parseJson(bytes, error);
    if (!doc) return fail(error);
    if (!doc->is_object()) return fail("the table is not a JSON object");

    const auto languages = doc->find("languages");
    if (languages == doc->end()) return fail("no \"languages\" list");
    if (std::string fault = checkLanguages(*languages); !fault.empty()) return fail(fault);

    const auto texts = doc->find("texts");
    if (texts == doc->end() || !texts->is_object()) return fail("no \"texts\" object");

    TextTable table;
    // The parsed object holds its keys sorted and once each, so the fault reported is the first in
    // key order, which need not be the first in the file.
    for (const auto& [key, fields] : texts->items()) {
        if (key.empty()) return fail("an empty key");
        if (!fields.is_object()) return fail("\"" + key + "\" is not an object of texts");
        Entry entry;
        for (const auto& [field, value] : fields.items()) {
            // Applies to the note as well as the texts, and has to come before get<std::string>(),
            // which would throw on another type.
            if (!value.is_string()) return fail("\"" + key + "\"." + field + " is not a text");
            if (field == kNoteField) {
                entry.note = value.get<std::string>();
                continue;
            }
            const int position = positionOfLabel(field);
            // An unknown label is almost always a misspelt one ("chineset"): refuse it rather
            // than let that language silently fall back to English.
            if (position == 0) return fail("\"" + key + "\" has the unknown language \"" + field + "\"");
            // Positions count from 1 and slots from 0: "german" is position 5 and fills slot 4. An
            // empty string still fills its slot, so text() returns it as it is and does not fall
            // back to English.
            entry.texts[static_cast<std::size_t>(position - 1)] = value.get<std::string>();
        }
        table.entries_.emplace(key, std::move(entry));
    }
    return Result<TextTable>::ok(std::move(table));
}

// The embedded table passes the same checks as a file, so a faulty one comes back as an error
// result.
Result<TextTable> TextTable::builtIn() {
    return fromBytes(std::string_view(reinterpret_cast<const char*>(detail::kTextsJson), detail::kTextsJsonSize));
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer is good only while the table holds the entry.
const TextTable::Entry* TextTable::find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

// The returned view points into the table's own strings, so it must not outlive the table.
std::string_view TextTable::text(std::string_view key, std::string_view label) const {
    const Entry* entry = find(key);
    const int position = positionOfLabel(label);
    if (!entry || position == 0) return {};
    const auto& own = entry->texts[static_cast<std::size_t>(position - 1)];
    if (own) return *own;
    // Slot 0 is English because kLanguages begins with it; moving that entry would change the
    // fallback language.
    const auto& english = entry->texts[0];
    return english ? std::string_view(*english) : std::string_view{};
}

bool TextTable::hasText(std::string_view key, std::string_view label) const {
    const Entry* entry = find(key);
    const int position = positionOfLabel(label);
    return entry && position != 0 && entry->texts[static_cast<std::size_t>(position - 1)].has_value();
}

bool TextTable::contains(std::string_view key) const { return find(key) != nullptr; }

// An unknown key and a key without a note give the same empty view; contains() tells them apart.
std::string_view TextTable::note(std::string_view key) const {
    const Entry* entry = find(key);
    return entry ? std::string_view(entry->note) : std::string_view{};
}

std::vector<std::string> TextTable::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(key);
    return out;
}

}  // namespace qv::content
