// The in-level kit: loading the package "CommonUi1" and building the kit's part of a level's
// game screen (heads-up display, inventory bar, settings panel, pause overlay, brand button)
// and of its start screen (language chooser, continue-or-new popup), with the kit's own
// behaviours, as a level does through the shell's class lookup.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/contract/common_code.h"
#include "level/kit/kit_behaviours.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "shell/language_text.h"

namespace qv::bench {
namespace {

const std::filesystem::path kKit = std::filesystem::path(QV_BUNDLE_DIR) / "CommonUi1.qpk";

void registerKit(packages::BehaviourRegistry& behaviours, level::CommonCode& bridge) {
    shell::registerLanguageTexts(
        behaviours, [] { return std::string("english"); }, [&bridge] { return bridge.languge; });
    behaviours.add("CommonUi1Root", [] { return std::make_shared<display::Clip>(); });
    level::kit::registerKitBehaviours(behaviours, bridge);
}

void BM_LoadKitPackage(benchmark::State& state) {
    level::CommonCode bridge;
    packages::BehaviourRegistry behaviours;
    registerKit(behaviours, bridge);
    for (auto _ : state) {
        auto package = packages::loadPackageFile(kKit, behaviours);
        if (!package) {
            state.SkipWithError(package.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(package);
    }
}
BENCHMARK(BM_LoadKitPackage)->Unit(benchmark::kMillisecond);

// Creates the named classes as one screen does, again and again.
void buildScreen(benchmark::State& state, std::vector<std::string> screen, bool inALevel) {
    level::CommonCode bridge;
    bridge.isMobilePlatform = inALevel;
    packages::BehaviourRegistry behaviours;
    registerKit(behaviours, bridge);
    packages::ClassSpace classes(behaviours);
    auto package = packages::loadPackageFile(kKit, behaviours);
    if (!package || !classes.add(std::move(*package))) {
        state.SkipWithError("the kit package did not load");
        return;
    }
    for (auto _ : state) {
        for (const auto& cls : screen) benchmark::DoNotOptimize(classes.instantiateClip(cls));
    }
}

void BM_KitOfTheGameScreen(benchmark::State& state) {
    buildScreen(state, {"fGamePlayUI", "HScrollbar_1", "Settings_panel", "PauseUI", "BtnZel", "start_txt"}, true);
}
BENCHMARK(BM_KitOfTheGameScreen)->Unit(benchmark::kMicrosecond);

void BM_KitOfTheStartScreen(benchmark::State& state) {
    buildScreen(state, {"mcLanguagePanel", "Sharepop", "BtnLoad", "playbtn", "BtnZel", "BtnHome"}, false);
}
BENCHMARK(BM_KitOfTheStartScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
