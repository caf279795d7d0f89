// The level contract's check; see level_contract.h.
#include "level/contract/level_contract.h"

#include <algorithm>

#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "platform/display/clip.h"
#include "platform/packages/package.h"

namespace qv::level {
namespace {

// Checks a level package in two stages. checkLevelPackage reads only the class descriptions, going
// from the root class to its scene class and then through that class's labels and holder paths,
// and stops at the first failure with a message. createLevelRoot then builds a real root and tests
// what descriptions cannot show, such as the actual types of the clips. It does not call the first
// check itself, so a caller wanting both runs them in turn.
const display::Placement* findPlacement(const display::Symbol& symbol, std::string_view name) {
    for (const auto& p : symbol.placements) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Follows a path of instance names through the package's own classes. A step into a class of
// another package cannot be looked at here; the instance check covers it.
std::string missingStep(const packages::Package& package, const display::Symbol& scene, std::string_view path) {
    const display::Symbol* symbol = &scene;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto dot = rest.find('.');
        const auto name = rest.substr(0, dot);
        // For "mcHintContainer.mcHint" the first pass takes "mcHintContainer" and leaves "mcHint";
        // the second finds no dot, takes "mcHint" and leaves nothing, which ends the walk.
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        const auto* placement = findPlacement(*symbol, name);
        if (!placement) return std::string(name);
        // The last name only has to be placed; what kind of content it has is not examined.
        if (rest.empty()) break;
        const auto* ref = std::get_if<display::ClassRef>(&placement->content);
        // Content that is not a class reference has no named children to follow, so the next name
        // on the path is reported as the missing one.
        if (!ref) return std::string(rest.substr(0, rest.find('.')));
        const auto it = package.classes.find(ref->className);
        if (it == package.classes.end()) break;
        // A borrowed pointer: the package owns the symbol and outlives the walk.
        symbol = it->second.get();
    }
    return {};
}

}  // namespace

const std::vector<std::string_view>& sceneHolders() {
    // Built once, on the first call. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::string_view> holders = {
        "loadbt",  "ZelUI",    "playbt",  "mcGamePlayUiContainer", "zoomUI",
        "scrollMc", "puzzC_UI", "congUI", "congUI2",               "mcHintContainer.mcHint",
        "mcContent.mcContainer.inventoryUI"};
    return holders;
}

Result<std::monostate> checkLevelPackage(const packages::Package& package) {
    using R = Result<std::monostate>;
    const auto rootIt = package.classes.find(package.name);
    if (rootIt == package.classes.end()) return R::fail("level package " + package.name + " has no root class " + package.name);
    const auto& root = *rootIt->second;
    if (root.behaviour != LevelRoot::kBehaviour)
        return R::fail("the root class " + package.name + " of a level must have the behaviour LevelRoot");
    const auto* scenePlacement = findPlacement(root, LevelRoot::kSceneName);
    const auto* sceneRef = scenePlacement ? std::get_if<display::ClassRef>(&scenePlacement->content) : nullptr;
    // Frame 1 is required because LevelRoot looks up gameMc while it is being constructed; a clip
    // placed later would leave that pointer null. A missing placement also leaves sceneRef null,
    // so firstFrame is read only when the placement exists.
    if (!sceneRef || scenePlacement->firstFrame != 1)
        return R::fail("the root class " + package.name + " places no scene clip gameMc on its first frame");
    const auto sceneIt = package.classes.find(sceneRef->className);
    if (sceneIt == package.classes.end())
        return R::fail("the scene clip class " + sceneRef->className + " is not in level package " + package.name);
    const auto& scene = *sceneIt->second;
    // Only an empty behaviour is refused here. Whether it really produces a LevelSceneClip shows
    // in createLevelRoot, where any other type leaves gameMc null.
    if (scene.behaviour.empty())
        return R::fail("the scene clip class " + scene.className + " has no behaviour");
    for (const auto label : kSceneLabels) {
        const bool has = std::any_of(scene.labels.begin(), scene.labels.end(),
                                     [&](const display::FrameLabel& l) { return l.name == label; });
        if (!has) return R::fail("the scene clip class " + scene.className + " lacks the label \"" + std::string(label) + "\"");
    }
    for (const auto holder : sceneHolders()) {
        const auto missing = missingStep(package, scene, holder);
        // An empty result means the path holds, or leads into another package's class.
        if (!missing.empty())
            return R::fail("the scene clip class " + scene.className + " lacks the holder " + std::string(holder) +
                           " (no " + missing + ")");
    }
    return R::ok({});
}

Result<std::shared_ptr<LevelRoot>> createLevelRoot(display::ClassResolver& classes, const std::string& packageName) {
    using R = Result<std::shared_ptr<LevelRoot>>;
    auto object = classes.instantiate(packageName);
    // The cast gives null both for an object of another type and for no object at all, so both
    // cases end in the same message.
    auto root = std::dynamic_pointer_cast<LevelRoot>(object);
    if (!root) return R::fail("the root of level package " + packageName + " is not a level root");
    if (!root->gameMc) return R::fail("the root of level package " + packageName + " has no level scene clip gameMc");
    // The scene clip must name this very root, since the level's state and record are kept there.
    if (root->gameMc->levelRoot() != root.get())
        return R::fail("the scene clip of level package " + packageName + " is not inside its root");
    return R::ok(std::move(root));
}

}  // namespace qv::level
