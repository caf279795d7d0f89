// The scene clip's first frame, start screen with the record binding, game screen set-up,
// game start and the two teardowns; see scene_clip.h.
#include "level/runtime/scene_clip.h"

#include <algorithm>

#include "level/contract/level_host.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace qv::level::runtime {

using display::Clip;
using display::Event;
using display::EventType;

// Runs a level as a timeline whose frame scripts are its control flow. Construction makes the
// state object and registers the scripts; `handOver` then jumps to "empty", which leads to
// "start", where the kit's instances are made and the saved record is bound. A new game clears
// state and record together and enters "game", whose script builds the screen and, after a short
// timer, starts the clock and jumps to the room in `currentlabel`. State, record holder and timers
// are shared by these steps, so the teardowns silence the sound and cancel the timers before the
// level is left or restarted.
SceneClip* sceneOf(display::DisplayObject& object) {
    for (display::DisplayObject* o = &object; o; o = o->parent()) {
        if (auto* scene = dynamic_cast<SceneClip*>(o)) return scene;
    }
    return nullptr;
}

SceneClip::SceneClip() = default;

SceneClip::~SceneClip() = default;

// Null unless the direct parent is a `LevelRoot`, so callers test the result before using it.
LevelRoot* SceneClip::levelRoot() const { return dynamic_cast<LevelRoot*>(parent()); }

LevelHost* SceneClip::host() const {
    auto* root = levelRoot();
    return root ? root->parentContainer : nullptr;
}

// Without a host the failure is reported and null returned; the callers' pointer casts pass that
// null on, so a missing instance ends up as a skipped step.
std::shared_ptr<display::DisplayObject> SceneClip::getClass(const std::string& name) {
    if (auto* h = host()) return h->getClass(name);
    reportError("no host to make " + name);
    return nullptr;
}

// The state must exist first: the lock listeners and the frame scripts registered below
// dereference it without a test. The root is given the same object, not a second one.
void SceneClip::onConstruct() {
    state_ = makeState();
    if (auto* root = levelRoot()) root->state = state_;
    timers_.attach(stage());
    absorbWhileLocked();
    addFrameScript(1, [this] { firstFrame(); });
    addFrameScript("empty", [this] { gotoAndStop("start"); });
    addFrameScript("start", [this] { startScreen(); });
    addFrameScript("inst", [this] { stop(); });
    addFrameScript("game", [this] { gameScreen(); });
    addFrameScript("endT", [this] { endText(); });
    addFrameScript("cong", [this] { congScreen(); });
    // `label` refers into the loop's vector, so the script captures a copy of the name; a
    // reference would dangle by the time the frame is entered.
    for (const auto& label : symbol() ? symbol()->labels : std::vector<display::FrameLabel>{}) {
        if (isRoomLabel(label.name)) {
            addFrameScript(label.frame, [this, name = label.name] {
                stop();
                onSceneEntered(name);
            });
        }
    }
}

// Rooms are found by exclusion: a label that exists on the timeline, is not one of the shared
// screens and is not "endT". The same test picks the frames that get a room script and decides
// whether a saved label can be resumed.
bool SceneClip::isRoomLabel(std::string_view label) const {
    if (label.empty() || frameOfLabel(label) == 0) return false;
    for (const auto screen : kSceneLabels) {
        if (label == screen) return false;
    }
    return label != "endT";
}

void SceneClip::absorbWhileLocked() {
    // Under the lock the scene clip takes the touch as a whole and lets it go no further:
    // nothing beneath the level (nor its ancestors) sees it. A clear backing gives the clip
    // the whole stage as its bounds on every frame.
    auto backing = std::make_shared<display::Shape>();
    backing->setName("inputLockBacking");
    backing->setRect(0, 0, display::Stage::kWidth, display::Stage::kHeight, 0xff000000);
    backing->setAlpha(0);  // never drawn, still hit
    addChildAt(backing, 0);
    for (auto type : {EventType::Press, EventType::Release, EventType::Tap, EventType::Move}) {
        // The listeners are registered once and ask the state at the moment of the event, so
        // locking and unlocking need no rewiring.
        addEventListener(type, "inputLock", [this](const Event& e) {
            if (state_->locked()) e.stopPropagation();
        });
    }
}

// The bridge is stored before the jump because the screens reached from "empty" read their
// switches through `bridge()`, which falls back to the scene's own one while `objCommon` is null.
void SceneClip::handOver(CommonCode* bridge) {
    objCommon = bridge;
    if (stage()) timers_.attach(stage());
    gotoAndStop("empty");
}

void SceneClip::firstFrame() {
    // Holds the timeline on its first frame until `handOver` moves it on.
    stop();
    if (auto* root = levelRoot()) objCommon = root->objCommon;
    setShown("scrollMc", false);
    state_->stageIns = std::static_pointer_cast<Clip>(shared_from_this());
}

// ---------------------------------------------------------------- start screen

std::shared_ptr<Clip> SceneClip::clipAt(std::string_view path) const {
    return std::dynamic_pointer_cast<Clip>(findByPath(path));
}

// The path is relative to the game screen's display, so this gives null until `gameScreen` has
// filled `mcGamePlayUI`, and also when the object found is not a text field.
std::shared_ptr<display::TextField> SceneClip::hudText(std::string_view path) const {
    if (!mcGamePlayUI) return nullptr;
    return std::dynamic_pointer_cast<display::TextField>(mcGamePlayUI->findByPath(path));
}

void SceneClip::setShown(std::string_view path, bool shown) {
    if (auto o = findByPath(path)) o->setVisible(shown);
}

// The old contents are removed only after the new instance exists, so a failed creation leaves the
// holder as it was. The instance is named after its class, which is how later lookups such as
// `Hintpanel` find it.
std::shared_ptr<Clip> SceneClip::fillHolder(const std::string& path, const std::string& className) {
    auto holder = clipAt(path);
    if (!holder) return nullptr;
    auto made = std::dynamic_pointer_cast<Clip>(getClass(className));
    if (!made) return nullptr;
    made->setName(className);
    // A holder that stays over frames (ZelUI from the start screen on) holds one instance.
    holder->removeChildren();
    holder->addChild(made);
    return made;
}

// Unlike `fillHolder`, a second visit gets the same object back, with the page and visibility it
// was left in; callers therefore set these again.
std::shared_ptr<Clip> SceneClip::ownInstance(const std::string& name) {
    if (auto kept = child<Clip>(name)) return kept;
    auto made = std::dynamic_pointer_cast<Clip>(getClass(name));
    if (!made) return nullptr;
    made->setName(name);
    addChild(made);
    return made;
}

// Runs again after a play-again, which returns through "empty". The holders then get new instances
// while the panel, home button and popup are reused.
void SceneClip::startScreen() {
    stop();
    fillHolder("loadbt", "BtnLoad");
    fillHolder("ZelUI", "BtnZel");
    auto play = fillHolder("playbt", "playbtn");
    if (auto panel = ownInstance("mcLanguagePanel")) panel->setVisible(false);
    if (auto home = ownInstance("BtnHome")) home->setPosition(30, 100);
    if (auto popup = ownInstance("Sharepop")) {
        popup->setVisible(false);
        popup->stop();
    }
    fillHolder("mcHintContainer.mcHint", "Hintpanel");
    bindRecord();
    if (play) {
        play->addEventListener(EventType::Tap, "play", [this](const Event&) { playTap(); });
    }
    mySoundChanel = {};
}

void SceneClip::bindRecord() {
    auto* root = levelRoot();
    sharedobj = std::make_shared<SharedObj>();
    sharedobj->data = root ? root->bbj : record::Map();
    sharedobj->clear = [this] { clean(); };
    // Lifts the write block left by a finished game and lets the next completion be reported.
    finished_ = false;
    completionReported_ = false;
    record::Map& rec = *sharedobj->data;
    // The key "saved" alone marks a game in progress. The clock tick writes it, so a record
    // holding other keys but not this one counts as no game.
    const bool inProgress = rec.has("saved");
    if (!inProgress) {
        state_->resets();
        // A record with progress keys but no "saved" is not half restored: it starts empty.
        if (!rec.empty()) rec.clear();
    } else {
        sharedfun();
    }
    setShown("loadbt", inProgress);
    if (auto popup = child<Clip>("Sharepop")) popup->setVisible(false);
}

void SceneClip::sharedfun() {
    if (!sharedobj || !sharedobj->data) return;
    state_->restore(*sharedobj->data);
    // A scene the level does not have (or none, as after the end prompt) resumes in the room.
    if (!isRoomLabel(state_->currentlabel)) state_->currentlabel = "main1";
}

// Empties the holder, the root's copy and the host's stored record together, so that none brings
// the old game back. It bypasses `store`, and so still works after `finished_` has blocked
// ordinary writes. The state object is untouched; callers reset it themselves.
void SceneClip::clean() {
    if (!sharedobj) sharedobj = std::make_shared<SharedObj>();
    sharedobj->data = record::Map();
    if (auto* root = levelRoot()) root->bbj = *sharedobj->data;
    if (auto* h = host()) h->storeData1(*sharedobj->data);
}

void SceneClip::playTap() {
    // Asked at the tap, not when the screen was built, so it reflects the record as it is now. If
    // the popup is missing, the code falls through to a new game.
    if (sharedobj && sharedobj->data && sharedobj->data->has("saved")) {
        // A game in progress: continue it or start anew, as the player picks.
        if (auto popup = child<Clip>("Sharepop")) {
            setChildIndex(popup.get(), numChildren() - 1);
            popup->setVisible(true);
            if (auto fresh = popup->child<Clip>("btnPlay")) {
                fresh->addEventListener(EventType::Tap, "newGame", [this](const Event&) {
                    if (auto p = child<Clip>("Sharepop")) p->setVisible(false);
                    freshStart();
                });
            }
            return;
        }
    }
    freshStart();
}

void SceneClip::freshStart() {
    // Remembered until `gameStart`, which passes it to the inventory hook and clears it.
    freshStart_ = true;
    if (sharedobj && sharedobj->data) (*sharedobj->data)["saved"] = record::Value();
    state_->resets();
    clean();
    state_->resets();
    clean();
    state_->invShownHint.clear();
    state_->invFrameHint.clear();
    // Written after the last `clean`, which replaces the whole map and would drop these keys.
    store("invShownHint", state_->invShownHint.clone());
    store("invFrameHint", state_->invFrameHint.clone());
    gotoAndStop("game");
}

// ---------------------------------------------------------------- game screen

void SceneClip::gameScreen() {
    stop();
    // Filled first because the coin, clock and progress texts are all looked up inside it.
    mcGamePlayUI = fillHolder("mcGamePlayUiContainer", "fGamePlayUI");
    fillHolder("zoomUI", "gameZoom");
    fillHolder("ZelUI", "BtnZel");
    fillHolder("mcContent.mcContainer.inventoryUI", "invUI");
    mcScrollbar = fillHolder("scrollMc", "HScrollbar_1");
    if (auto done = fillHolder("puzzC_UI", "puzzComp_UI")) done->setVisible(false);
    for (const char* path : {"congUI2", "puzzC_UI"}) {
        if (auto holder = clipAt(path)) holder->setMouseEnabled(false);
    }

    St_txt = ownInstance("start_txt");
    if (St_txt) St_txt->setVisible(false);
    const bool shown = introSeen();
    setShown("scrollMc", shown);
    setShown("ZelUI", shown);
    startPromptSetUp();

    if (mcScrollbar) {
        if (auto settings = mcScrollbar->findByPath("settings_btn")) {
            settings->addEventListener(EventType::Tap, "settings", [this](const Event&) { settings_fun(); });
        }
    }
    // Made here but not added to the scene; `settings_fun` puts it on show when the button is
    // tapped.
    mcSettings = std::dynamic_pointer_cast<Clip>(getClass("Settings_panel"));
    if (mcSettings) mcSettings->setName("Settings_panel");
    auto mute = mcSettings ? mcSettings->child<Clip>("btnMute") : nullptr;
    if (!bridge().effctsound) {
        if (mute) mute->gotoAndStop(2);
        soundoff();
    } else if (mute) {
        // The music itself starts with the game, 5 ms from now, as its one loop.
        mute->gotoAndStop(1);
    }

    pauseMc = ownInstance("PauseUI");
    if (pauseMc) {
        // The overlay may be a reused instance. Page 2 means paused, so an overlay still on that
        // page keeps its visibility.
        if (pauseMc->currentFrame() != 2) pauseMc->setVisible(false);
    }
    state_->Gobj10 = kInventorySlots;
    showProgress();
    progressSetUp();
    introAndTutorialSetUp();
    inventorySetUp();

    // This is one of the scene's timers, so leaving the level within the delay cancels the start
    // as well.
    timers_.after(kGameStartDelay, [this] { gameStart(); });
    updatecoins();
    navigationSwitches();
}

void SceneClip::gameStart() {
    clearSceneMemory();
    // Copied and cleared at once, so that a later entry which continues a game does not pass for a
    // new one.
    const bool fresh = freshStart_;
    freshStart_ = false;
    startClock();
    // The clock's first tick is still a full interval away, so a new game has no "saved" key yet
    // and shows the zero text until then.
    if (!sharedobj || !sharedobj->data || !sharedobj->data->has("saved")) {
        if (auto t = hudText("timeText")) t->setText("0:0");
    }
    inventoryStart(fresh);
    navigationStart();
    // The jump runs the room's script and with it `onSceneEntered`, so the inventory and
    // navigation hooks come before it.
    if (!state_->currentlabel.empty()) gotoAndStop(state_->currentlabel);
    // A level handed over under the shell's pause popup stays silent until the player
    // continues; the continue starts its music.
    if (!bridge().pausevar) gamesound();
}

void SceneClip::updatecoins() {
    if (auto t = hudText("coinT.txtCoins")) t->setText(std::to_string(bridge().coins));
}

void SceneClip::showProgress() {
    auto meter = mcGamePlayUI ? std::dynamic_pointer_cast<Clip>(mcGamePlayUI->findByPath("ProgressMc")) : nullptr;
    if (!meter) return;
    // Text and bar treat the limits differently because frames count from 1: a `pcount` of 0 shows
    // "0%" on bar frame 1, while 130 is clamped to "100%" on frame 100.
    const int percent = std::clamp(state_->pcount, 0, 100);
    meter->setVisible(true);
    meter->gotoAndStop(1);
    if (auto t = std::dynamic_pointer_cast<display::TextField>(meter->findByPath("Txt"))) {
        t->setText(std::to_string(percent) + "%");
    }
    if (auto bar = meter->child<Clip>("lbar")) bar->gotoAndStop(std::max(1, percent));
}

// Makes the panel that `startScreen` put into the holder, and its children, ignore touches.
void SceneClip::mcHintAdd() {
    auto holder = clipAt("mcHintContainer.mcHint");
    if (!holder) return;
    if (auto panel = holder->child<Clip>("Hintpanel")) {
        panel->setMouseEnabled(false);
        panel->setMouseChildren(false);
    }
}

void SceneClip::removeHintButtonHandler() {
    if (!mcGamePlayUI) return;
    if (auto hint = mcGamePlayUI->findByPath("BGhint")) hint->removeEventListener(EventType::Press, "hint");
}

// ---------------------------------------------------------------- record writes

record::Map* SceneClip::writableRecord() {
    // `bindRecord` replaces the holder, so fetch this pointer for each write and do not keep it.
    if (finished_ || !sharedobj || !sharedobj->data) return nullptr;
    return &*sharedobj->data;
}

void SceneClip::store(std::string_view key, record::Value value) {
    if (auto* rec = writableRecord()) (*rec)[key] = std::move(value);
}

// ---------------------------------------------------------------- teardowns

void SceneClip::removel() {
    // The full teardown: beyond what `removeAll` does, it drops the inventory handlers and the
    // pause button's listener.
    soundoff();
    stopClock();
    removeInventoryHandlers();
    if (mcSettings) {
        if (auto pause = mcSettings->findByPath("pause_btn")) pause->removeEventListener(EventType::Press, "pause");
    }
    removeNavigationHandlers();
    // Nothing the game scheduled may fire into a level that is being left.
    timers_.cancelAll();
}

// The end flow calls this more than once, also after `removel`, so a level's
// `removeNavigationHandlers` must tolerate repeated calls.
void SceneClip::removeAll() {
    soundoff();
    stopClock();
    removeNavigationHandlers();
    timers_.cancelAll();
}

void SceneClip::keepUntilNextTurn() {
    auto* root = levelRoot();
    auto* scheduler = timers_.scheduler();
    if (!root || !scheduler) return;
    // Not one of the scene's own timers: a teardown must not cancel it.
    scheduler->callAfter(0, [keep = root->shared_from_this()] {});
}

}  // namespace qv::level::runtime
