// Loading the UI packages; see ui_packages.h.
#include "shell/ui_packages.h"

#include <cstdio>
#include <filesystem>

#include "level/contract/common_ui_root.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"

namespace qv::shell {

// Reads packages into the shared class space synchronously, but hands each outcome to a zero-delay
// call. start() asks for the kit and the first panel package; from then on each panel completion
// either loads the next one or closes the chain and calls startfun. A failed load takes the
// reporting path instead, so its completion does not run.
UiPackages::UiPackages(packages::ClassSpace& classes, const packages::BehaviourRegistry& behaviours,
                       std::string bundleDir, DelayedCalls& calls, Hooks hooks)
    : classes_(classes), behaviours_(behaviours), bundleDir_(std::move(bundleDir)), calls_(calls),
      hooks_(std::move(hooks)) {}

UiPackages::~UiPackages() = default;

void UiPackages::start() {
    load(kKitPackage, [this] { sndgraphicsLoaded(); });
    // loadSwf() increments before it indexes, so -1 makes the first call load entry 0.
    SwfNum_ = -1;
    arrSwfUrl_.assign(kPanelPackages.begin(), kPanelPackages.end());
    listening_ = true;
    loadSwf();
}

void UiPackages::loadSwf() {
    ++SwfNum_;
    if (SwfNum_ < 0 || SwfNum_ >= static_cast<int>(arrSwfUrl_.size())) return;
    load(arrSwfUrl_[static_cast<std::size_t>(SwfNum_)], [this] {
        if (listening_) graphicsLoaded();
    });
}

void UiPackages::graphicsLoaded() {
    // With 14 packages, indices 0 to 12 go on to the next one; at 13 the test 13 < 13 fails and
    // the chain ends.
    if (SwfNum_ < static_cast<int>(arrSwfUrl_.size()) - 1) {
        loadSwf();
        return;
    }
    listening_ = false;
    panelsLoaded_ = true;
    if (hooks_.startfun) hooks_.startfun();
}

void UiPackages::sndgraphicsLoaded() {
    kitLoaded_ = true;
    // The cast gives null for a root with another behaviour. The member shares ownership of the
    // root, because commonObj_ is a bare pointer read from it.
    kitRoot_ = std::dynamic_pointer_cast<level::CommonUiRoot>(classes_.instantiateClip(kKitRootClass));
    commonObj_ = kitRoot_ ? kitRoot_->commonObj : nullptr;
    if (!commonObj_) {
        if (hooks_.report) {
            hooks_.report(std::string("The kit ") + kKitPackage + " has no root class " + kKitRootClass +
                          " with the behaviour " + level::CommonUiRoot::kBehaviour + ": levels cannot be played.");
        }
        return;
    }
    if (hooks_.bridgeReady) hooks_.bridgeReady(commonObj_);
}

Result<std::monostate> UiPackages::loadNow(const std::string& name) {
    if (classes_.hasPackage(name)) return Result<std::monostate>::ok({});  // once per launch
    const auto file = std::filesystem::path(bundleDir_) / (name + std::string(packages::kPackageExtension));
    auto package = packages::loadPackageFile(file, behaviours_);
    if (!package) return Result<std::monostate>::fail(package.error());
    return classes_.add(std::move(*package));
}

void UiPackages::load(const std::string& name, std::function<void()> completed) {
    auto loaded = loadNow(name);
    if (loaded) {
        calls_.after(0, std::move(completed));
        return;
    }
    // Built now and captured by copy, since the scheduled call runs after `loaded` has gone out of
    // scope.
    const std::string message = "The game's package " + name + " could not be loaded (" + loaded.error() +
                                "). The installation is damaged: please reinstall the game.";
    calls_.after(0, [this, message] {
        std::fprintf(stderr, "quorvane: %s\n", message.c_str());
        if (hooks_.report) hooks_.report(message);
    });
}

}  // namespace qv::shell
