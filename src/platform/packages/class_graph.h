// Checks over the classes of a package as a whole: every class a placement names exists
// (in the package or among its imports), no class places itself directly or through others,
// every behaviour is one the app has, and no instance would create more display objects than
// the limit (a few small classes nesting each other many times over describe an exponential
// tree).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/display/symbol.h"
#include "platform/packages/limits.h"
#include "platform/result.h"

namespace qv::packages {

class BehaviourRegistry;

using SymbolMap = std::map<std::string, std::shared_ptr<const display::Symbol>>;

// The first fault, or nothing. `imports` are classes of other packages the package may place.
std::optional<std::string> checkClassGraph(const SymbolMap& classes, const std::set<std::string>& imports,
                                           const BehaviourRegistry& behaviours);

// Display objects one instance of each class creates over its whole timeline, itself
// included. `external` gives the count of a class outside `classes`. The graph must be free
// of cycles (checkClassGraph). Fails naming the first class over `limit`.
Result<std::map<std::string, std::uint64_t>> countObjects(
    const SymbolMap& classes, const std::function<std::uint64_t(const std::string&)>& external, std::uint64_t limit);

}  // namespace qv::packages
