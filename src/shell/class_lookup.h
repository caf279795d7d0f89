// Class lookup by name (getClass): a new instance at every call, from the class space of the
// loaded packages first, else from the classes the program itself defines in code, else none
// and a line on the debug channel. Nothing is cached: screens build their panels anew.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace qv::packages {
class ClassSpace;
}

namespace qv::shell {

// Classes the program defines in code, by name. Empty until an area adds one.
class ProgramClasses {
public:
    using Factory = std::function<std::shared_ptr<display::DisplayObject>()>;

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool has(const std::string& name) const { return factories_.contains(name); }
    // A new instance, or null for a name the program does not define.
    std::shared_ptr<display::DisplayObject> create(const std::string& name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

class ClassLookup {
public:
    using Report = std::function<void(const std::string& message)>;

    ClassLookup(packages::ClassSpace& classes, const ProgramClasses& program, Report report)
        : classes_(classes), program_(program), report_(std::move(report)) {}

    std::shared_ptr<display::DisplayObject> getClass(const std::string& name);

private:
    packages::ClassSpace& classes_;
    const ProgramClasses& program_;
    Report report_;
};

}  // namespace qv::shell
