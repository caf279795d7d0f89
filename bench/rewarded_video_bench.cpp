// One step of the desktop's drawn rewarded video: its 100 ms timer moves the countdown, the
// progress bar and the spinning coin, and the stage is drawn again with the software
// renderer at 1024 × 600, as every tick of a playing video costs.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/ads/local_rewarded_video_service.h"
#include "platform/display/stage.h"
#include "platform/render/software_canvas.h"

namespace qv::bench {
namespace {

void BM_RewardedVideoTick(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    {
        time::Scheduler scheduler;
        display::Stage stage(scheduler);
        stage.setFrameRate(0);  // the game is paused under the video
        // A video that never ends, so every iteration is a tick of a playing video.
        ads::LocalRewardedVideoService service(scheduler, stage,
                                               {.loadDelayMs = 0, .videoMs = 1 << 30, .closableAfterMs = 0});
        auto unit = service.createRewardedVideo();
        unit->setAdUnitId("bench");
        unit->load();
        scheduler.runDue();
        unit->show();
        render::SoftwareCanvas canvas;
        canvas.render(stage);  // caches filled
        for (auto _ : state) {
            scheduler.advanceBy(100);
            benchmark::DoNotOptimize(canvas.render(stage));
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_RewardedVideoTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
