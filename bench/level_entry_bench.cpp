// Entering a level through the whole shell on the art's packages, from the gallery's tap
// (`GameLoadfun`) to the hand-over done (the package read and checked, its class-space layer,
// the root built, the bridge filled, `getAccess`, the scene clip on its game screen):
// level 1 from the app's bundle and a stand-in level from the cache. Level 1's loading
// animation is skipped (its load is started at once), as are the page's own delays; leaving
// the level between iterations is not timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/audio/audio_engine.h"
#include "platform/display/stage.h"
#include "platform/host/game.h"
#include "platform/net/http_client.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/system/display_mode.h"
#include "platform/time/scheduler.h"
#include "shell/game_shell.h"
#include "shell/shell_game.h"

namespace qv::bench {
namespace {

struct RunningShell {
    explicit RunningShell(const std::filesystem::path& dataDir) {
        services = std::make_unique<host::Services>(host::Services{
            scheduler, stage, behaviours, classes, audio, display, http, config, QV_BUNDLE_DIR, dataDir.string(), true,
            [](const std::string&) { return true; }, {}});
        game = std::make_unique<shell::ShellGame>(*services);
        game->start();
    }
    ~RunningShell() {
        game.reset();
        stage.root().removeChildren();
    }
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    packages::BehaviourRegistry behaviours;
    packages::ClassSpace classes{behaviours};
    audio::AudioEngine audio{[this](const std::string& n) { return classes.sound(n); }, nullptr};
    system::DisplayMode display{nullptr};
    net::HttpClient http{scheduler};
    nlohmann::json config = {{"ads", {{"consent", {{"status", "notRequired"}}}}}, {"shell", {{"networkProbe", "http://127.0.0.1:1/"}}}};
    std::unique_ptr<host::Services> services;
    std::unique_ptr<shell::ShellGame> game;
};

void enterLevel(benchmark::State& state, int level) {
    const auto data = std::filesystem::temp_directory_path() / ("qv-bench-entry-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (level != 1) {
        std::filesystem::copy_file(std::filesystem::path(QV_SERVER_DIR) / ("QGame" + std::to_string(level) + ".qpk"),
                                   data / ("QGame" + std::to_string(level) + ".qpk"));
    }
    {
        RunningShell run(data);
        shell::GameShell* shell = run.game->shell();
        if (!shell) {
            state.SkipWithError("the shell did not start");
            return;
        }
        run.scheduler.advanceBy(6000);
        shell->gotoAndStop("gameselection1");
        for (auto _ : state) {
            shell->setSsst(level);
            shell->GameLoadfun();
            if (level == 1) shell->gameload();  // the animation's page 54, without waiting for it
            run.scheduler.advanceBy(0);
            while (!shell->MainRefMc() && run.scheduler.nextDue()) run.scheduler.advanceBy(1);
            if (!shell->MainRefMc()) {
                state.SkipWithError("the level was not handed over");
                break;
            }
            state.PauseTiming();
            shell->MainMenu();
            run.scheduler.advanceBy(1);
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(data);
}

void BM_EnterLevel1FromTheBundle(benchmark::State& state) { enterLevel(state, 1); }
void BM_EnterCachedLevel5(benchmark::State& state) { enterLevel(state, 5); }

BENCHMARK(BM_EnterLevel1FromTheBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterCachedLevel5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::bench
