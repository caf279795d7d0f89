// loadPackage(): archive, then package.json, then images and sounds, then the class graph.
// Nothing is kept unless every step passed.
#include <cstring>

#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_graph.h"
#include "platform/packages/entry_name.h"
#include "platform/packages/file_bytes.h"
#include "platform/packages/image_header.h"
#include "platform/packages/manifest.h"
#include "platform/packages/package.h"
#include "platform/packages/strict_json.h"
#include "platform/packages/zip_archive.h"

namespace qv::packages {
namespace {

using R = Result<Package>;

// Turns the bytes of a package file into a Package, stopping at the first fault with a message.
// The manifest decides what the archive must contain: images and sounds are looked up by entry
// name, checked by their leading bytes and moved out of the archive, while a set of used names
// grows. Entries left outside that set are refused. Image sizes must be filled in before symbols
// are completed, and the class graph is checked last, on the finished class map.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

std::optional<std::string> soundFault(const std::string& entry, const std::vector<std::uint8_t>& bytes,
                                      SoundAsset::Format& format) {
    const bool wav = hasExtension(entry, ".wav");
    format = wav ? SoundAsset::Format::Wav : SoundAsset::Format::Ogg;
    // A WAV file has a four-byte size between the two marks, hence offset 8 for the second.
    if (wav && !(startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE"))) {
        return "sound '" + entry + "' is not a WAV file";
    }
    if (!wav && !startsWith(bytes, 0, "OggS")) return "sound '" + entry + "' is not an Ogg file";
    return std::nullopt;
}

// An image shown with one side given keeps its natural aspect.
void completeImageSizes(display::Symbol& symbol) {
    for (display::Placement& p : symbol.placements) {
        auto* bitmap = std::get_if<display::BitmapSpec>(&p.content);
        // The comparison of the two tests is true when both sides are given or both are zero. Only
        // a bitmap with exactly one side missing goes on.
        if (!bitmap || !bitmap->image || (bitmap->width == 0) == (bitmap->height == 0)) continue;
        const double w = bitmap->image->width;
        const double h = bitmap->image->height;
        // For an image of 200 by 100 shown at width 50, the height becomes 50 * 100 / 200 = 25.
        // Working in double avoids integer division.
        if (bitmap->width == 0) {
            bitmap->width = bitmap->height * w / h;
        } else {
            bitmap->height = bitmap->width * h / w;
        }
    }
}

}  // namespace

Result<Package> loadPackage(std::span<const std::uint8_t> zipBytes, const BehaviourRegistry& behaviours,
                            const Limits& limits, std::string_view expectedName) {
    auto archive = readArchive(zipBytes, limits);
    if (!archive) return R::fail(archive.error());
    const auto manifestEntry = archive->find(std::string(kManifestEntry));
    if (manifestEntry == archive->end()) return R::fail("package.json is missing");
    // A reference into the archive, viewed as text without copying, so the manifest's buffer must
    // stay in place while it is parsed.
    const std::vector<std::uint8_t>& manifestBytes = manifestEntry->second;
    const std::string_view text(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size());
    auto doc = parseStrictJson(text, limits.maxJsonDepth);
    if (!doc) return R::fail("package.json: " + doc.error());
    auto manifest = parseManifest(*doc, limits);
    if (!manifest) return R::fail("package.json: " + manifest.error());
    Manifest& m = *manifest;
    // An empty expectedName skips this check, for bytes that do not come from a named file.
    if (!expectedName.empty() && m.name != expectedName) {
        return R::fail("the package is named '" + m.name + "' but its file is '" + std::string(expectedName) + ".qpk'");
    }

    Package package;
    package.name = m.name;
    package.format = m.format;
    package.place = m.place;
    package.languages = m.languages;
    package.imports = m.imports;

    // The manifest is not named by itself, so it is entered up front to pass the test for unused
    // entries.
    std::set<std::string> used{std::string(kManifestEntry)};
    for (auto& [entry, image] : m.images) {
        const auto found = archive->find(entry);
        if (found == archive->end()) return R::fail("image '" + entry + "' named in package.json is not in the package");
        auto header = readImageHeader(entry, found->second, limits.maxImageSide);
        if (!header) return R::fail(header.error());
        // The image object is shared with the placements that show it, so filling it in here gives
        // them the size as well.
        image->format = header->format;
        image->width = header->width;
        image->height = header->height;
        // Moved only after the header has been read from it. The entry's name stays in the archive
        // map for the later test.
        image->bytes = std::move(found->second);
        used.insert(entry);
        package.images[entry] = image;
    }
    std::map<std::string, std::shared_ptr<const SoundAsset>> soundsByEntry;
    for (const auto& [className, entry] : m.sounds) {
        auto sound = std::make_shared<SoundAsset>();
        sound->className = className;
        // A second sound on the same entry takes its data from the first asset, because the
        // archive's buffer has already been moved out.
        if (const auto shared = soundsByEntry.find(entry); shared != soundsByEntry.end()) {
            sound->format = shared->second->format;
            sound->bytes = shared->second->bytes;
        } else {
            const auto found = archive->find(entry);
            if (found == archive->end()) return R::fail("sound '" + entry + "' named in package.json is not in the package");
            if (auto fault = soundFault(entry, found->second, sound->format)) return R::fail(*fault);
            sound->bytes = std::move(found->second);
            used.insert(entry);
            // Stored before the pointer is moved into the package below.
            soundsByEntry[entry] = sound;
        }
        package.sounds[className] = std::move(sound);
    }
    // Compares names only, so the emptied buffers do not matter.
    for (const auto& [entry, unused] : *archive) {
        if (!used.contains(entry)) return R::fail("entry '" + entry + "' is not used by package.json");
    }

    for (auto& [name, symbol] : m.classes) {
        // Needs the natural sizes set in the image loop above.
        completeImageSizes(*symbol);
        package.classes[name] = symbol;
    }
    // Runs once package.classes is full, so classes can refer to each other in any order.
    if (auto fault = checkClassGraph(package.classes, package.imports, behaviours)) return R::fail(*fault);
    // Imports count as one object each here; the class space counts them fully when adding.
    auto counts = countObjects(package.classes, [](const std::string&) { return 1; }, limits.maxObjectsPerInstance);
    if (!counts) return R::fail(counts.error());
    return R::ok(std::move(package));
}

Result<Package> loadPackageFile(const std::filesystem::path& path, const BehaviourRegistry& behaviours,
                                const Limits& limits) {
    const auto bytes = readFileBytes(path, limits.maxTotalBytes);
    if (!bytes) return R::fail(bytes.error());
    // The stem drops the folder and the extension: "packs/door.qpk" must contain a package named
    // "door".
    auto package = loadPackage(*bytes, behaviours, limits, path.stem().string());
    if (!package) return R::fail(path.string() + ": " + package.error());
    return package;
}

}  // namespace qv::packages
