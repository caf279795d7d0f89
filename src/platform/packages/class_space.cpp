// The class space; see class_space.h.
#include "platform/packages/class_space.h"

#include <iostream>

#include "platform/packages/class_graph.h"

namespace qv::packages {

ClassSpace::ClassSpace(const BehaviourRegistry& behaviours, display::DebugSink* debugSink)
    : behaviours_(behaviours), debugSink_(debugSink) {}

// Every check comes before the first write to the maps, which is what makes a refusal leave the
// space untouched. Each class a placement names must be in the package or already in the space:
// the count looks up the others with at(), which throws for an unknown name.
Result<std::monostate> ClassSpace::add(Package package, const Limits& limits) {
    using R = Result<std::monostate>;
    const std::string& name = package.name;
    if (packages_.contains(name)) return R::fail("package '" + name + "' is already loaded");
    // Classes and sounds share one set of names across packages, so a new class may not reuse the
    // name of a loaded sound, nor the reverse.
    auto taken = [&](const std::string& n) { return classes_.contains(n) || sounds_.contains(n); };
    for (const auto& [className, unused] : package.classes) {
        if (taken(className)) return R::fail("package '" + name + "': the class name '" + className + "' is already taken");
    }
    for (const auto& [soundName, unused] : package.sounds) {
        if (taken(soundName)) return R::fail("package '" + name + "': the sound name '" + soundName + "' is already taken");
    }
    // Only classes can be imported; the name of a loaded sound does not satisfy an import. This
    // also fixes the load order: a package goes in after the ones it imports from.
    for (const std::string& imported : package.imports) {
        if (!classes_.contains(imported)) {
            return R::fail("package '" + name + "' imports the class '" + imported + "', which is not loaded");
        }
    }
    // Imports are already in the space, so no cycle can pass through them.
    auto counts = countObjects(
        package.classes, [&](const std::string& n) { return classes_.at(n).objects; }, limits.maxObjectsPerInstance);
    if (!counts) return R::fail("package '" + name + "': " + counts.error());

    // Nothing below refuses the package any more, so its symbols and sounds can be moved out. The
    // entry records the names it brings, which remove() needs to find them again.
    PackageEntry entry;
    entry.imports = package.imports;
    for (auto& [className, symbol] : package.classes) {
        // The stored count already includes nested and imported classes, so a later package can
        // add it without walking this one. A class placing an imported class of 5 objects twice is
        // stored as 1 + 5 + 5 = 11.
        classes_[className] = ClassEntry{std::move(symbol), name, counts->at(className)};
        entry.classes.push_back(className);
    }
    for (auto& [soundName, sound] : package.sounds) {
        sounds_[soundName] = std::move(sound);
        entry.sounds.push_back(soundName);
    }
    packages_[name] = std::move(entry);
    return R::ok({});
}

bool ClassSpace::remove(const std::string& packageName) {
    const auto it = packages_.find(packageName);
    if (it == packages_.end()) return false;
    // Goes by the declared imports, whether or not a placement uses them. Refusing here keeps
    // every import of a loaded package present in `classes_`, and the at() below relies on that.
    for (const auto& [other, entry] : packages_) {
        if (other == packageName) continue;
        for (const std::string& imported : entry.imports) {
            if (classes_.at(imported).package == packageName) return false;
        }
    }
    // The name lists live in the package's entry, so the entry itself is erased last.
    for (const std::string& c : it->second.classes) classes_.erase(c);
    for (const std::string& s : it->second.sounds) sounds_.erase(s);
    packages_.erase(it);
    return true;
}

// An unknown name gives null without a message, unlike createClip(), so this can be used to ask.
std::shared_ptr<const display::Symbol> ClassSpace::symbol(const std::string& className) const {
    const auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : it->second.symbol;
}

// Leaves construct() to the caller, whereas instantiateClip() calls it before returning.
std::shared_ptr<display::DisplayObject> ClassSpace::create(const std::string& className) {
    return createClip(className);
}

display::ClipPtr ClassSpace::instantiateClip(const std::string& className) {
    display::ClipPtr clip = createClip(className);
    // Construction comes after createClip() has set the sink and bound the symbol; a failed
    // creation has been reported there and passes through as null.
    if (clip) clip->construct();
    return clip;
}

display::ClipPtr ClassSpace::createClip(const std::string& className) {
    const auto it = classes_.find(className);
    if (it == classes_.end()) {
        report("unknown class '" + className + "'");
        return nullptr;
    }
    const std::shared_ptr<const display::Symbol>& symbol = it->second.symbol;
    display::ClipPtr clip;
    if (symbol->behaviour.empty()) {
        clip = std::make_shared<display::Clip>();
    } else {
        // The registry is asked at every instancing, so a factory replaced later applies to new
        // instances. add() does not check behaviours, so an unregistered one shows up here.
        const BehaviourFactory* factory = behaviours_.find(symbol->behaviour);
        if (!factory) {
            report("class '" + className + "': the behaviour '" + symbol->behaviour + "' is not registered");
            return nullptr;
        }
        clip = (*factory)();
        if (!clip) {
            report("class '" + className + "': the behaviour '" + symbol->behaviour + "' made no clip");
            return nullptr;
        }
    }
    // The clip gets the sink set at this moment; setDebugSink() changes only the space's own
    // pointer and does not touch clips made earlier.
    clip->setDebugSink(debugSink_);
    // Passes the space itself along with the shared symbol, which is how the clip gets the
    // resolver for its class names.
    clip->bindSymbol(symbol, this);
    return clip;
}

// Like symbol(), answers null for an unknown name and reports nothing.
std::shared_ptr<const SoundAsset> ClassSpace::sound(const std::string& className) const {
    const auto it = sounds_.find(className);
    return it == sounds_.end() ? nullptr : it->second;
}

void ClassSpace::report(const std::string& message) const {
    if (debugSink_) {
        debugSink_->report(message);
    } else {
        std::cerr << "class space: " << message << '\n';
    }
}

}  // namespace qv::packages
