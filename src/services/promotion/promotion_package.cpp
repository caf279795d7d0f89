// Loading the promotion package; see promotion_package.h.
#include "services/promotion/promotion_package.h"

#include <string>

#include "platform/packages/behaviour_registry.h"
#include "services/promotion/promotion_feed.h"

namespace qv::promotion {
namespace {

// Accepts a package only if the general loader takes it and its contents keep to the promotion's
// own names. After loading, the imports, class names, sound names and the icon class are checked
// in that order, and the first failure becomes the error. Both name loops share ownName, which
// wants the exact icon class or the prefix with at least one character after its dot.
bool ownName(const std::string& name) {
    const std::string prefix = std::string(kPromotionPackageName) + ".";
    return name == kIconClass || (name.size() > prefix.size() && name.starts_with(prefix));
}

}  // namespace

Result<packages::Package> loadPromotionPackage(std::span<const std::uint8_t> bytes) {
    // No behaviour is registered here, so a package naming one is refused by the loader.
    const packages::BehaviourRegistry noBehaviours;
    auto package = packages::loadPackage(bytes, noBehaviours, packages::Limits{}, kPromotionPackageName);
    if (!package) return package;
    if (!package->imports.empty()) {
        return Result<packages::Package>::fail("the promotion package imports " + *package->imports.begin());
    }
    for (const auto& [name, symbol] : package->classes) {
        if (!ownName(name)) return Result<packages::Package>::fail("the promotion package names the class " + name);
    }
    for (const auto& [name, sound] : package->sounds) {
        if (!ownName(name)) return Result<packages::Package>::fail("the promotion package names the sound " + name);
    }
    // The name check alone would pass a package with no classes, or with prefixed ones only, and
    // the news panel would then have no icon to show.
    if (!package->classes.contains(std::string(kIconClass))) {
        return Result<packages::Package>::fail("the promotion package has no class newgame1");
    }
    return package;
}

}  // namespace qv::promotion
