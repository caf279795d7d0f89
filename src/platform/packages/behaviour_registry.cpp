// Behaviour names to clip factories; see behaviour_registry.h.
#include "platform/packages/behaviour_registry.h"

namespace qv::packages {

// Lookup is by exact name, and operator[] lets a later registration take the place of an earlier
// one.
void BehaviourRegistry::add(const std::string& name, BehaviourFactory factory) {
    factories_[name] = std::move(factory);
}

// The pointer aims into a map node, so adding other names leaves it valid; adding the same name
// again changes the factory behind it.
const BehaviourFactory* BehaviourRegistry::find(const std::string& name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> BehaviourRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, unused] : factories_) out.push_back(name);
    return out;
}

}  // namespace qv::packages
