// The in-memory sample package; see package_fixture.h.
#include "packages/package_fixture.h"

namespace qv::packages::test {

// Sets up a valid package called Sample: a manifest, the files it names and the one behaviour it
// needs. Tests change these public parts and then call load(), which packs them into a zip through
// bytes() and hands it to the real loader.
PackageFixture::PackageFixture() {
    manifest = nlohmann::json::parse(R"({
      "name": "Sample",
      "format": 1,
      "languages": [{"label": "english", "lang": "en"}, {"label": "french", "lang": "fr"}],
      "texts": {"hello": {"english": "Hello", "french": "Bonjour"}},
      "sounds": {"Click": "sounds/click.wav"},
      "classes": {
        "Scene": {
          "frames": 10,
          "labels": {"start": 1, "end": 10},
          "behaviour": "SceneBehaviour",
          "placements": [
            {"name": "door", "class": "Door", "keys": [{"frame": 1, "x": 10}, {"frame": 5, "x": 20, "ease": "quadOut"}]},
            {"name": "bg", "from": 1, "to": 10, "image": "images/bg.png"},
            {"name": "icon", "from": 2, "to": 4, "image": {"src": "images/icon.svg", "width": 32}},
            {"name": "hello_mc", "class": "Hello"}
          ]
        },
        "Door": {
          "frames": 2,
          "autoPlay": false,
          "placements": [{"name": "panel", "shape": [{"type": "rect", "width": 10, "height": 20, "fill": "#ff000080"}]}]
        },
        "Hello": {"text": "hello", "style": {"size": 20, "color": "#102030"}}
      }
    })");
    entries = {
        {"images/bg.png", pngHeader(64, 32), false},
        {"images/icon.svg", bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 8"><rect width="16" height="8"/></svg>)")},
        {"sounds/click.wav", tinyWav()},
    };
    // Loading only asks whether the name is registered, so the factory can return null.
    behaviours.add("SceneBehaviour", [] { return nullptr; });
}

// The pointer leads into the vector, so adding an entry may invalidate it. An unknown name gives
// null.
ZipEntry* PackageFixture::entry(const std::string& name) {
    for (ZipEntry& e : entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

std::vector<std::uint8_t> PackageFixture::bytes() const {
    // Raw bytes win over everything else, and a manifest given as text wins over the JSON object.
    // The entries are copied, so the call changes nothing and can be repeated.
    if (rawBytes) return *rawBytes;
    std::vector<ZipEntry> all = entries;
    if (withManifest) all.insert(all.begin(), ZipEntry{"package.json", bytesOf(manifestText ? *manifestText : manifest.dump())});
    return makeZip(all);
}

Result<Package> PackageFixture::load() const { return loadPackage(bytes(), behaviours, limits, expectedName); }

}  // namespace qv::packages::test
