// Every way a package can be damaged or hostile, one spoilt copy of the sample package per
// row: the loader must refuse it with a message that names the fault and where it is.
#include <gtest/gtest.h>

#include <functional>

#include "packages/package_fixture.h"

namespace qv::packages::test {
namespace {

using nlohmann::json;

// Runs the loader over a table of faults: a row names the fault, spoils a fresh sample package
// through a function and gives a part of the message that must come back. The parameterised test
// at the end makes one test case of each row, and a separate test first shows that the sample
// loads when nothing is changed. Rows share no state, so they can be added or moved freely, as
// long as their names stay distinct.
struct HostileCase {
    const char* what;
    std::function<void(PackageFixture&)> spoil;
    const char* expected;  // part of the error message
};

// Gives a reference into the fixture's manifest, so a row can write straight through it. The []
// operator creates a missing key, which means a misspelt name here would add a field instead of
// reporting one.
json& scene(PackageFixture& f) { return f.manifest["classes"]["Scene"]; }
json& firstPlacement(PackageFixture& f) { return scene(f)["placements"][0]; }
// The manifest does not name the added file, so a harmless path ends as "is not used". The rows
// with bad paths expect the path's own fault instead, which means that names are checked before
// use.
void addEntry(PackageFixture& f, const std::string& name) { f.entries.push_back({name, bytesOf("x")}); }

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The expected text is as specific as the row allows, often with the path of the field and the
// numbers, so that a row cannot pass because of some other fault. Limits are mostly missed by one:
// 11 on a timeline of 10 frames, 65 levels where 64 are allowed, 4 entries where 3 are.
const HostileCase kCases[] = {
    // The archive
    {"not a zip", [](auto& f) { f.rawBytes = bytesOf("just some text, not an archive at all"); }, "not a zip archive"},
    {"empty file", [](auto& f) { f.rawBytes = std::vector<std::uint8_t>{}; }, "empty"},
    {"truncated zip", [](auto& f) {
         // rawBytes is still unset at this point, so bytes() packs the good archive. Keeping two
         // thirds of it cuts off the end, where a zip has its directory.
         auto b = f.bytes();
         b.resize(b.size() * 2 / 3);
         f.rawBytes = b;
     }, "zip archive"},
    {"parent component", [](auto& f) { addEntry(f, "images/../../etc/passwd"); }, "'images/../../etc/passwd' has a '..' component"},
    {"absolute path", [](auto& f) { addEntry(f, "/etc/passwd"); }, "is an absolute path"},
    {"drive letter", [](auto& f) { addEntry(f, "C:/boot.ini"); }, "'C:/boot.ini' has a colon"},
    {"backslash", [](auto& f) { addEntry(f, "images\\bg.png"); }, "has a backslash"},
    {"empty component", [](auto& f) { addEntry(f, "images//bg.png"); }, "has an empty path component"},
    {"directory entry", [](auto& f) { addEntry(f, "images/"); }, "has an empty path component"},
    {"control character", [](auto& f) { addEntry(f, "images/a\tb.png"); }, "outside printable ASCII"},
    {"duplicate entry", [](auto& f) { f.entries.push_back(*f.entry("images/bg.png")); }, "two entries of the same name"},
    {"too many entries", [](auto& f) { f.limits.maxEntries = 3; }, "4 entries, over the limit of 3"},
    {"declared size over the entry limit", [](auto& f) {
         // The limit is lowered so that 5000 bytes are enough to break it, and the size the entry
         // declares is what gets it refused.
         f.limits.maxEntryBytes = 1000;
         f.entry("sounds/click.wav")->data.resize(5000, 0);
     }, "'sounds/click.wav' declares 5000 bytes, over the limit of 1000"},
    {"inflates past its declared size", [](auto& f) {
         ZipEntry* e = f.entry("images/bg.png");
         // Taken before the data grows, so the entry goes on declaring the size of the small
         // picture while 8 MiB, 8388608 bytes, come out of it. Swapping these two lines would make
         // the declaration true and remove the fault.
         e->declaredSize = static_cast<std::uint32_t>(e->data.size());
         e->data.resize(8u << 20, 0);  // 8 MiB of zeros deflate to a few kilobytes
         e->deflate = true;
     }, "'images/bg.png' inflates to more than its declared"},
    {"total size limit", [](auto& f) {
         // Neither file breaks the limit by itself, but 5000 + 3000 = 8000 bytes are over 6000.
         f.limits.maxTotalBytes = 6000;
         f.entry("sounds/click.wav")->data.resize(5000, 0);
         f.entry("images/bg.png")->data.resize(3000, 0);
         f.entry("images/bg.png")->deflate = true;
     }, "total limit"},
    {"package.json over its limit", [](auto& f) { f.limits.maxManifestBytes = 100; }, "'package.json' declares"},
    {"unknown compression", [](auto& f) { f.entry("sounds/click.wav")->method = 12; }, "compression method 12"},
    {"unused entry", [](auto& f) { addEntry(f, "images/extra.png"); }, "'images/extra.png' is not used"},
    // package.json as JSON
    {"missing package.json", [](auto& f) { f.withManifest = false; }, "package.json is missing"},
    {"malformed package.json", [](auto& f) { f.manifestText = "{\"name\": \"Sample\", "; }, "package.json: parse error"},
    {"package.json not an object", [](auto& f) { f.manifestText = "[1, 2]"; }, "expected an object"},
    {"nested too deep", [](auto& f) { f.manifestText = nested(65); }, "nested deeper than 64 levels"},
    {"nested too deep inside a value", [](auto& f) {
         // The brackets are balanced, so depth is the fault and not syntax. At 100000 levels a
         // parser that calls itself for each level could run out of stack, so the depth must be
         // checked before or while parsing, not afterwards.
         f.manifestText = "{\"name\": \"Sample\", \"_x\": " + nested(100000) + "}";
     }, "nested deeper than 64 levels"},
    {"duplicate key", [](auto& f) {
         // Written as text because a JSON object in memory holds a key only once and could not
         // carry the second "name".
         f.manifestText = R"({"name": "Sample", "name": "Other", "format": 1, "classes": {}})";
     }, "\"name\" appears twice"},
    {"number beyond a double", [](auto& f) { f.manifestText = R"({"name": "Sample", "format": 1e999})"; }, "number overflow"},
    {"invalid UTF-8", [](auto& f) { f.manifestText = "{\"name\": \"Sa\xff\"}"; }, "package.json: "},
    // Types and ranges
    {"wrong name", [](auto& f) { f.expectedName = "Other"; }, "named 'Sample' but its file is 'Other.qpk'"},
    {"newer format", [](auto& f) { f.manifest["format"] = 2; }, "reads format 1, not 2"},
    {"format as text", [](auto& f) { f.manifest["format"] = "1"; }, "format: expected a whole number"},
    {"unknown place", [](auto& f) { f.manifest["place"] = "cloud"; }, "unknown place \"cloud\""},
    {"unknown field", [](auto& f) { scene(f)["framse"] = 3; }, "classes.Scene: unknown field \"framse\""},
    {"frames as text", [](auto& f) { scene(f)["frames"] = "ten"; }, "classes.Scene.frames: expected a whole number"},
    {"frames zero", [](auto& f) { scene(f)["frames"] = 0; }, "classes.Scene.frames: 0 is outside 1..20000"},
    {"frames fractional", [](auto& f) { scene(f)["frames"] = 2.5; }, "expected a whole number"},
    {"frames huge", [](auto& f) { scene(f)["frames"] = 18446744073709551615ull; }, "is outside 1..20000"},
    {"span past the timeline", [](auto& f) { scene(f)["placements"][1]["to"] = 11; }, "placements[1].to: 11 is outside 1..10"},
    {"span backwards", [](auto& f) { scene(f)["placements"][1]["from"] = 5; scene(f)["placements"][1]["to"] = 4; }, "ends (4) before it starts (5)"},
    {"label past the timeline", [](auto& f) { scene(f)["labels"]["late"] = 11; }, "labels.late: 11 is outside 1..10"},
    {"two labels on one frame", [](auto& f) { scene(f)["labels"]["again"] = 1; }, "already has the label"},
    {"keyframes out of order", [](auto& f) { firstPlacement(f)["keys"][1]["frame"] = 1; }, "keys[1]: frame 1 does not come after"},
    {"first keyframe late", [](auto& f) { firstPlacement(f)["keys"][0]["frame"] = 2; }, "not on the placement's first frame 1"},
    {"keyframe outside the span", [](auto& f) { scene(f)["placements"][2]["keys"] = json::parse(R"([{}, {"frame": 6}])"); }, "placements[2].keys[1]: frame 6 is outside the placement's frames 2..4"},
    {"later keyframe without frame", [](auto& f) { firstPlacement(f)["keys"][1].erase("frame"); }, "keys[1]: the field \"frame\" is missing"},
    {"alpha out of range", [](auto& f) { firstPlacement(f)["keys"][0]["alpha"] = 1.5; }, "keys[0].alpha: 1.5 is outside 0..1"},
    {"unknown ease", [](auto& f) { firstPlacement(f)["keys"][1]["ease"] = "bounce"; }, "unknown ease \"bounce\""},
    {"two contents", [](auto& f) { firstPlacement(f)["image"] = "images/bg.png"; }, "exactly one of"},
    {"no content", [](auto& f) { firstPlacement(f).erase("class"); }, "exactly one of"},
    {"bad colour", [](auto& f) { f.manifest["classes"]["Hello"]["style"]["color"] = "red"; }, "expected a colour \"#rrggbb\""},
    {"instance name with a dot", [](auto& f) { firstPlacement(f)["name"] = "a.b"; }, "not a valid instance name"},
    {"bad language tag", [](auto& f) { f.manifest["languages"][1]["lang"] = "french!"; }, "not a BCP 47 language tag"},
    {"polygon of two points", [](auto& f) {
         // The polygon has a fill, so the missing third point is the only thing wrong with it.
         f.manifest["classes"]["Door"]["placements"][0]["shape"] = json::parse(R"([{"type": "polygon", "points": [[0,0],[1,1]], "fill": "#000000"}])");
     }, "at least 3 points"},
    {"shape without paint", [](auto& f) { f.manifest["classes"]["Door"]["placements"][0]["shape"][0].erase("fill"); }, "needs a fill, a stroke or both"},
    {"image that is no image", [](auto& f) { scene(f)["placements"][1]["image"] = "sounds/click.wav"; }, "neither a .png nor a .svg"},
    // References
    {"unknown behaviour", [](auto& f) { f.behaviours = BehaviourRegistry{}; }, "the behaviour 'SceneBehaviour', which the game does not have"},
    {"missing class", [](auto& f) { firstPlacement(f)["class"] = "Window"; }, "places the class 'Window' (placement 0), which is neither"},
    {"missing image", [](auto& f) { scene(f)["placements"][1]["image"] = "images/none.png"; }, "image 'images/none.png' named in package.json is not in the package"},
    {"missing sound", [](auto& f) { f.manifest["sounds"]["Click"] = "sounds/none.wav"; }, "sound 'sounds/none.wav' named in package.json is not in the package"},
    {"escaping image path", [](auto& f) { scene(f)["placements"][1]["image"] = "../secret.png"; }, "has a '..' component"},
    {"class that places itself", [](auto& f) { f.manifest["classes"]["Door"]["placements"][0] = json::parse(R"({"class": "Door"})"); }, "cycle: Door -> Door"},
    {"cycle through others", [](auto& f) {
         // Scene already places Door in the sample, so two new links close the ring: Door places
         // Knob, and Knob places Scene.
         f.manifest["classes"]["Door"]["placements"][0] = json::parse(R"({"class": "Knob"})");
         f.manifest["classes"]["Knob"] = json::parse(R"({"placements": [{"class": "Scene"}]})");
     }, "cycle: Door -> Knob -> Scene -> Door"},
    {"exponential tree", [](auto& f) {
         // Twenty classes of ten placements make a small manifest of 200 placements, yet L0 would
         // unfold to 10^20 shapes, more than 64 bits can count. The limit is passed long before
         // that: L15 comes to 111111 objects with itself included, and L14 already to 1111111,
         // against 200000. The count therefore has to work without building the tree and must not
         // overflow.
         for (int level = 0; level < 20; ++level) {
             json placements = json::array();
             for (int i = 0; i < 10; ++i) {
                 // The last level places shapes, since a class L20 does not exist and would be
                 // refused as missing instead.
                 placements.push_back(level == 19 ? json::parse(R"({"shape": [{"type": "rect", "width": 1, "height": 1, "fill": "#000000"}]})")
                                                  : json{{"class", "L" + std::to_string(level + 1)}});
             }
             f.manifest["classes"]["L" + std::to_string(level)] = {{"placements", placements}};
         }
     }, "would create more than 200000 display objects"},
    {"class and sound of one name", [](auto& f) { f.manifest["sounds"]["Door"] = "sounds/click.wav"; }, "\"Door\" is both a class and a sound"},
    {"import of an own class", [](auto& f) { f.manifest["imports"] = {"Door"}; }, "is a class of this package"},
    // Translated texts
    {"missing translation", [](auto& f) { f.manifest["texts"]["hello"].erase("french"); }, "the text \"hello\" has no french translation"},
    {"unknown text key", [](auto& f) { f.manifest["classes"]["Hello"]["text"] = "goodbye"; }, "the text key \"goodbye\" is not in \"texts\""},
    {"translation for an unknown language", [](auto& f) { f.manifest["texts"]["hello"]["klingon"] = "nuqneH"; }, "\"klingon\" is not one of the package's languages"},
    {"language listed twice", [](auto& f) { f.manifest["languages"][1]["label"] = "english"; }, "listed twice"},
    {"translated text with frames", [](auto& f) { f.manifest["classes"]["Hello"]["frames"] = 3; }, "no frames, labels, placements"},
    // Images and sounds
    {"PNG too large", [](auto& f) { f.entry("images/bg.png")->data = pngHeader(5000, 10); }, "'images/bg.png' is 5000 x 10 px, over the limit of 4096"},
    {"PNG header damaged", [](auto& f) { f.entry("images/bg.png")->data[20] ^= 0xFF; }, "'images/bg.png' has a damaged PNG header"},
    {"PNG cut short", [](auto& f) { f.entry("images/bg.png")->data.resize(20); }, "'images/bg.png' is not a PNG"},
    {"PNG of size zero", [](auto& f) { f.entry("images/bg.png")->data = pngHeader(0, 10); }, "empty or invalid size"},
    {"SVG too large", [](auto& f) { f.entry("images/icon.svg")->data = bytesOf(R"(<svg width="8000px" height="10"/>)"); }, "'images/icon.svg' is 8000 x 10 px"},
    {"SVG malformed", [](auto& f) { f.entry("images/icon.svg")->data = bytesOf("<svg><g></svg>"); }, "'images/icon.svg' is not valid SVG"},
    {"SVG without a size", [](auto& f) { f.entry("images/icon.svg")->data = bytesOf(R"(<svg width="50%"/>)"); }, "neither a width and height in px nor a viewBox"},
    {"SVG with another root", [](auto& f) { f.entry("images/icon.svg")->data = bytesOf(R"(<html width="5" height="5"/>)"); }, "no <svg> root"},
    {"SVG with text", [](auto& f) {
         // The text sits inside a group, so looking only at the root's children would miss it. The
         // viewBox gives a valid size, which keeps the size check from answering first.
         f.entry("images/icon.svg")->data = bytesOf(R"(<svg viewBox="0 0 9 9"><g><text>Exit</text></g></svg>)");
     }, "holds <text>"},
    {"sound that is no WAV", [](auto& f) { f.entry("sounds/click.wav")->data = bytesOf("OggS not a wav"); }, "'sounds/click.wav' is not a WAV file"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of HostileCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.what; }

class HostilePackage : public ::testing::TestWithParam<HostileCase> {};

// If the sample itself were broken, the refusals below would prove little, so look at this test
// first when many rows fail together.
TEST(HostilePackageBase, TheUnspoiltSampleLoads) {
    PackageFixture f;
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
}

TEST_P(HostilePackage, IsRefusedWithAClearError) {
    PackageFixture f;
    // Has to come before load(), which packs the fixture as it stands at that moment.
    GetParam().spoil(f);
    const auto package = f.load();
    // Stops the test if the package loaded, because there is then no error to read in the next
    // check.
    ASSERT_FALSE(package) << "loaded although spoilt: " << GetParam().what;
    EXPECT_NE(package.error().find(GetParam().expected), std::string::npos)
        << GetParam().what << "\n  error: " << package.error() << "\n  expected to contain: " << GetParam().expected;
}

// Test names may hold only letters, digits and underscores, so "PNG too large" becomes
// "PNG_too_large". Names must also be unique: two rows whose descriptions differ only in
// punctuation would collide.
std::string caseName(const ::testing::TestParamInfo<HostileCase>& info) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // have.
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Relies on kCases being defined above in the same source file, so the table is filled before it
// is copied here.
INSTANTIATE_TEST_SUITE_P(Faults, HostilePackage, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace qv::packages::test
