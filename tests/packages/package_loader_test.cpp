// What a valid package turns into: symbols, placements, keyframes, texts per language,
// images with their natural sizes and sounds, as the display runtime will read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "packages/package_fixture.h"
#include "platform/packages/strict_json.h"

namespace qv::packages::test {
namespace {

using display::BitmapSpec;
using display::ClassRef;
using display::ShapeSpec;
using display::TextSpec;

// Compares loaded packages with content the tests know in advance. A PackageLoader test starts
// from a fresh PackageFixture, edits its manifest or entries where it needs to, and only then
// loads, since later edits could not reach the package. The result is asserted before it is
// dereferenced, with the loader's error streamed into the failure message. Lookups by at() and
// std::get throw when a class, image or kind of content is absent, which gtest reports as a
// failure of that test. Two tests go around load(): one calls the JSON parser directly, the other
// writes archives to disk for loadPackageFile.
TEST(PackageLoader, ReadsTimelinesPlacementsAndKeyframes) {
    PackageFixture f;
    // This lands on the second key of Scene's first placement, read back below as door.keys[1].
    f.manifest["classes"]["Scene"]["placements"][0]["keys"][1]["alpha"] = 0.5;
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    EXPECT_EQ(package->name, "Sample");
    EXPECT_EQ(package->place, Place::Bundle);
    ASSERT_EQ(package->classes.size(), 3u);

    const display::Symbol& scene = *package->classes.at("Scene");
    EXPECT_EQ(scene.className, "Scene");
    EXPECT_EQ(scene.behaviour, "SceneBehaviour");
    EXPECT_EQ(scene.totalFrames, 10);
    // Counts that guard an index are ASSERTs: operator[] past the end of a vector is undefined, so
    // a wrong count has to stop the test before the elements are read.
    ASSERT_EQ(scene.labels.size(), 2u);  // in frame order, not in the JSON's key order
    EXPECT_EQ(scene.labels[0].name, "start");
    EXPECT_EQ(scene.labels[1].name, "end");
    EXPECT_EQ(scene.labels[1].frame, 10);
    ASSERT_EQ(scene.placements.size(), 4u);

    const display::Placement& door = scene.placements[0];
    EXPECT_EQ(door.name, "door");
    EXPECT_EQ(door.firstFrame, 1);
    EXPECT_EQ(door.lastFrame, 10);  // "to" defaults to the last frame
    EXPECT_EQ(std::get<ClassRef>(door.content).className, "Door");
    ASSERT_EQ(door.keys.size(), 2u);
    EXPECT_EQ(door.keys[0].state.x, 10);
    EXPECT_EQ(door.keys[0].ease, display::Ease::Linear);
    // A later keyframe keeps what it does not change.
    EXPECT_EQ(door.keys[1].frame, 5);
    EXPECT_EQ(door.keys[1].state.x, 20);
    EXPECT_EQ(door.keys[1].state.scaleX, 1);
    EXPECT_EQ(door.keys[1].state.alpha, 0.5);
    EXPECT_EQ(door.keys[1].ease, display::Ease::QuadOut);

    // Without keys a placement gets one identity keyframe on its first frame.
    const display::Placement& icon = scene.placements[2];
    ASSERT_EQ(icon.keys.size(), 1u);
    EXPECT_EQ(icon.keys[0].frame, 2);
    EXPECT_EQ(icon.keys[0].state, display::KeyState{});

    const display::Symbol& doorClass = *package->classes.at("Door");
    EXPECT_FALSE(doorClass.autoPlay);
    const auto& rect = std::get<ShapeSpec>(doorClass.placements[0].content).primitives.at(0);
    EXPECT_EQ(rect.kind, display::ShapePrimitive::Kind::Rect);
    EXPECT_EQ(rect.height, 20);
    // The last pair moves to the front: "#ff000080" is red ff0000 with alpha 80, so it reads as
    // 0x80FF0000.
    EXPECT_EQ(rect.fill, 0x80FF0000u);  // "#rrggbbaa" becomes 0xAARRGGBB
    EXPECT_FALSE(rect.stroke.has_value());
}

TEST(PackageLoader, ImagesCarryTheirNaturalSizeAndOneSideFollowsTheAspect) {
    PackageFixture f;
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    // A reference to the asset the package holds, not a copy, so that its address can be compared
    // with the placement's image pointer further down.
    const auto& png = *package->images.at("images/bg.png");
    EXPECT_EQ(png.format, display::ImageAsset::Format::Png);
    EXPECT_EQ(png.width, 64);
    EXPECT_EQ(png.height, 32);
    EXPECT_EQ(png.bytes, pngHeader(64, 32));
    const auto& svg = *package->images.at("images/icon.svg");
    EXPECT_EQ(svg.format, display::ImageAsset::Format::Svg);
    EXPECT_EQ(svg.width, 16);  // from the viewBox
    EXPECT_EQ(svg.height, 8);

    const auto& scene = *package->classes.at("Scene");
    const auto& bg = std::get<BitmapSpec>(scene.placements[1].content);
    EXPECT_EQ(bg.image.get(), &png);  // shared, not copied
    EXPECT_EQ(bg.width, 0);           // natural size
    const auto& iconSpec = std::get<BitmapSpec>(scene.placements[2].content);
    // The icon is naturally 16 by 8, a ratio of 2 to 1, so one side settles the other: 32 * 8 / 16
    // = 16.
    EXPECT_EQ(iconSpec.width, 32);
    EXPECT_EQ(iconSpec.height, 16);
}

TEST(PackageLoader, SvgSizeComesFromWidthAndHeightBeforeTheViewBox) {
    struct Case {
        const char* svg;
        int width, height;
    };
    // Pixel sizes win, with or without "px" and spaces, and 80.5 rounds up to 81. Percentages say
    // nothing about pixels, so the third row falls back to its viewBox, whose numbers may be
    // parted by commas. With one side given, the viewBox only supplies the ratio: 60 * 200 / 300 =
    // 40.
    const Case cases[] = {
        {R"(<svg width="120" height="80" viewBox="0 0 12 8"/>)", 120, 80},
        {R"(<svg width="120px" height=" 80.5px "/>)", 120, 81},
        {R"(<svg width="100%" height="100%" viewBox="0,0,300,200"/>)", 300, 200},
        {R"(<svg width="60" viewBox="0 0 300 200"/>)", 60, 40},
    };
    for (const Case& c : cases) {
        PackageFixture f;
        // Replaces the image's bytes under the same entry name, so the manifest and the scene that
        // uses the icon stay as they were.
        f.entry("images/icon.svg")->data = bytesOf(c.svg);
        const auto package = f.load();
        ASSERT_TRUE(package) << c.svg << ": " << package.error();
        EXPECT_EQ(package->images.at("images/icon.svg")->width, c.width) << c.svg;
        EXPECT_EQ(package->images.at("images/icon.svg")->height, c.height) << c.svg;
    }
}

TEST(PackageLoader, TranslatedTextBecomesOneLabelledPagePerLanguage) {
    PackageFixture f;
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    const display::Symbol& hello = *package->classes.at("Hello");
    // Two languages make two frames, and label and placement share an index: labels[1] and
    // placements[1] both belong to frame 2. Each page must stay on its own frame, or two languages
    // would show at once, and autoPlay must be off, or the timeline would run from one language to
    // the next.
    EXPECT_EQ(hello.totalFrames, 2);
    EXPECT_FALSE(hello.autoPlay);
    ASSERT_EQ(hello.labels.size(), 2u);
    EXPECT_EQ(hello.labels[1].name, "french");
    EXPECT_EQ(hello.labels[1].frame, 2);
    ASSERT_EQ(hello.placements.size(), 2u);
    const display::Placement& french = hello.placements[1];
    EXPECT_EQ(french.name, "txt");
    EXPECT_EQ(french.firstFrame, 2);
    EXPECT_EQ(french.lastFrame, 2);
    const auto& text = std::get<TextSpec>(french.content);
    EXPECT_EQ(text.text, "Bonjour");
    EXPECT_EQ(text.lang, "fr");
    EXPECT_EQ(text.style.size, 20);
    // There is no alpha byte here, unlike the shape's fill 0x80FF0000 in the first test.
    EXPECT_EQ(text.style.color, 0x102030u);
    EXPECT_EQ(std::get<TextSpec>(hello.placements[0].content).text, "Hello");
}

TEST(PackageLoader, SoundsAreFoundByClassName) {
    PackageFixture f;
    f.manifest["sounds"]["Knock"] = "sounds/click.wav";  // one file, two sound classes
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    ASSERT_EQ(package->sounds.size(), 2u);
    const SoundAsset& click = *package->sounds.at("Click");
    EXPECT_EQ(click.className, "Click");
    EXPECT_EQ(click.format, SoundAsset::Format::Wav);
    EXPECT_EQ(click.bytes, tinyWav());
    // Only equal bytes are asked for, so whether both sound classes share one asset is left open.
    EXPECT_EQ(package->sounds.at("Knock")->bytes, tinyWav());
}

TEST(PackageLoader, ImportedClassesMayBePlaced) {
    PackageFixture f;
    f.manifest["imports"] = {"BackButton"};
    // The package defines only Scene, Door and Hello, so BackButton can be known to it through the
    // import alone.
    f.manifest["classes"]["Door"]["placements"].push_back({{"class", "BackButton"}});
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    EXPECT_EQ(package->imports, std::set<std::string>{"BackButton"});
}

TEST(PackageLoader, CommentsAreSkippedAndServerPlaceIsRead) {
    PackageFixture f;
    f.manifest["_comment"] = "made by hand";
    // The underscore keys sit at three levels, the top, among the classes and inside a class. A
    // plain string here could not be read as a class, so the load succeeds only if the key is
    // skipped.
    f.manifest["classes"]["_note"] = "not a class";
    f.manifest["classes"]["Door"]["_why"] = {{"any", "thing"}};
    f.manifest["place"] = "server";
    const auto package = f.load();
    ASSERT_TRUE(package) << package.error();
    EXPECT_EQ(package->place, Place::Server);
    EXPECT_FALSE(package->classes.contains("_note"));
}

TEST(StrictJson, DepthUpToTheLimitIsAccepted) {
    const std::string at(64, '[');
    EXPECT_TRUE(parseStrictJson(at + std::string(64, ']'), 64));
    // 65 brackets open and 65 close, so the text is balanced and only its depth, one past the
    // limit, can refuse it.
    EXPECT_FALSE(parseStrictJson("[" + at + "]" + std::string(64, ']'), 64));
}

TEST(PackageLoader, FileVariantChecksTheNameAgainstTheFile) {
    PackageFixture f;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("qv_packages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto bytes = f.bytes();
    for (const char* file : {"Sample.qpk", "Other.qpk"}) {
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before it is loaded. Both files get the same bytes, whose manifest says
        // Sample, so only the file name differs.
        std::ofstream(dir / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_TRUE(loadPackageFile(dir / "Sample.qpk", f.behaviours));
    const auto other = loadPackageFile(dir / "Other.qpk", f.behaviours);
    ASSERT_FALSE(other);
    EXPECT_NE(other.error().find("Other.qpk"), std::string::npos) << other.error();
    // A file that does not exist must come back as an error value like any other refusal.
    const auto missing = loadPackageFile(dir / "Missing.qpk", f.behaviours);
    EXPECT_FALSE(missing);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qv::packages::test
