// The in-level kit: loading the package "CommonUi1" and building the kit's part of a level's
// game screen (heads-up display, inventory bar, settings panel, pause overlay, brand button)
// and of its start screen (language chooser, continue-or-new popup), with the kit's own
// behaviours, as a level does through the shell's class lookup.
#include <benchmark/benchmark.h>

#include <filesystem>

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

void BM_KitOfTheGameScreen(benchmark::State& state) {
    level::CommonCode bridge;
    bridge.isMobilePlatform = true;
    packages::BehaviourRegistry behaviours;
    registerKit(behaviours, bridge);
    packages::ClassSpace classes(behaviours);
    auto package = packages::loadPackageFile(kKit, behaviours);
    if (!package || !classes.add(std::move(*package))) {
        state.SkipWithError("the kit package did not load");
        return;
    }
    const char* screen[] = {"fGamePlayUI", "HScrollbar_1", "Settings_panel", "PauseUI", "BtnZel", "start_txt"};
    for (auto _ : state) {
        for (const char* cls : screen) benchmark::DoNotOptimize(classes.instantiateClip(cls));
    }
}
BENCHMARK(BM_KitOfTheGameScreen)->Unit(benchmark::kMicrosecond);

void BM_KitOfTheStartScreen(benchmark::State& state) {
    level::CommonCode bridge;
    packages::BehaviourRegistry behaviours;
    registerKit(behaviours, bridge);
    packages::ClassSpace classes(behaviours);
    auto package = packages::loadPackageFile(kKit, behaviours);
    if (!package || !classes.add(std::move(*package))) {
        state.SkipWithError("the kit package did not load");
        return;
    }
    const char* screen[] = {"mcLanguagePanel", "Sharepop", "BtnLoad", "playbtn", "BtnZel", "BtnHome"};
    for (auto _ : state) {
        for (const char* cls : screen) benchmark::DoNotOptimize(classes.instantiateClip(cls));
    }
}
BENCHMARK(BM_KitOfTheStartScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
