// The fake host and the level fixture; see level_fixture.h.
#include "level_runtime/level_fixture.h"

#include <set>

#include "content/languages.h"
#include "level/kit/kit_behaviours.h"

namespace qv::level::test {

// Sets up a stage, a bridge and a class space around one level and plays touches on it. The
// constructor fills the behaviour registry before the kit package is loaded with it, and enter()
// then adds a level's classes, hangs its root under the holder and hands over the bridge and host.
// removeLevel() undoes that, and belongs between two enter() calls because a second one overwrites
// `root` and `level_`. The lookups and touches take dotted paths that start at the root's gameMc.
LevelFixture::LevelFixture() {
    registerLevelBehaviours(behaviours);
    kit::registerKitBehaviours(behaviours, bridge);
    shell::registerLanguageTexts(
        behaviours, [] { return std::string("english"); }, [this] { return bridge.languge; });
    // The rest of the game's behaviours as plain clips: the packages name them, the level's
    // flows do not depend on them.
    std::ifstream names(QV_BEHAVIOURS_FILE);
    for (std::string line; std::getline(names, line);) {
        // Names registered above are skipped, so a plain clip never replaces a real level or kit
        // behaviour. This is why the real ones go in first.
        if (line.empty() || line[0] == '#' || behaviours.has(line)) continue;
        behaviours.add(line, [] { return std::make_shared<display::Clip>(); });
    }
    for (const auto& path : {std::filesystem::path(QV_BUNDLE_DIR) / "CommonUi1.qpk"}) {
        auto kit = packages::loadPackageFile(path, behaviours);
        EXPECT_TRUE(kit) << kit.error();
        if (kit) {
            EXPECT_TRUE(classes.add(std::move(*kit)));
        }
    }
    bridge.LanguageArray = {""};
    for (const auto& l : content::kLanguages) bridge.LanguageArray.emplace_back(l.label);
    holder = std::make_shared<display::Clip>();
    holder->setName("MC");
    stage.root().addChild(holder);
}

void LevelFixture::enter(int level, bool toGame) {
    level_ = level;
    // storeData1() files under the host's current level, so the number must be set before any
    // level code runs.
    host.setSsst(level);
    auto package = packages::loadPackageFile(packagePath(level), behaviours);
    ASSERT_TRUE(package) << package.error();
    auto checked = checkLevelPackage(*package);
    ASSERT_TRUE(checked) << checked.error();
    // The level's classes are a layer of their own, added on entry and removed on leaving.
    auto added = classes.add(std::move(*package));
    ASSERT_TRUE(added) << added.error();
    auto made = createLevelRoot(classes, "QGame" + std::to_string(level));
    ASSERT_TRUE(made) << made.error();
    root = *made;
    holder->addChild(root);
    root->objCommon = &bridge;
    bridge.pausevar = false;
    bridge.isMobilePlatform = true;
    bridge.rootAccess = &host;
    root->getAccess(&host, record::Map{{"ycon", true}}, bridge.languge, level);
    if (!toGame) return;
    root->gameMc->gotoAndStop("start");
    root->gameMc->gotoAndStop("game");
}

std::shared_ptr<display::DisplayObject> LevelFixture::find(const std::string& path) const {
    return root ? root->gameMc->findByPath(path) : nullptr;
}

std::string LevelFixture::text(const std::string& path) const {
    auto t = std::dynamic_pointer_cast<display::TextField>(find(path));
    // A missing object and one that is not a text field both give this marker, so a failed
    // comparison names the path.
    return t ? t->text() : std::string("<no text at ") + path + ">";
}

bool LevelFixture::tapAt(display::Point p) {
    auto* target = stage.hitTest(p);
    if (!target) return false;
    display::dispatchBubbling(*target, display::EventType::Press, p);
    display::dispatchBubbling(*target, display::EventType::Release, p);
    display::dispatchBubbling(*target, display::EventType::Tap, p);
    return true;
}

void LevelFixture::tap(const std::string& path) {
    auto o = find(path);
    ASSERT_NE(o, nullptr) << path;
    const auto b = o->stageBounds();
    // The hit test decides who gets the touch: a box at x 100 and 40 wide is touched at x 120, and
    // whatever lies on top there takes it.
    tapAt({b.x + b.width / 2, b.y + b.height / 2});
}

void LevelFixture::press(const std::string& path) {
    auto o = find(path);
    ASSERT_NE(o, nullptr) << path;
    const auto b = o->stageBounds();
    const display::Point p{b.x + b.width / 2, b.y + b.height / 2};
    if (auto* target = stage.hitTest(p)) display::dispatchBubbling(*target, display::EventType::Press, p);
}

void LevelFixture::removeLevel() {
    if (!root) return;
    holder->removeChild(root.get());
    // The holder's and the fixture's references both go before the classes do.
    root.reset();
    EXPECT_TRUE(classes.remove("QGame" + std::to_string(level_)));
}

}  // namespace qv::level::test
