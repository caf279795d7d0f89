// Level 1 on the level runtime: loading and validating its package "QGame1" and building its
// start and game screens with the kit, as a hand-over does; one frame of its game screen, and
// one while a finger drags an item over the room, each drawn by the software renderer against
// the floor of plain copies of textures of the same sizes, one per visible piece of the
// picture; one frame of its intro; and a hint request with its frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/languages.h"
#include "level/contract/common_code.h"
#include "level/contract/level_contract.h"
#include "level/contract/level_host.h"
#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "level/kit/kit_behaviours.h"
#include "level/level1/game_mc_1.h"
#include "level/level_behaviours.h"
#include "platform/display/stage.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "platform/render/software_canvas.h"
#include "shell/language_text.h"

namespace qv::bench {
namespace {

const std::filesystem::path kBundle(QV_BUNDLE_DIR);

struct Host : level::LevelHost {
    explicit Host(packages::ClassSpace& c) : classes(c) {}
    int ssst() const override { return 1; }
    std::shared_ptr<display::DisplayObject> getClass(const std::string& name) override {
        return classes.instantiate(name);
    }
    void setLanguge(const std::string&, const std::string&) override {}
    void common_langsave() override {}
    void reset_btnFun() override {}
    void ContactFun2() override {}
    void share_btnFun() override {}
    void MainMenu() override {}
    void gameearn_reset() override {}
    void rateusFun() override {}
    void GotoWalkthrough() override {}
    void skippuzzlefun(int, int) override {}
    void btnSoundFun() override {}
    record::Map levelRecord(int) override { return record_; }
    record::Array ZSarrShownHint() override { return paidKeys; }
    packages::ClassSpace& classes;
    record::Array paidKeys;  // hint keys already paid: they show without the hint service
    // A game past the intro, the start prompt and the tutorial.
    record::Map record_{{"saved", "saved"}, {"promo_var", true}, {"open1", true}, {"starttuto", true},
                        {"tutovar", true}, {"timeCount", 83}};
};

// The game's behaviours, the kit loaded, a stage: what is there before a level is entered.
struct World {
    World() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        level::registerLevelBehaviours(behaviours);
        level::kit::registerKitBehaviours(behaviours, bridge);
        shell::registerLanguageTexts(
            behaviours, [] { return std::string("english"); }, [this] { return bridge.languge; });
        behaviours.add("CommonUi1Root", [] { return std::make_shared<display::Clip>(); });
        auto kit = packages::loadPackageFile(kBundle / "CommonUi1.qpk", behaviours);
        if (kit) classes.add(std::move(*kit));
        bridge.isMobilePlatform = true;
        bridge.rootAccess = &host;
        bridge.coins = 50;
        for (const auto& l : content::kLanguages) bridge.LanguageArray.emplace_back(l.label);
    }
    ~World() { SDL_Quit(); }

    // Loads, checks and hands level 1 over; its game screen is built. Empty on failure.
    std::shared_ptr<level::LevelRoot> enterLevel1(std::string& error) {
        auto package = packages::loadPackageFile(kBundle / "QGame1.qpk", behaviours);
        if (!package) return error = package.error(), nullptr;
        if (auto ok = level::checkLevelPackage(*package); !ok) return error = ok.error(), nullptr;
        if (auto added = classes.add(std::move(*package)); !added) return error = added.error(), nullptr;
        auto made = level::createLevelRoot(classes, "QGame1");
        if (!made) return error = made.error(), nullptr;
        auto root = *made;
        stage.root().addChild(root);
        root->objCommon = &bridge;
        root->getAccess(&host, {}, "english", 1);
        root->gameMc->gotoAndStop("start");
        root->gameMc->gotoAndStop("game");
        return root;
    }
    void leave(const std::shared_ptr<level::LevelRoot>& root) {
        root->gameMc->removel();
        stage.root().removeChild(root.get());
        classes.remove("QGame1");
    }

    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    packages::BehaviourRegistry behaviours;
    packages::ClassSpace classes{behaviours};
    level::CommonCode bridge;
    Host host{classes};
};

void BM_EnterLevel1(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        std::string error;
        auto root = world.enterLevel1(error);
        if (!root) {
            state.SkipWithError(error.c_str());
            return;
        }
        world.scheduler.advanceBy(5);  // the game start
        state.PauseTiming();
        world.leave(root);
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterLevel1)->Unit(benchmark::kMillisecond);

void BM_Level1GameFrame(benchmark::State& state) {
    World world;
    std::string error;
    auto root = world.enterLevel1(error);
    if (!root) return state.SkipWithError(error.c_str());
    world.scheduler.advanceBy(5);
    render::SoftwareCanvas canvas;
    canvas.draw(world.stage);  // caches filled, as in a running game
    for (auto _ : state) {
        if (const auto due = world.scheduler.nextDue()) world.scheduler.advanceTo(*due);
        world.stage.markChanged();  // drawn whole every time
        benchmark::DoNotOptimize(canvas.render(world.stage));
    }
}
BENCHMARK(BM_Level1GameFrame)->Unit(benchmark::kMicrosecond);

// One frame of level 1's intro on a fresh game: the story advanced by one frame tick and drawn
// whole, over the game screen it covers.
void BM_Level1IntroFrame(benchmark::State& state) {
    World world;
    world.host.record_ = {};
    std::string error;
    auto root = world.enterLevel1(error);
    if (!root) return state.SkipWithError(error.c_str());
    world.scheduler.advanceBy(5);
    auto intro = std::dynamic_pointer_cast<display::Clip>(root->gameMc->findByPath("start_promo"));
    if (!intro) return state.SkipWithError("no intro");
    render::SoftwareCanvas canvas;
    for (auto _ : state) {
        if (intro->currentFrame() >= intro->totalFrames() - 2) {
            state.PauseTiming();
            intro->setVisible(true);
            intro->gotoAndPlay(2);  // round again, before its end shows the prompt
            state.ResumeTiming();
        }
        world.scheduler.advanceBy(1000 / 24 + 1);
        world.stage.markChanged();
        benchmark::DoNotOptimize(canvas.render(world.stage));
    }
}
BENCHMARK(BM_Level1IntroFrame)->Unit(benchmark::kMicrosecond);

// Every visible piece of the game screen's picture, in drawing order, by its stage bounds.
void collect(const display::DisplayObject& o, std::vector<SDL_FRect>& out) {
    if (!o.visible() || o.alpha() <= 0) return;  // as the renderer, which skips them
    if (const auto* c = dynamic_cast<const display::Clip*>(&o)) {
        for (const auto& child : c->children()) collect(*child, out);
        return;
    }
    const auto b = o.stageBounds();
    const double x0 = std::max(0.0, b.x), y0 = std::max(0.0, b.y);
    const double x1 = std::min(1024.0, b.x + b.width), y1 = std::min(600.0, b.y + b.height);
    if (x1 > x0 && y1 > y0) out.push_back({float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
}

// The floor of a picture: its pieces as plain blended copies, each a texture of its size.
// `moved`, if given, moves piece `index` to where the finger is on every iteration.
void plainCopyFloor(benchmark::State& state, std::vector<SDL_FRect> pieces, int moved = -1) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (const auto& p : pieces) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           std::max(1, int(p.w)), std::max(1, int(p.h)));
        std::vector<std::uint32_t> pixels(std::size_t(std::max(1, int(p.w))) * std::max(1, int(p.h)), 0xC0808080u);
        SDL_UpdateTexture(t, nullptr, pixels.data(), std::max(1, int(p.w)) * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    int step = 0;
    for (auto _ : state) {
        if (moved >= 0 && moved < int(pieces.size())) {
            pieces[std::size_t(moved)].x = float(100 + (step * 7) % 700);
            pieces[std::size_t(moved)].y = float(120 + (step * 3) % 300);
            ++step;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < pieces.size(); ++i) SDL_RenderCopyF(renderer, textures[i], nullptr, &pieces[i]);
        SDL_RenderPresent(renderer);
    }
    state.counters["pieces"] = double(pieces.size());
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_Level1GamePlainCopyFloor(benchmark::State& state) {
    World world;
    std::string error;
    auto root = world.enterLevel1(error);
    if (!root) return state.SkipWithError(error.c_str());
    world.scheduler.advanceBy(5);
    std::vector<SDL_FRect> pieces;
    collect(world.stage.root(), pieces);
    plainCopyFloor(state, std::move(pieces));
}
BENCHMARK(BM_Level1GamePlainCopyFloor)->Unit(benchmark::kMicrosecond);

// Level 1's room with the stick in the inventory, pressed: the finger holds it.
std::shared_ptr<display::Clip> pressStick(World& world, std::shared_ptr<level::LevelRoot>& root, std::string& error) {
    world.host.record_ = {{"saved", "saved"}, {"promo_var", true}, {"tutovar", true}, {"obj_taken3", true},
                          {"invShownHint", record::Array{1}}, {"invFrameHint", record::Array{3}}};
    root = world.enterLevel1(error);
    if (!root) return nullptr;
    world.scheduler.advanceBy(5);
    auto& game = static_cast<level::level1::GameMc_1&>(*root->gameMc);
    auto slot = game.slot(1);
    if (!slot || game.itemIn(1) != 3) return error = "the stick is not in slot 1", nullptr;
    game.downFun(*slot);
    game.followFinger({400, 300});
    return slot;
}

void BM_Level1DragFrame(benchmark::State& state) {
    World world;
    std::string error;
    std::shared_ptr<level::LevelRoot> root;
    if (!pressStick(world, root, error)) return state.SkipWithError(error.c_str());
    auto& game = static_cast<level::level1::GameMc_1&>(*root->gameMc);
    render::SoftwareCanvas canvas;
    canvas.draw(world.stage);
    int step = 0;
    for (auto _ : state) {
        // One move of the finger over the room, one frame tick, one drawing.
        game.followFinger({double(100 + (step * 7) % 700), double(120 + (step * 3) % 300)});
        ++step;
        if (const auto due = world.scheduler.nextDue()) world.scheduler.advanceTo(*due);
        benchmark::DoNotOptimize(canvas.render(world.stage));
    }
}
BENCHMARK(BM_Level1DragFrame)->Unit(benchmark::kMicrosecond);

void BM_Level1DragPlainCopyFloor(benchmark::State& state) {
    World world;
    std::string error;
    std::shared_ptr<level::LevelRoot> root;
    auto slot = pressStick(world, root, error);
    if (!slot) return state.SkipWithError(error.c_str());
    std::vector<SDL_FRect> pieces;
    collect(world.stage.root(), pieces);
    // The dragged item's first piece moves with the finger.
    std::vector<SDL_FRect> dragged;
    collect(*slot, dragged);
    int moved = -1;
    for (std::size_t i = 0; i < pieces.size() && !dragged.empty(); ++i) {
        const auto& p = pieces[i];
        if (p.x == dragged[0].x && p.y == dragged[0].y && p.w == dragged[0].w && p.h == dragged[0].h) moved = int(i);
    }
    plainCopyFloor(state, std::move(pieces), moved);
}
BENCHMARK(BM_Level1DragPlainCopyFloor)->Unit(benchmark::kMicrosecond);

// A hint request in the room with the stick in the inventory, its key paid: the overlays
// cleared, the tables asked, the 49 slots searched for the item under the window's three
// positions and the hand's drag path started; then one frame of the room with that hint.
void BM_Level1HintRequest(benchmark::State& state) {
    World world;
    std::string error;
    std::shared_ptr<level::LevelRoot> root;
    world.host.paidKeys = record::Array{"11"};
    world.host.record_ = {{"saved", "saved"}, {"promo_var", true}, {"open1", true}, {"starttuto", true},
                          {"tutovar", true}, {"obj_taken3", true}, {"invShownHint", record::Array{1}},
                          {"invFrameHint", record::Array{3}}};
    root = world.enterLevel1(error);
    if (!root) return state.SkipWithError(error.c_str());
    world.scheduler.advanceBy(5);
    auto& game = static_cast<level::level1::GameMc_1&>(*root->gameMc);
    for (auto _ : state) {
        game.HintCountFun1();
        benchmark::DoNotOptimize(game.hints.handMoving());
    }
    if (!game.hints.handMoving()) state.SkipWithError("no item hint shown");
}
BENCHMARK(BM_Level1HintRequest)->Unit(benchmark::kMicrosecond);

void BM_Level1HintFrame(benchmark::State& state) {
    World world;
    std::string error;
    world.host.paidKeys = record::Array{"11"};
    world.host.record_ = {{"saved", "saved"}, {"promo_var", true}, {"open1", true}, {"starttuto", true},
                          {"tutovar", true}, {"obj_taken3", true}, {"invShownHint", record::Array{1}},
                          {"invFrameHint", record::Array{3}}};
    auto root = world.enterLevel1(error);
    if (!root) return state.SkipWithError(error.c_str());
    world.scheduler.advanceBy(5);
    static_cast<level::level1::GameMc_1&>(*root->gameMc).HintCountFun1();
    render::SoftwareCanvas canvas;
    canvas.draw(world.stage);
    for (auto _ : state) {
        // The hand moves and the glow pulses: one frame tick, one drawing.
        if (const auto due = world.scheduler.nextDue()) world.scheduler.advanceTo(*due);
        benchmark::DoNotOptimize(canvas.render(world.stage));
    }
}
BENCHMARK(BM_Level1HintFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
