// The level contract's check on real and on broken level packages: a package that fails is a
// load failure with a message naming the fault, never a crash later.
#include "level_runtime/level_fixture.h"

namespace qv::level::test {
namespace {

TEST_F(LevelFixture, EveryLevelPackageSatisfiesTheContract) {
    for (int level = 1; level <= 30; ++level) {
        auto package = packages::loadPackageFile(packagePath(level), behaviours);
        // A package that cannot be loaded ends the test, as there is nothing to check. A broken
        // contract is only noted, so one run names all the levels that fail it.
        ASSERT_TRUE(package) << package.error();
        auto checked = checkLevelPackage(*package);
        EXPECT_TRUE(checked) << level << ": " << checked.error();
        // Level 1 must be marked as part of the bundle, and levels 2 to 30 as coming from the
        // server.
        EXPECT_EQ(package->place, level == 1 ? packages::Place::Bundle : packages::Place::Server) << level;
    }
}

TEST_F(LevelFixture, TheFrameCountsAndLabelsTheCodeReliesOn) {
    auto package = packages::loadPackageFile(packagePath(1), behaviours);
    ASSERT_TRUE(package);
    // Gives 0 for a label the class lacks. Frames count from 1, so 0 can't be mistaken for a real
    // one. A class that is absent makes at() throw.
    auto frameOf = [&](const std::string& cls, const std::string& label) {
        for (const auto& l : package->classes.at(cls)->labels)
            if (l.name == label) return l.frame;
        return 0;
    };
    EXPECT_EQ(package->classes.at("GameMc_1")->totalFrames, 42);
    EXPECT_EQ(package->classes.at("GameMc_1")->behaviour, "GameMc_1");
    // The close-ups are pinned by their two ends: zoom1 on 23 and zoom13 on 35 leave exactly one
    // frame for each of the thirteen.
    const std::vector<std::pair<std::string, int>> labels = {
        {"start", 4}, {"inst", 10}, {"game", 20}, {"main1", 21}, {"iner1", 22}, {"zoom1", 23},
        {"zoom13", 35}, {"endT", 40}, {"cong", 41}, {"empty", 42}};
    for (const auto& [label, frame] : labels) EXPECT_EQ(frameOf("GameMc_1", label), frame) << label;
    EXPECT_EQ(package->classes.at("ExitDoor")->totalFrames, 20);
    // Read from the package rather than fixed here; what matters is that "a1" is on the first
    // frame and "a2" on the last.
    const int last = package->classes.at("RfgameCong1")->totalFrames;
    EXPECT_GT(last, 2);
    EXPECT_EQ(frameOf("RfgameCong1", "a1"), 1);
    EXPECT_EQ(frameOf("RfgameCong1", "a2"), last);
    for (const char* sound : {"soundBg_2", "arrowsnd_2", "itemcollect_2", "slide_2"})
        EXPECT_TRUE(package->sounds.contains(sound)) << sound;
}

TEST_F(LevelFixture, ABrokenLevelPackageIsRefusedWithItsFault) {
    using Edit = std::function<void(display::Symbol& root, display::Symbol& scene)>;
    // Each row makes one fault in the root or the scene and gives a part of the message it must
    // cause. Taking out mcHintContainer must be reported by the full path of the holder inside it.
    const struct Case {
        const char* what;
        Edit edit;
        const char* message;
    } cases[] = {
        {"root without its behaviour", [](auto& r, auto&) { r.behaviour.clear(); }, "behaviour LevelRoot"},
        {"no scene clip", [](auto& r, auto&) { r.placements.clear(); }, "no scene clip gameMc"},
        {"a label missing", [](auto&, auto& s) { std::erase_if(s.labels, [](auto& l) { return l.name == "cong"; }); },
         "lacks the label \"cong\""},
        {"a holder missing",
         [](auto&, auto& s) { std::erase_if(s.placements, [](auto& p) { return p.name == "congUI2"; }); },
         "lacks the holder congUI2"},
        {"a nested holder missing",
         [](auto&, auto& s) { std::erase_if(s.placements, [](auto& p) { return p.name == "mcHintContainer"; }); },
         "mcHintContainer.mcHint"},
        {"scene without behaviour", [](auto&, auto& s) { s.behaviour.clear(); }, "has no behaviour"},
    };
    for (const auto& c : cases) {
        // Loaded anew for each row, so the fault of one row is not still there in the next.
        auto package = packages::loadPackageFile(packagePath(1), behaviours);
        ASSERT_TRUE(package);
        // The edits go to copies, which then take the place of the package's own two classes
        // before the check.
        auto root = std::make_shared<display::Symbol>(*package->classes.at("QGame1"));
        auto scene = std::make_shared<display::Symbol>(*package->classes.at("GameMc_1"));
        c.edit(*root, *scene);
        package->classes["QGame1"] = root;
        package->classes["GameMc_1"] = scene;
        auto checked = checkLevelPackage(*package);
        ASSERT_FALSE(checked) << c.what;
        // The text is compared too, since a refusal for some other reason would prove nothing
        // about this fault.
        EXPECT_NE(checked.error().find(c.message), std::string::npos) << c.what << ": " << checked.error();
    }
}

TEST_F(LevelFixture, ARootThatIsNoLevelRootIsRefusedBeforeAnyHandOver) {
    // The refusal comes back as an error value from the creation itself, so the caller never holds
    // a root of the wrong kind.
    auto made = createLevelRoot(classes, "Settings_panel");
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().find("not a level root"), std::string::npos);
}

}  // namespace
}  // namespace qv::level::test
