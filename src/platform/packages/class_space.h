// The classes and sounds of every loaded package, by name. Names are unique across
// packages: a package that clashes with one already added is refused whole. instantiate()
// builds a new instance at every call: the behaviour's clip when the class names one, a
// plain clip otherwise, bound to its symbol and constructed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/clip.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/package.h"
#include "platform/result.h"

namespace qv::packages {

class ClassSpace : public display::ClassResolver {
public:
    // `behaviours` must outlive the class space. Messages go to `debugSink` (and to every
    // instance made), or to standard error without one.
    explicit ClassSpace(const BehaviourRegistry& behaviours, display::DebugSink* debugSink = nullptr);

    // Adds every class and sound of the package, or nothing: a name already taken, an import
    // that is not in the space, or an instance growing past the object limit with its
    // imports counted refuses the whole package.
    Result<std::monostate> add(Package package, const Limits& limits = {});
    // Drops a package's classes and sounds; instances already made keep their symbols.
    // Refused (false) while another package imports one of its classes.
    bool remove(const std::string& packageName);
    bool hasPackage(const std::string& packageName) const { return packages_.contains(packageName); }

    bool hasClass(const std::string& className) const { return classes_.contains(className); }
    std::shared_ptr<const display::Symbol> symbol(const std::string& className) const;
    // A new instance, bound to its class and not yet constructed, or nullptr (and a message
    // on the debug sink) for an unknown name. instantiate() and instantiateClip() also
    // construct it.
    std::shared_ptr<display::DisplayObject> create(const std::string& className) override;
    display::ClipPtr instantiateClip(const std::string& className);
    std::shared_ptr<const SoundAsset> sound(const std::string& className) const;

    void setDebugSink(display::DebugSink* sink) { debugSink_ = sink; }

private:
    struct ClassEntry {
        std::shared_ptr<const display::Symbol> symbol;
        std::string package;
        std::uint64_t objects = 1;  // one instance's display objects, nested classes included
    };
    struct PackageEntry {
        std::vector<std::string> classes;
        std::vector<std::string> sounds;
        std::set<std::string> imports;
    };

    display::ClipPtr createClip(const std::string& className);
    void report(const std::string& message) const;

    const BehaviourRegistry& behaviours_;
    display::DebugSink* debugSink_ = nullptr;
    std::map<std::string, ClassEntry> classes_;
    std::map<std::string, std::shared_ptr<const SoundAsset>> sounds_;
    std::map<std::string, PackageEntry> packages_;
};

}  // namespace qv::packages
