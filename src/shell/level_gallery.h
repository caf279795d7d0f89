// The level gallery TGame1 (behaviour "LevelGallery" of the gallery clip on the shell's frame
// 10): a strip of 30 level tiles, then three tiles m1 to m3 and play_now for other games of
// the maker, scrolled sideways by touch. Its pages:
//
//   1 idle      taps are ignored (after a tile was chosen, until the next build)
//   2 live      built on entry: a new tile panel "levels_panel_mc" in levelmc, every tile on
//               the page of its level (2 open, 3 completed, 4 in progress); taps accepted
//               from 500 ms on, the tiles armed after 300 ms behind the blocker level_panel
//   3 rebuild   startFin cleared, at once to page 2
//
// The gallery's delayed calls and its scroller belong to it: a rebuild or the gallery
// leaving the stage cancels them, so nothing fires into a removed screen. A control of the
// strip acts only on a touch that began on it and did not move the strip.
#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/input/touch_scroller.h"
#include "platform/record/value.h"
#include "shell/delayed_calls.h"

namespace qv::shell {

struct ShellServices;
struct StateFields;

class LevelGallery : public display::Clip {
public:
    static constexpr const char* kBehaviour = "LevelGallery";
    static constexpr int kIdlePage = 1;
    static constexpr int kLivePage = 2;
    static constexpr int kRebuildPage = 3;
    static constexpr time::Millis kStartDelayMs = 500;  // startFin after the build
    static constexpr time::Millis kArmDelayMs = 300;    // the tiles take touches
    static constexpr double MASK_WIDTH = 850;
    static constexpr double MASK_HEIGHT = 375;
    // Tile pages.
    static constexpr int kOpenPage = 2;
    static constexpr int kCompletedPage = 3;
    static constexpr int kInProgressPage = 4;

    explicit LevelGallery(ShellServices& services);
    ~LevelGallery() override;

    // The page of level `level`'s tile: completed wins over in progress (listed in
    // arrcurrentLevel), else open.
    static int tilePage(int level, const StateFields& fields);

    bool startFin = false;  // taps are accepted
    bool moveNot = false;   // taps are accepted only while false
    int st = 0;             // number of the tapped tile
    std::shared_ptr<display::Clip> gallery_items;  // the tile panel

    // A release or a click on tile a1..a30: enters its level.
    void onSlideChange2(display::DisplayObject& tile);
    // A press on a tile: nothing that shows.
    void onSlideChange() {}
    void HomebtnFun();
    // play_now, and m1 to m3 (the panel's closeMorePop, closeMorePop2, closeMorePop3).
    void newGame_fun();
    void closeMorePop(int game);

    input::TouchScroller* scroller() { return scroller_.get(); }
    DelayedCalls& delayedCalls() { return calls_; }

protected:
    void onConstruct() override;

private:
    void idle();
    void build();
    void addTiles();
    void armTiles();
    void setUpScroller();
    // The touch that ends now began on `control` (or inside it) and did not move the strip.
    bool touchIsOurs(const display::DisplayObject& control) const;
    void onClick(display::DisplayObject* control, const char* key, std::function<void()> action);

    ShellServices& services_;
    DelayedCalls calls_;
    std::unique_ptr<input::TouchScroller> scroller_;
};

}  // namespace qv::shell
