// The class space: new instances at every call, behaviours by name, unknown names reported,
// packages added whole or not at all.
#include <gtest/gtest.h>

#include "packages/package_fixture.h"
#include "platform/display/clip.h"
#include "platform/packages/class_space.h"

namespace qv::packages::test {
namespace {

// Loads small packages built in memory, moves them into a ClassSpace and looks at what comes out:
// clips, sounds, refusals and messages. The fixture class owns the behaviour registry and the
// sink, and each test makes its own space on top of them, so the space goes away first. Packages
// must be added in dependency order, since one that imports a class is refused until the class is
// there.
struct RecordingSink : display::DebugSink {
    std::vector<std::string> messages;
    void report(const std::string& message) override { messages.push_back(message); }
};

// The version number tells which registered factory made the instance, so a test can see a
// replacement take effect.
class SceneBehaviour : public display::Clip {
public:
    explicit SceneBehaviour(int version) : version(version) {}
    int version;
    bool sawDoorWhenConstructed = false;

protected:
    // Looks for a child that comes from the symbol's placements, so the flag turns true only if
    // those were built before this hook ran.
    void onConstruct() override { sawDoorWhenConstructed = getChildByName("door") != nullptr; }
};

// The given registry replaces the fixture's own, whose factory returns null. Loading then checks
// behaviour names against the registry that the space also uses.
Package samplePackage(const BehaviourRegistry& behaviours) {
    PackageFixture f;
    f.behaviours = behaviours;
    auto package = f.load();
    EXPECT_TRUE(package) << package.error();
    return std::move(*package);
}

// A second package with a class of its own and `extra` added to its classes.
Package otherPackage(const nlohmann::json& extra, const std::set<std::string>& imports = {}) {
    // The sample's entries are cleared because the loader refuses an entry that the manifest does
    // not use, and expectedName must follow the new name or the load fails. "Window" is there in
    // addition to `extra`, so tests can tell whether any part of the package got in.
    PackageFixture f;
    f.expectedName = "Other";
    f.entries.clear();
    f.manifest = {{"name", "Other"}, {"format", 1}, {"classes", {{"Window", {{"frames", 3}}}}}};
    for (const auto& [name, value] : extra.items()) f.manifest["classes"][name] = value;
    if (!imports.empty()) f.manifest["imports"] = imports;
    auto package = f.load();
    EXPECT_TRUE(package) << package.error();
    return std::move(*package);
}

class ClassSpaceTest : public ::testing::Test {
protected:
    ClassSpaceTest() {
        // Runs anew for every test, so a behaviour replaced in one test does not reach the next.
        behaviours.add("SceneBehaviour", [] { return std::make_shared<SceneBehaviour>(1); });
    }
    BehaviourRegistry behaviours;
    RecordingSink sink;
};

TEST_F(ClassSpaceTest, EveryInstantiateMakesANewConstructedInstance) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    const auto a = space.instantiateClip("Door");
    const auto b = space.instantiateClip("Door");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->className(), "Door");
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_FALSE(a->isPlaying());  // autoPlay false
    // Each instance has children of its own.
    ASSERT_TRUE(a->getChildByName("panel") && b->getChildByName("panel"));
    EXPECT_NE(a->getChildByName("panel"), b->getChildByName("panel"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ClassSpaceTest, NestedClassesAndTranslatedTextsAreBuiltThroughTheSpace) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    const auto scene = space.instantiateClip("Scene");
    ASSERT_TRUE(scene);
    const auto door = scene->child<display::Clip>("door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->className(), "Door");
    // Door sits at its first keyframe, x = 10; the key that moves it to 20 comes at frame 5.
    EXPECT_EQ(door->x(), 10);
    const auto hello = scene->child<display::Clip>("hello_mc");
    ASSERT_TRUE(hello);
    // A translated text becomes a clip with one labelled frame per language. French is second in
    // the manifest's list, so its label leads to frame 2.
    EXPECT_TRUE(hello->gotoAndStop("french"));
    EXPECT_EQ(hello->currentFrame(), 2);
    ASSERT_TRUE(hello->getChildByName("txt"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ClassSpaceTest, NamedBehaviourBuildsTheClipAndRegisteringAgainReplaces) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    const auto first = std::dynamic_pointer_cast<SceneBehaviour>(space.instantiate("Scene"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->version, 1);
    EXPECT_TRUE(first->sawDoorWhenConstructed);  // bound to its symbol before construct()

    // The package is not added again: the space finds the behaviour by name when it instantiates,
    // so a later registration takes effect at once.
    behaviours.add("SceneBehaviour", [] { return std::make_shared<SceneBehaviour>(2); });
    const auto second = std::dynamic_pointer_cast<SceneBehaviour>(space.instantiate("Scene"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->version, 2);
    // A class without a behaviour is a plain clip.
    EXPECT_FALSE(std::dynamic_pointer_cast<SceneBehaviour>(space.instantiate("Door")));
}

TEST_F(ClassSpaceTest, UnknownNameGivesNullAndAMessage) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    EXPECT_EQ(space.instantiate("Nowhere"), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("Nowhere"), std::string::npos);
    EXPECT_FALSE(space.hasClass("Nowhere"));
    EXPECT_TRUE(space.hasClass("Door"));
}

TEST_F(ClassSpaceTest, SoundsByClassName) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    ASSERT_TRUE(space.sound("Click"));
    EXPECT_EQ(space.sound("Click")->bytes, tinyWav());
    // "Door" exists, but as a class, so asking for it as a sound gives null just like an unknown
    // name.
    EXPECT_EQ(space.sound("Door"), nullptr);
    EXPECT_EQ(space.sound("Nowhere"), nullptr);
}

TEST_F(ClassSpaceTest, AClashAddsNothingOfThePackage) {
    struct Case {
        const char* what;
        nlohmann::json extra;
    };
    // Classes and sounds share one set of names across packages, so a new class may not be called
    // "Click" either.
    const Case cases[] = {
        {"class named like a class", {{"Door", {{"frames", 1}}}}},
        {"class named like a sound", {{"Click", {{"frames", 1}}}}},
    };
    for (const Case& c : cases) {
        ClassSpace space(behaviours, &sink);
        ASSERT_TRUE(space.add(samplePackage(behaviours)));
        const auto added = space.add(otherPackage(c.extra));
        ASSERT_FALSE(added) << c.what;
        EXPECT_NE(added.error().find("already taken"), std::string::npos) << added.error();
        // "Window" clashes with nothing. Its absence shows that one bad name keeps the whole
        // package out.
        EXPECT_FALSE(space.hasClass("Window")) << c.what;
        EXPECT_FALSE(space.hasPackage("Other")) << c.what;
        // What was there before is untouched.
        EXPECT_EQ(space.symbol("Door")->totalFrames, 2) << c.what;
        EXPECT_TRUE(space.sound("Click")) << c.what;
    }
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    EXPECT_FALSE(space.add(samplePackage(behaviours))) << "the same package twice";
}

TEST_F(ClassSpaceTest, ImportsMustBeLoadedAndKeepTheirPackage) {
    ClassSpace space(behaviours, &sink);
    // The inner braces make an object with the key "class", and the pair around it makes an array
    // of that single placement.
    const nlohmann::json usesDoor = {{"Frame", {{"placements", {{{"class", "Door"}}}}}}};
    const auto early = space.add(otherPackage(usesDoor, {"Door"}));
    ASSERT_FALSE(early);
    EXPECT_NE(early.error().find("imports the class 'Door', which is not loaded"), std::string::npos) << early.error();

    // The refused attempt left nothing behind, so the same package can be added once the one that
    // holds Door is in.
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    ASSERT_TRUE(space.add(otherPackage(usesDoor, {"Door"})));
    const auto frame = space.instantiateClip("Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getChildAt(0)->kind(), display::ObjectKind::Clip);
    // Packages must be removed in the reverse order of their dependencies. Taking Sample away
    // first would leave Frame placing a class that is gone.
    EXPECT_FALSE(space.remove("Sample")) << "Other still places Door";
    EXPECT_TRUE(space.remove("Other"));
    EXPECT_TRUE(space.remove("Sample"));
    EXPECT_FALSE(space.hasClass("Door"));
    EXPECT_EQ(space.sound("Click"), nullptr);
}

TEST_F(ClassSpaceTest, ImportedClassesCountTowardsTheObjectLimit) {
    ClassSpace space(behaviours, &sink);
    ASSERT_TRUE(space.add(samplePackage(behaviours)));
    // A Scene instance is about ten objects; a hundred of them pass a limit of 500.
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) many.push_back({{"class", "Scene"}});
    Limits limits;
    limits.maxObjectsPerInstance = 500;
    // The limit goes to add() and not to the loader, which cannot know how large an imported class
    // is. Seen alone, Crowd has 100 placements and would fit in 500; counted through Scene, it
    // comes to roughly 100 x 10 = 1000 objects.
    const auto added = space.add(otherPackage({{"Crowd", {{"placements", many}}}}, {"Scene"}), limits);
    ASSERT_FALSE(added);
    EXPECT_NE(added.error().find("'Crowd' would create more than 500"), std::string::npos) << added.error();
    EXPECT_FALSE(space.hasClass("Window"));
}

}  // namespace
}  // namespace qv::packages::test
