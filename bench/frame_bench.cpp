// One frame of the game's runtime against the floor of plain SDL copies, and the idle frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

#include "bench_scene.h"
#include "platform/render/image_cache.h"
#include "platform/render/software_canvas.h"
#include "platform/render/text_renderer.h"

namespace qv::bench {
namespace {

struct SdlVideo {
    SdlVideo() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~SdlVideo() { SDL_Quit(); }
};

void advanceOneFrame(time::Scheduler& scheduler) {
    if (const auto due = scheduler.nextDue()) scheduler.advanceTo(*due);
}

// Update (one frame tick: three clips advance, their children take their keyframes) and
// render with the software renderer at 1024 × 600.
void BM_FullFrame(benchmark::State& state) {
    SdlVideo video;
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    const BenchScene scene = buildScene(stage);
    render::SoftwareCanvas canvas;
    canvas.render(stage);  // caches filled, as in a running game
    for (auto _ : state) {
        advanceOneFrame(scheduler);
        benchmark::DoNotOptimize(canvas.render(stage));
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

// The same picture as plain SDL copies of the same textures on the same kind of renderer:
// what the runtime's frame would cost with no tree, no transforms and no caches to consult.
void BM_PlainCopyFloor(benchmark::State& state) {
    SdlVideo video;
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    const BenchScene scene = buildScene(stage);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        render::ImageCache images(renderer);
        render::TextRenderer text;
        struct Copy {
            SDL_Texture* texture;
            SDL_FRect dst;
        };
        std::vector<Copy> copies;
        for (const auto& b : scene.bitmaps) {
            const auto* t = images.image(b->image(), int(b->width()), int(b->height()));
            const auto at = b->localToGlobal({0, 0});
            copies.push_back({t->texture.get(), {float(at.x), float(at.y), float(t->width), float(t->height)}});
        }
        std::vector<SDL_Texture*> owned;
        for (const auto& f : scene.texts) {
            auto img = text.render(f->text(), f->lang(), f->style(), 1.0);
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, img.surface.get());
            owned.push_back(t);
            const auto at = f->localToGlobal({img.local.x, img.local.y});
            copies.push_back({t, {float(at.x), float(at.y), float(img.surface->w), float(img.surface->h)}});
        }
        const std::size_t moving = copies.size() - BenchScene::kTexts - BenchScene::kPlaying;
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (std::size_t i = 0; i < copies.size(); ++i) {
                SDL_FRect dst = copies[i].dst;
                if (i >= moving && i < moving + BenchScene::kPlaying) {
                    dst.x += float(frame % 24) * 8;
                    SDL_RenderCopyExF(renderer, copies[i].texture, nullptr, &dst, (frame % 24) * 3.75, nullptr,
                                      SDL_FLIP_NONE);
                } else {
                    SDL_RenderCopyF(renderer, copies[i].texture, nullptr, &dst);
                }
            }
            SDL_RenderPresent(renderer);
        }
        for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainCopyFloor)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: the tick and the renderer's check, no drawing.
void BM_IdleFrame(benchmark::State& state) {
    SdlVideo video;
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    const BenchScene scene = buildScene(stage, false);
    render::SoftwareCanvas canvas;
    canvas.render(stage);
    for (auto _ : state) {
        advanceOneFrame(scheduler);
        benchmark::DoNotOptimize(canvas.render(stage));
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
