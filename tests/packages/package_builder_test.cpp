// A package's source folder through qpk-build's library and back through the loader: what
// the artist wrote is what the game gets, byte for byte the same on every build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "package_builder.h"
#include "package_source.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/zip_archive.h"

namespace qv::package_builder {
namespace {

namespace fs = std::filesystem;
using display::BitmapSpec;
using display::ClassRef;
using display::ShapeSpec;
using display::TextSpec;

// Builds the RoundTrip fixture folder into package bytes with buildPackage, reads them back with
// the game's own loader and compares the result with what the folder says. The tests start from
// the same options, which some of them change in one point to provoke a refusal. Further tests
// look at the archive's entries, the merging of the text table, equal output for equal input, and
// the writing of the file to disk.
const fs::path kFixtures = fs::path(QV_SOURCE_DIR) / "tests/packages/fixtures";

// The behaviour list stands for what the game has registered. It must name HallDoor, which the
// class Hall uses, or the build is refused.
BuildOptions roundTripOptions() {
    BuildOptions o;
    o.folder = kFixtures / "RoundTrip";
    o.textTable = kFixtures / "texts.json";
    o.behaviours = {"HallDoor"};
    return o;
}

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows up as a
// failed comparison.
std::vector<std::uint8_t> fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The factory may return null because these tests load the package without making an instance of
// Hall; the loader only needs the name to be known. The built name is passed as the expected one,
// so the two must agree.
Result<packages::Package> loadBuilt(const BuiltPackage& built) {
    packages::BehaviourRegistry registry;
    registry.add("HallDoor", [] { return nullptr; });
    return packages::loadPackage(built.bytes, registry, {}, built.name);
}

TEST(PackageBuilder, RoundTripKeepsWhatThePackageSays) {
    const auto built = buildPackage(roundTripOptions());
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built->name, "RoundTrip");
    EXPECT_EQ(built->place, packages::Place::Server);
    const auto package = loadBuilt(*built);
    ASSERT_TRUE(package) << package.error();

    // at() throws if the class is missing, which GoogleTest reports as a failure of this test.
    const display::Symbol& hall = *package->classes.at("Hall");
    EXPECT_EQ(hall.behaviour, "HallDoor");
    EXPECT_EQ(hall.totalFrames, 20);
    ASSERT_EQ(hall.labels.size(), 3u);
    EXPECT_EQ(hall.labels[1].name, "opening");
    EXPECT_EQ(hall.labels[1].frame, 2);
    ASSERT_EQ(hall.placements.size(), 4u);

    const display::Placement& door = hall.placements[0];
    EXPECT_EQ(std::get<ClassRef>(door.content).className, "Door");
    ASSERT_EQ(door.keys.size(), 2u);
    EXPECT_EQ(door.keys[1].frame, 20);
    EXPECT_EQ(door.keys[1].state, (display::KeyState{300, 100, 1, 1, -15, 0.25}));
    EXPECT_EQ(door.keys[1].ease, display::Ease::ExpoOut);

    const display::Placement& key = hall.placements[1];
    EXPECT_FALSE(key.visible);
    EXPECT_EQ(key.lastFrame, 1);

    const display::Placement& sign = hall.placements[2];
    ASSERT_TRUE(sign.glow);
    EXPECT_EQ(*sign.glow, (display::GlowFilter{0xFFE58A, 4, 6, 3}));
    EXPECT_EQ(sign.mouseEnabled, false);
    // Unset is a state of its own, different from false, and the round trip has to keep it.
    EXPECT_FALSE(sign.mouseChildren.has_value());
    EXPECT_EQ(sign.keys[0].state.scaleY, 0.5);

    const auto& note = std::get<TextSpec>(hall.placements[3].content);
    EXPECT_EQ(note.text, "Knock twice");
    EXPECT_EQ(note.style.align, display::TextAlign::Right);
    EXPECT_TRUE(note.style.bold);
    EXPECT_FALSE(note.style.wrap);
    EXPECT_EQ(note.style.width, 150);

    const display::Symbol& doorClass = *package->classes.at("Door");
    EXPECT_FALSE(doorClass.mouseChildren);
    const auto& art = std::get<BitmapSpec>(doorClass.placements[0].content);
    EXPECT_EQ(art.image->width, 120);
    EXPECT_EQ(art.image->height, 200);
    // The picture is 120 x 200 and the height is given as 100, half its size, so the width follows
    // as 120 / 2 = 60.
    EXPECT_EQ(art.width, 60);  // only the height was given
    EXPECT_EQ(art.height, 100);
    const auto& frame = std::get<ShapeSpec>(doorClass.placements[1].content);
    ASSERT_EQ(frame.primitives.size(), 2u);
    EXPECT_EQ(frame.primitives[0].radius, 6);
    EXPECT_EQ(frame.primitives[0].stroke, 0xFF23304Au);
    // A primitive with only a stroke keeps an empty fill instead of getting some default colour.
    EXPECT_FALSE(frame.primitives[0].fill.has_value());
    EXPECT_EQ(frame.primitives[1].points.size(), 3u);

    const auto& png = *package->images.at("images/key.png");
    EXPECT_EQ(png.width, 6);
    EXPECT_EQ(png.height, 4);
    // The image goes through as it is, without being encoded anew, so its bytes must equal those
    // of the source file.
    EXPECT_EQ(png.bytes, fileBytes(kFixtures / "RoundTrip/images/key.png"));
    EXPECT_EQ(package->sounds.at("KnockSound")->bytes, fileBytes(kFixtures / "RoundTrip/sounds/knock.wav"));
}

TEST(PackageBuilder, TextsPerLanguageComeFromThePackageAndTheTable) {
    const auto built = buildPackage(roundTripOptions());
    ASSERT_TRUE(built) << built.error();
    const auto package = loadBuilt(*built);
    ASSERT_TRUE(package) << package.error();
    struct Page {
        const char* className;
        const char* label;
        const char* lang;
        const char* text;
    };
    // The key "welcome" comes from the shared table and not from the package. In both signs the
    // language must end up on the frame that carries its label.
    const Page pages[] = {
        {"ExitSign", "english", "en", "Exit"},        {"ExitSign", "german", "de", "Ausgang"},
        {"ExitSign", "japanese", "ja", "出口"},       {"WelcomeSign", "english", "en", "Welcome"},
        {"WelcomeSign", "german", "de", "Willkommen"}, {"WelcomeSign", "japanese", "ja", "ようこそ"},
    };
    for (const Page& page : pages) {
        const display::Symbol& s = *package->classes.at(page.className);
        const auto label = std::find_if(s.labels.begin(), s.labels.end(), [&](const auto& l) { return l.name == page.label; });
        // Stops here when the label is missing, since the next line reads through the iterator.
        ASSERT_NE(label, s.labels.end()) << page.className << " " << page.label;
        // Frames count from 1 and placements from 0. The class has one placement per language in
        // frame order, so the label on frame 2 belongs to placements[1].
        const display::Placement& p = s.placements.at(static_cast<std::size_t>(label->frame - 1));
        EXPECT_EQ(p.firstFrame, label->frame);
        const auto& text = std::get<TextSpec>(p.content);
        EXPECT_EQ(text.text, page.text) << page.className << " " << page.label;
        EXPECT_EQ(text.lang, page.lang);
    }
    EXPECT_EQ(package->classes.at("ExitSign")->placements[0].name, "label");
    EXPECT_EQ(std::get<TextSpec>(package->classes.at("ExitSign")->placements[0].content).style.size, 22);
}

TEST(PackageBuilder, PacksExactlyTheNamedFiles) {
    const auto built = buildPackage(roundTripOptions());
    ASSERT_TRUE(built) << built.error();
    const auto entries = packages::readArchive(built->bytes, {});
    ASSERT_TRUE(entries) << entries.error();
    std::vector<std::string> names;
    for (const auto& [name, unused] : *entries) names.push_back(name);
    // The comparison covers the order too: entries come back sorted by name. A file that lies in
    // the folder but is not named in the manifest would show up here as an extra name.
    EXPECT_EQ(names, (std::vector<std::string>{"images/door.svg", "images/key.png", "package.json", "sounds/knock.wav"}));
    // Only the keys the package uses are taken from the table.
    const std::string manifest(entries->at("package.json").begin(), entries->at("package.json").end());
    EXPECT_EQ(manifest.find("unused_here"), std::string::npos);
}

TEST(PackageBuilder, SameInputGivesTheSameBytesInAnyTimeZone) {
    const char* oldTz = std::getenv("TZ");
    // Copied into a string because setenv may overwrite the memory that getenv pointed to.
    const std::string saved = oldTz ? oldTz : "";
    std::vector<std::vector<std::uint8_t>> outputs;
    for (const char* tz : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        // Zip entries carry a local time without a zone, so a time converted through the zone of
        // the building machine would change the bytes. tzset makes the C library take up the new
        // value.
        setenv("TZ", tz, 1);
        tzset();
        const auto built = buildPackage(roundTripOptions());
        ASSERT_TRUE(built) << built.error();
        outputs.push_back(built->bytes);
    }
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        // An unset variable has to be removed again. Setting it to an empty string would mean UTC
        // and not the system's zone.
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(outputs[0], outputs[2]);
}

TEST(PackageBuilder, RefusesWhatTheGameWouldRefuse) {
    struct Case {
        const char* what;
        std::function<void(BuildOptions&)> change;
        const char* expected;
    };
    // Each row changes one option of a set that otherwise builds, so the message can be traced to
    // that change. In the last row the door picture has a side of 200 px, and of 120 px, against a
    // limit of 100.
    const Case cases[] = {
        {"behaviour the game lacks", [](BuildOptions& o) { o.behaviours.clear(); }, "the behaviour 'HallDoor', which the game does not have"},
        {"text key only the table has", [](BuildOptions& o) { o.textTable.reset(); }, "the text key \"welcome\" is not in \"texts\""},
        {"missing table file", [](BuildOptions& o) { o.textTable = kFixtures / "none.json"; }, "none.json: no such file"},
        {"missing folder", [](BuildOptions& o) { o.folder = kFixtures / "Nothing"; }, "package.json: no such file"},
        {"limits", [](BuildOptions& o) { o.limits.maxImageSide = 100; }, "'images/door.svg' is 120 x 200 px, over the limit of 100"},
    };
    for (const Case& c : cases) {
        // A new copy per row keeps one row's change out of the next.
        BuildOptions options = roundTripOptions();
        c.change(options);
        const auto built = buildPackage(options);
        ASSERT_FALSE(built) << c.what;
        EXPECT_NE(built.error().find(c.expected), std::string::npos) << c.what << ": " << built.error();
    }
}

TEST(PackageBuilder, TextTableMergeRules) {
    // The table alone defines "a", while "b" is in both the table and the manifest. The second is
    // an error even though the package has its own wording; neither side silently wins.
    const auto table = nlohmann::json::parse(R"({
      "languages": [{"label": "english", "lang": "en"}],
      "texts": {"a": {"note": "for translators", "english": "A from the table"}, "b": {"english": "B"}}
    })");
    const auto manifest = nlohmann::json::parse(R"({"classes": {"A": {"text": "a"}, "B": {"text": "b"}}, "texts": {"b": {"english": "own B"}}})");
    const auto clash = mergeTextTable(manifest, table);
    ASSERT_FALSE(clash);
    EXPECT_NE(clash.error().find("\"b\" is defined both"), std::string::npos) << clash.error();

    auto own = manifest;
    // With the package's own texts emptied, both keys can come from the table and the merge goes
    // through.
    own["texts"] = nlohmann::json::object();
    const auto merged = mergeTextTable(own, table);
    ASSERT_TRUE(merged) << merged.error();
    // The "note" is dropped because it is no language label, and the loader refuses a translation
    // for a language that the package does not list.
    EXPECT_EQ(merged->at("texts").at("a"), (nlohmann::json{{"english", "A from the table"}}));
    // The manifest names no languages of its own, so it takes the table's list.
    EXPECT_EQ(merged->at("languages"), table.at("languages"));

    // A list that differs from the table's is refused and not merged, since the table's texts have
    // no french version.
    own["languages"] = nlohmann::json::parse(R"([{"label": "french", "lang": "fr"}])");
    const auto otherLanguages = mergeTextTable(own, table);
    ASSERT_FALSE(otherLanguages);
    EXPECT_NE(otherLanguages.error().find("other languages"), std::string::npos);
}

TEST(PackageBuilder, WritesTheFileWhole) {
    const auto built = buildPackage(roundTripOptions());
    ASSERT_TRUE(built) << built.error();
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("qv_builder_" + std::to_string(::getpid()));
    // Nothing has created this folder yet, so the writer has to make the missing parents itself.
    const fs::path out = dir / "server" / "RoundTrip.qpk";
    ASSERT_TRUE(writeFileAtomically(out, built->bytes));
    EXPECT_EQ(fileBytes(out), built->bytes);
    // The bytes go to a ".part" file first; after a successful write it must be gone, with only
    // the final name left.
    EXPECT_FALSE(fs::exists(dir / "server" / "RoundTrip.qpk.part"));
    packages::BehaviourRegistry registry;
    registry.add("HallDoor", [] { return nullptr; });
    // No expected name is passed here. The loader compares the package's name with the file's, so
    // the file has to be called RoundTrip.qpk.
    EXPECT_TRUE(packages::loadPackageFile(out, registry));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qv::package_builder
