// The level gallery; see level_gallery.h.
#include "shell/level_gallery.h"

#include <charconv>

#include "platform/input/pointer_router.h"
#include "shell/game_shell.h"
#include "shell/screen_parts.h"
#include "shell/shell_services.h"

namespace qv::shell {
namespace {

using display::EventType;

std::string tileName(int level) { return "a" + std::to_string(level); }

// The number in a tile's name ("a12" is 12), 0 for anything else.
int tileNumber(const std::string& name) {
    if (name.size() < 2 || name[0] != 'a') return 0;
    int n = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + 1, end, n);
    return ec == std::errc() && ptr == end ? n : 0;
}

}  // namespace

LevelGallery::LevelGallery(ShellServices& services) : services_(services), calls_(services.scheduler) {}

LevelGallery::~LevelGallery() = default;

int LevelGallery::tilePage(int level, const StateFields& fields) {
    if (fields.CompletedLevels.get("Game" + std::to_string(level)).asBool(false)) return kCompletedPage;
    if (fields.arrcurrentLevel.contains(record::Value(static_cast<std::int32_t>(level)))) return kInProgressPage;
    return kOpenPage;
}

void LevelGallery::onConstruct() {
    stop();
    addFrameScript(kIdlePage, [this] { idle(); });
    addFrameScript(kLivePage, [this] { build(); });
    addFrameScript(kRebuildPage, [this] {
        startFin = false;
        gotoAndStop(kLivePage);
    });
}

void LevelGallery::idle() {
    stop();
    startFin = false;
    // Leaving the live page removes the strip: its pending calls and its scroller go with it.
    calls_.cancelAll();
    scroller_.reset();
    gallery_items.reset();
}

void LevelGallery::build() {
    stop();
    // A rebuild starts over: the previous build's delays must not fire into this one.
    calls_.cancelAll();
    scroller_.reset();
    calls_.after(kStartDelayMs, [this] {
        if (currentFrame() == kLivePage) startFin = true;
    });
    if (auto coming = getChildByName("coming")) coming->setVisible(false);
    GameShell* shell = services_.shell;
    auto holder = child<display::Clip>("levelmc");
    gallery_items = shell ? std::dynamic_pointer_cast<display::Clip>(shell->getClass("levels_panel_mc")) : nullptr;
    if (holder && gallery_items) {
        holder->addChild(gallery_items);
        holder->setClipRect(display::Rect{0, 0, MASK_WIDTH, MASK_HEIGHT});  // the strip shows in its window
    }

    // Arming: the blocker keeps the first touches off the tiles.
    auto blocker = getChildByName("level_panel");
    if (blocker) blocker->setVisible(true);
    if (gallery_items) {
        for (int level = 1; level <= kLevelCount; ++level) {
            if (auto tile = gallery_items->getChildByName(tileName(level))) {
                tile->removeEventListener(EventType::Release, "onSlideChange2");
                tile->removeEventListener(EventType::Press, "onSlideChange");
            }
        }
    }
    calls_.after(kArmDelayMs, [this, blocker] {
        if (blocker) blocker->setVisible(false);
        armTiles();
    });

    onClick(getChildByName("Homebtn").get(), "HomebtnFun", [this] { HomebtnFun(); });
    if (gallery_items) {
        onClick(gallery_items->getChildByName("story_btn").get(), "story_read", [this] {
            if (services_.shell) services_.shell->story_read();
        });
    }
    moveNot = false;
    addTiles();
    if (gallery_items) {
        onClick(gallery_items->getChildByName("play_now").get(), "newGame_fun", [this] { newGame_fun(); });
        // The panel's own handlers of m1 to m3.
        const char* keys[] = {"closeMorePop", "closeMorePop2", "closeMorePop3"};
        for (int game = 1; game <= 3; ++game) {
            onClick(gallery_items->getChildByName("m" + std::to_string(game)).get(), keys[game - 1],
                    [this, game] { closeMorePop(game); });
        }
    }
    setUpScroller();
}

void LevelGallery::addTiles() {
    GameShell* shell = services_.shell;
    if (!shell) return;
    StateFields& f = shell->fields();
    const bool earnHidden = !shell->mcEarnCoins || !shell->mcEarnCoins->visible();
    int completed = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        const record::Value number(static_cast<std::int32_t>(level));
        if (!f.isWaitingTimeArr.contains(number)) f.isWaitingTimeArr.push(number);
        auto tile = gallery_items ? gallery_items->child<display::Clip>(tileName(level)) : nullptr;
        if (!tile) continue;
        if (earnHidden) {
            display::Clip* t = tile.get();
            tile->addEventListener(EventType::Tap, "onSlideChange2", [this, t](const display::Event&) { onSlideChange2(*t); });
        }
        tile->gotoAndStop(kOpenPage);  // every level is open
        const int page = tilePage(level, f);
        if (page != kOpenPage) tile->gotoAndStop(page);
        if (page == kCompletedPage) ++completed;
    }
    // One save after the loop, not one per tile.
    f.gCount1 = completed;
    shell->stateRecord()["gCount1"] = completed;
    shell->stateRecord()["isWaitingTimeArr"] = f.isWaitingTimeArr;
    shell->storeData1();
}

void LevelGallery::armTiles() {
    if (!gallery_items) return;
    for (int level = 1; level <= kLevelCount; ++level) {
        auto tile = gallery_items->getChildByName(tileName(level));
        if (!tile) continue;
        display::DisplayObject* t = tile.get();
        tile->addEventListener(EventType::Release, "onSlideChange2", [this, t](const display::Event&) { onSlideChange2(*t); });
        tile->addEventListener(EventType::Press, "onSlideChange", [this](const display::Event&) { onSlideChange(); });
    }
}

void LevelGallery::setUpScroller() {
    scroller_ = makeScroller(services_.pointer, gallery_items, input::TouchScroller::Axis::Horizontal, true, MASK_WIDTH);
}

bool LevelGallery::touchIsOurs(const display::DisplayObject& control) const {
    if (services_.pointer) {  // without touch input the call is the game's own
        auto pressed = services_.pointer->pressTarget();
        if (!pressed) return false;
        const bool onControl = pressed.get() == &control ||
                               (control.kind() == display::ObjectKind::Clip &&
                                static_cast<const display::Clip&>(control).contains(pressed.get()));
        if (!onControl) return false;
    }
    // The scroller's mark is about the last touch on the strip: it counts for its controls.
    const bool inStrip = gallery_items && gallery_items->contains(&control);
    return !(inStrip && scroller_ && scroller_->touchMovedContent());
}

void LevelGallery::onClick(display::DisplayObject* control, const char* key, std::function<void()> action) {
    if (!control) return;
    control->addEventListener(EventType::Tap, key, [this, control, action = std::move(action)](const display::Event&) {
        if (touchIsOurs(*control)) action();
    });
}

void LevelGallery::onSlideChange2(display::DisplayObject& tile) {
    if (moveNot || !startFin) return;
    if (!touchIsOurs(tile)) return;  // a drag is not a tap; nor is a finger that came from elsewhere
    st = tileNumber(tile.name());
    GameShell* shell = services_.shell;
    if (st < 1 || st > kLevelCount || !shell) return;
    shell->setSsst(st);
    StateFields& f = shell->fields();
    f.arrcurrentLevel.pop();  // nothing on an empty list
    f.arrcurrentLevel.push(static_cast<std::int32_t>(st));
    shell->stateRecord()["arrcurrentLevel"] = f.arrcurrentLevel;
    // Idle first, so that the click after this release (and any other tap) is ignored.
    gotoAndStop(kIdlePage);
    shell->GameLoadfun();
}

void LevelGallery::HomebtnFun() {
    if (services_.shell) services_.shell->gotoAndStop("title1");
}

void LevelGallery::newGame_fun() {
    if (services_.openLink && services_.shell) services_.openLink(services_.shell->config().playNowPage);
}

void LevelGallery::closeMorePop(int game) {
    GameShell* shell = services_.shell;
    if (!shell || game < 1 || game > 3) return;
    shell->ClickSound();
    if (services_.openLink) services_.openLink(shell->config().otherGamePages[static_cast<std::size_t>(game - 1)]);
}

}  // namespace qv::shell
