// The UI packages, loaded once at the preloader into the shell's class space: the kit
// "CommonUi1" (which also brings the bridge) alongside the chain of the 14 panel packages,
// one after another in a fixed order. Each load reads <bundleDir>/<Name>.qpk with the package
// loader and completes as a scheduler event of its own, after the call that started it.
// When the last panel package is in, the shell's startfun runs; it does not wait for the kit.
//
// A package that cannot be loaded is damage to the installed game, not something a retry
// mends: the message says which package and why, on the debug text and standard error, and
// the chain stops there, so start-up stays on the preloader screen. A kit that cannot be
// loaded leaves the bridge unset; the route out of the preloader goes on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/result.h"
#include "shell/delayed_calls.h"

namespace qv::packages {
class ClassSpace;
class BehaviourRegistry;
}
namespace qv::level {
class CommonCode;
class CommonUiRoot;
}

namespace qv::shell {

inline constexpr const char* kKitPackage = "CommonUi1";
inline constexpr const char* kKitRootClass = "CommonUi1_root";
inline constexpr std::array<const char*, 14> kPanelPackages = {
    "BG_panel",      "TITLE_panel",    "STORY_panel",     "EARNCOIN_panel", "LEVELS_panel",
    "TUTORIAL_panel", "ENTEREXIT_panel", "languge_panel",  "SKIP_panel",     "WALK_panel",
    "VIDEOHINT_panel", "HINT_panel",    "MOREGAME_panel",  "MOREGAME_ICON_panel"};

class UiPackages {
public:
    struct Hooks {
        std::function<void()> startfun;                      // the last panel package is in
        std::function<void(level::CommonCode*)> bridgeReady;  // the kit is in and gave the bridge
        std::function<void(const std::string&)> report;      // a package could not be loaded
    };

    UiPackages(packages::ClassSpace& classes, const packages::BehaviourRegistry& behaviours, std::string bundleDir,
               DelayedCalls& calls, Hooks hooks);
    ~UiPackages();

    // Starts the kit's load and, without waiting for it, the panel chain.
    void start();
    // Loads the next panel package of arrSwfUrl.
    void loadSwf();
    // A panel package is in: the next one, or startfun after the last.
    void graphicsLoaded();
    // The kit is in: the bridge from the kit's root.
    void sndgraphicsLoaded();

    const std::vector<std::string>& arrSwfUrl() const { return arrSwfUrl_; }
    int SwfNum() const { return SwfNum_; }
    level::CommonCode* commonObj() const { return commonObj_; }
    bool kitLoaded() const { return kitLoaded_; }
    bool panelsLoaded() const { return panelsLoaded_; }

private:
    // Loads now; the completion (or the failure) runs as the next scheduler event.
    void load(const std::string& name, std::function<void()> completed);
    Result<std::monostate> loadNow(const std::string& name);

    packages::ClassSpace& classes_;
    const packages::BehaviourRegistry& behaviours_;
    std::string bundleDir_;
    DelayedCalls& calls_;
    Hooks hooks_;
    std::vector<std::string> arrSwfUrl_;
    int SwfNum_ = -1;
    bool listening_ = false;
    bool kitLoaded_ = false;
    bool panelsLoaded_ = false;
    level::CommonCode* commonObj_ = nullptr;
    std::shared_ptr<level::CommonUiRoot> kitRoot_;
};

}  // namespace qv::shell
