// Registers the behaviours of the levels: the level root, the scene clips of level 1 and of
// the stand-in levels, the exit door, the translated texts and the home panel.
#pragma once

namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::level {

void registerLevelBehaviours(packages::BehaviourRegistry& registry);

}  // namespace qv::level
