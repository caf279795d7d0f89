// The behaviours the app has: C++ clip classes by name. A package may only name behaviours
// registered here; instancing a class with a behaviour builds the clip with its factory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv::display {
class Clip;
}

namespace qv::packages {

using BehaviourFactory = std::function<std::shared_ptr<display::Clip>()>;

class BehaviourRegistry {
public:
    // Registering a name again replaces its factory.
    void add(const std::string& name, BehaviourFactory factory);
    bool has(const std::string& name) const { return factories_.contains(name); }
    // Null when the name is not registered.
    const BehaviourFactory* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, BehaviourFactory, std::less<>> factories_;
};

}  // namespace qv::packages
