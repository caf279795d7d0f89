// Registers the behaviours of the kit package "CommonUi1" by the names its classes give
// them (assets/behaviours.txt). Every behaviour reaches the shell through `bridge`, the
// game's CommonCode; it must outlive every instance made through the registry. The kit's
// root class and its translated texts are the shell's (registerShellBehaviours).
#pragma once

namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::level {
class CommonCode;
}

namespace qv::level::kit {

void registerKitBehaviours(packages::BehaviourRegistry& registry, CommonCode& bridge);

}  // namespace qv::level::kit
