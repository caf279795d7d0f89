// The level gallery of the real shell on the art's packages: a frame while the strip scrolls
// under a finger against the plain-copy floor of the same textures, the build of its 30
// tiles without the save, and the save against a bare fsync of the same bytes.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/host/game.h"
#include "platform/input/pointer_router.h"
#include "platform/net/http_client.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/record/cbor_codec.h"
#include "platform/render/image_cache.h"
#include "platform/render/software_canvas.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/private_storage.h"
#include "platform/system/display_mode.h"
#include "platform/time/scheduler.h"
#include "shell/game_shell.h"
#include "shell/level_gallery.h"
#include "shell/shell_game.h"
#include "shell/state/state_store.h"

namespace qv::bench {
namespace {

struct SdlVideo {
    SdlVideo() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~SdlVideo() { SDL_Quit(); }
};

std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("qv-bench-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The whole game, headless on the virtual clock, standing on the gallery of a returning
// player (levels 1 to 3 completed, 5 in progress, the story seen), its tiles armed.
class GalleryShell {
public:
    explicit GalleryShell(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
        {
            storage::PrivateStorage storage(dataDir_);
            shell::StateStore store(storage);
            store.loadStateFile();
            store.stateRecord()["LangEnter"] = true;
            store.stateRecord()["story_var"] = true;
            store.stateRecord()["completed"] = record::Map{{"Game1", true}, {"Game2", true}, {"Game3", true}};
            store.stateRecord()["arrcurrentLevel"] = record::Array{std::int32_t(0), std::int32_t(5)};
            store.storeData1();
        }
        services_ = std::make_unique<host::Services>(host::Services{
            scheduler_, stage_, behaviours_, classes_, audio_, display_, http_, config_, QV_BUNDLE_DIR,
            dataDir_.string(), true, {}, {}, &router_});
        game_ = std::make_unique<shell::ShellGame>(*services_);
        game_->start();
        scheduler_.advanceBy(4850);
        shell().gotoAndStop("gameselection1");
        scheduler_.advanceBy(600);
    }
    ~GalleryShell() {
        game_.reset();
        stage_.root().removeChildren();
    }

    bool ok() { return game_->shell() && shell().currentLabel() == "gameselection1" && gallery(); }
    shell::GameShell& shell() { return *game_->shell(); }
    std::shared_ptr<shell::LevelGallery> gallery() {
        return std::dynamic_pointer_cast<shell::LevelGallery>(shell().findByPath("TGame1"));
    }
    display::Stage& stage() { return stage_; }
    time::Scheduler& scheduler() { return scheduler_; }
    input::PointerRouter& router() { return router_; }

private:
    std::filesystem::path dataDir_;
    nlohmann::json config_ = {{"ads", {{"consent", {{"status", "notRequired"}}}}}};
    time::Scheduler scheduler_;
    display::Stage stage_{scheduler_};
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_{behaviours_};
    audio::AudioEngine audio_{[this](const std::string& n) { return classes_.sound(n); }, nullptr};
    system::DisplayMode display_{nullptr};
    net::HttpClient http_{scheduler_};
    input::PointerRouter router_{stage_};
    std::unique_ptr<host::Services> services_;
    std::unique_ptr<shell::ShellGame> game_;
};

// The finger drags the strip to and fro across its whole range, one step a frame.
display::Point fingerAt(int frame) {
    const int step = frame % 80;
    const double x = step < 40 ? 900 - step * 20 : 100 + (step - 40) * 20;
    return {x, 300};
}

void BM_GalleryScrollFrame(benchmark::State& state) {
    SdlVideo video;
    GalleryShell g(freshDir("scroll"));
    if (!g.ok()) return state.SkipWithError("the gallery did not come up");
    render::SoftwareCanvas canvas;
    canvas.render(g.stage());
    auto strip = g.gallery()->gallery_items;
    g.router().press(fingerAt(0));
    int frame = 0;
    double lowest = 0;
    for (auto _ : state) {
        g.router().move(fingerAt(++frame));
        if (const auto due = g.scheduler().nextDue()) g.scheduler().advanceTo(*due);
        benchmark::DoNotOptimize(canvas.render(g.stage()));
        lowest = std::min(lowest, strip->x());
    }
    g.router().release(fingerAt(frame));
    state.counters["strip_travel"] = -lowest;  // the strip did scroll
}
BENCHMARK(BM_GalleryScrollFrame)->Unit(benchmark::kMicrosecond);

// Every visible leaf of the gallery as one plain copy of its texture at its place; the
// strip's leaves move by the strip's offset and are clipped to its window, as in the game.
void BM_GalleryPlainCopyFloor(benchmark::State& state) {
    SdlVideo video;
    GalleryShell g(freshDir("floor"));
    if (!g.ok()) return state.SkipWithError("the gallery did not come up");
    auto strip = g.gallery()->gallery_items;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        render::ImageCache images(renderer);
        render::TextRenderer text;
        struct Copy {
            SDL_Texture* texture;
            SDL_FRect dst;
            bool inStrip;
        };
        std::vector<Copy> copies;
        std::vector<SDL_Texture*> owned;
        std::function<void(const display::DisplayObject&)> collect = [&](const display::DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0) return;
            const bool inStrip = strip->contains(&o);
            if (o.kind() == display::ObjectKind::Clip) {
                for (const auto& c : static_cast<const display::Clip&>(o).children()) collect(*c);
                return;
            }
            // Each texture at its own size on whole pixels: the copy the renderer can do fastest.
            auto add = [&](SDL_Texture* texture, display::Rect local, int w, int h) {
                if (!texture) return;
                const display::Point at = o.localToGlobal({local.x, local.y});
                copies.push_back({texture, {std::round(float(at.x)), std::round(float(at.y)), float(w), float(h)}, inStrip});
            };
            if (o.kind() == display::ObjectKind::Bitmap) {
                const display::Rect local = o.contentBounds();
                if (const auto* t = images.image(static_cast<const display::Bitmap&>(o).image(), int(local.width), int(local.height)))
                    add(t->texture.get(), local, t->width, t->height);
            } else if (o.kind() == display::ObjectKind::Shape) {
                if (const auto* t = images.shape(static_cast<const display::Shape&>(o), {1, 1}))
                    add(t->texture.get(), t->local, t->width, t->height);
            } else {
                const auto& f = static_cast<const display::TextField&>(o);
                if (f.text().empty()) return;
                auto img = text.render(f.text(), f.lang(), f.style(), 1.0);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, img.surface.get());
                owned.push_back(texture);
                add(texture, img.local, img.surface->w, img.surface->h);
            }
        };
        collect(g.stage().root());
        const display::Rect window = strip->parent()->stageBounds();
        const SDL_Rect clip{int(window.x), int(window.y), int(window.width), int(window.height)};
        int frame = 0;
        for (auto _ : state) {
            const float dx = -float((++frame * 20) % 1600);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const Copy& c : copies) {
                SDL_FRect dst = c.dst;
                if (c.inStrip) {
                    dst.x += dx;
                    if (dst.x + dst.w <= float(clip.x) || dst.x >= float(clip.x + clip.w)) continue;
                    SDL_RenderSetClipRect(renderer, &clip);
                }
                SDL_RenderCopyF(renderer, c.texture, nullptr, &dst);
                if (c.inStrip) SDL_RenderSetClipRect(renderer, nullptr);
            }
            SDL_RenderPresent(renderer);
        }
        for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GalleryPlainCopyFloor)->Unit(benchmark::kMicrosecond);

// The rebuild of the gallery: a new tile panel, 30 tiles on their pages, their listeners,
// the delays and the scroller. The private storage is a folder that cannot exist, so the
// build's one save fails at once and is left out of the time.
void BM_GalleryBuildWithoutSave(benchmark::State& state) {
    SdlVideo video;
    const auto dir = freshDir("build");
    GalleryShell g(dir);
    if (!g.ok()) return state.SkipWithError("the gallery did not come up");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir.parent_path());
    { FILE* blocker = std::fopen(dir.c_str(), "w"); if (blocker) std::fclose(blocker); }  // a file where the folder was
    auto gallery = g.gallery();
    for (auto _ : state) {
        gallery->gotoAndStop(shell::LevelGallery::kRebuildPage);
        benchmark::DoNotOptimize(gallery->gallery_items.get());
    }
    std::filesystem::remove(dir);
}
BENCHMARK(BM_GalleryBuildWithoutSave)->Unit(benchmark::kMicrosecond);

// The save the build makes: the whole record written atomically (temporary file, fsync,
// rename, fsync of the folder).
void BM_GallerySave(benchmark::State& state) {
    SdlVideo video;
    const auto dir = freshDir("save");
    GalleryShell g(dir);
    if (!g.ok()) return state.SkipWithError("the gallery did not come up");
    for (auto _ : state) benchmark::DoNotOptimize(g.shell().state().storeData1());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GallerySave)->Unit(benchmark::kMicrosecond);

// The floor of that save: the same bytes written into one file and fsynced, nothing else.
void BM_BareFsyncOfTheSameBytes(benchmark::State& state) {
    SdlVideo video;
    const auto dir = freshDir("fsync");
    std::vector<std::uint8_t> bytes;
    {
        GalleryShell g(dir);
        if (!g.ok()) return state.SkipWithError("the gallery did not come up");
        auto encoded = record::encodeCbor(record::Value(g.shell().stateRecord()));
        if (!encoded) return state.SkipWithError("the record did not encode");
        bytes = std::move(*encoded);
    }
    const std::string file = (dir / "bare").string();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.counters["bytes"] = double(bytes.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareFsyncOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
