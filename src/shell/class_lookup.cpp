// Class lookup by name; see class_lookup.h.
#include "shell/class_lookup.h"

#include "platform/packages/class_space.h"

namespace qv::shell {

std::shared_ptr<display::DisplayObject> ProgramClasses::create(const std::string& name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() || !it->second ? nullptr : it->second();
}

std::shared_ptr<display::DisplayObject> ClassLookup::getClass(const std::string& name) {
    if (classes_.hasClass(name)) {
        if (auto instance = classes_.instantiate(name)) return instance;
        // The class space has said why (e.g. a behaviour that made no clip).
        return nullptr;
    }
    if (auto instance = program_.create(name)) return instance;
    if (report_) report_("getClass: no loaded package and no class of the program defines \"" + name + "\"");
    return nullptr;
}

}  // namespace qv::shell
