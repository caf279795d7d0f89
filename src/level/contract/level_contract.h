// The check that a loaded level package satisfies the level contract, before any hand-over:
// its root class (named after the package, behaviour "LevelRoot") places the scene clip
// `gameMc`, whose class has a level scene behaviour, the labels "empty", "start", "inst",
// "game" and "cong" and the holders the shared flows fill. A package that fails is a load
// failure with a message, never a null dereference later.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/result.h"

namespace qv::display {
class ClassResolver;
}
namespace qv::packages {
struct Package;
class BehaviourRegistry;
}

namespace qv::level {

class LevelRoot;

// The holders of the scene clip's art, as paths of instance names.
const std::vector<std::string_view>& sceneHolders();

// The package's classes against the contract.
Result<std::monostate> checkLevelPackage(const packages::Package& package);
// A new root of the package, built from the class space and checked: its behaviour, its scene
// clip and that clip's behaviour. The root is constructed (its first frame shown).
Result<std::shared_ptr<LevelRoot>> createLevelRoot(display::ClassResolver& classes,
                                                   const std::string& packageName);

}  // namespace qv::level
