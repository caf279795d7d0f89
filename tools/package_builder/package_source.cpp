// Reading a package's source folder; see package_source.h.
#include "package_source.h"

#include <set>

#include "platform/packages/file_bytes.h"
#include "platform/packages/manifest.h"
#include "platform/packages/package.h"
#include "platform/packages/strict_json.h"

namespace qv::package_builder {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads package.json and the text table alike, so both are held to the manifest's size and depth
// limits.
Result<json> readJsonFile(const fs::path& path, const packages::Limits& limits) {
    auto bytes = packages::readFileBytes(path, limits.maxManifestBytes);
    if (!bytes) return Result<json>::fail(bytes.error());
    auto doc = packages::parseStrictJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                         limits.maxJsonDepth);
    if (!doc) return Result<json>::fail(path.string() + ": " + doc.error());
    return doc;
}

}  // namespace

// Settles the languages first, then collects the text keys that the classes use, then copies the
// table's pages for those keys. The manifest is taken by value and returned only on success, so a
// caller never receives a half-merged one.
Result<json> mergeTextTable(json manifest, const json& table) {
    using R = Result<json>;
    if (!manifest.is_object()) return R::fail("package.json is not an object");
    // The lookups in `shared` below rely on "texts" being an object.
    if (!table.is_object() || !table.contains("languages") || !table.contains("texts") ||
        !table.at("texts").is_object()) {
        return R::fail("the text table needs \"languages\" and an object \"texts\"");
    }
    if (!manifest.contains("languages")) {
        manifest["languages"] = table.at("languages");
    } else if (manifest.at("languages") != table.at("languages")) {
        // JSON arrays compare element by element, so the same languages in a different order are
        // refused as well.
        return R::fail("package.json lists other languages than the text table");
    }
    // Translated text classes are the classes whose "text" is a key.
    std::set<std::string> keys;
    // Classes of an unexpected shape are passed over here without an error; parseManifest sees the
    // merged document afterwards. Using a set means a key shared by several classes is merged
    // once.
    if (manifest.contains("classes") && manifest.at("classes").is_object()) {
        for (const auto& [name, cls] : manifest.at("classes").items()) {
            if (cls.is_object() && cls.contains("text") && cls.at("text").is_string()) keys.insert(cls.at("text").get<std::string>());
        }
    }
    // operator[] inserts null when "texts" is absent, so a missing and a null "texts" both become
    // an empty object.
    json& own = manifest["texts"];
    if (own.is_null()) own = json::object();
    if (!own.is_object()) return R::fail("package.json: \"texts\" is not an object");
    const json& shared = table.at("texts");
    for (const std::string& key : keys) {
        const bool inTable = shared.contains(key);
        if (own.contains(key) && inTable) {
            return R::fail("the text key \"" + key + "\" is defined both in package.json and in the text table");
        }
        // The key is either defined by the package itself, and stays as it is, or defined nowhere,
        // which is not reported here.
        if (!inTable) continue;
        // Only the pages: the table may carry notes for translators beside them.
        json pages = json::object();
        const json& entry = shared.at(key);
        // Copies only pages whose label belongs to a listed language. With the labels "en" and
        // "de", an entry {"en": "Hi", "note": "greeting"} becomes {"en": "Hi"}: the note is
        // dropped, and the missing "de" page is left out without an error.
        for (const json& language : table.at("languages")) {
            const json label = language.is_object() ? language.value("label", json()) : json();
            if (label.is_string() && entry.is_object() && entry.contains(label.get<std::string>())) {
                pages[label.get<std::string>()] = entry.at(label.get<std::string>());
            }
        }
        own[key] = std::move(pages);
    }
    return R::ok(std::move(manifest));
}

// The order matters: the table is merged before the manifest is parsed, so the parser checks the
// document that will be packed, and only then are the files it names read.
Result<PackageSource> readPackageSource(const fs::path& folder, const std::optional<fs::path>& textTable,
                                        const packages::Limits& limits) {
    using R = Result<PackageSource>;
    auto manifest = readJsonFile(folder / packages::kManifestEntry, limits);
    if (!manifest) return R::fail(manifest.error());
    PackageSource source;
    source.manifest = std::move(*manifest);
    if (textTable) {
        auto table = readJsonFile(*textTable, limits);
        if (!table) return R::fail(table.error());
        auto merged = mergeTextTable(std::move(source.manifest), *table);
        if (!merged) return R::fail(merged.error());
        source.manifest = std::move(*merged);
    }

    // The loader's own reading of package.json says which files it names.
    auto parsed = packages::parseManifest(source.manifest, limits);
    if (!parsed) return R::fail((folder / packages::kManifestEntry).string() + ": " + parsed.error());
    source.name = parsed->name;
    // A file named more than once is read and packed once. The file name is the key in `images`
    // but the value in `sounds`.
    std::set<std::string> files;
    for (const auto& [entry, unused] : parsed->images) files.insert(entry);
    for (const auto& [unused, entry] : parsed->sounds) files.insert(entry);
    for (const std::string& entry : files) {
        // One unreadable file fails the whole read, so a package is never packed with a named file
        // left out.
        auto bytes = packages::readFileBytes(folder / entry, limits.maxEntryBytes);
        if (!bytes) return R::fail("'" + entry + "' named in package.json: " + bytes.error());
        source.entries.emplace(entry, std::move(*bytes));
    }
    // Packs the merged manifest rather than the bytes on disk. nlohmann::json keeps object keys
    // sorted, so key order and spacing in the source file do not affect the packed text.
    const std::string text = source.manifest.dump(1);
    source.entries.emplace(std::string(packages::kManifestEntry), std::vector<std::uint8_t>(text.begin(), text.end()));
    return R::ok(std::move(source));
}

}  // namespace qv::package_builder
