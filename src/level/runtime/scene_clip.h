// SceneClip, the scene clip every level runs on (`gameMc` of its root): the flows all levels
// share. The screens are frames of its timeline: the first frame, "start" (start screen and
// record binding), "game" (the game screen with the kit, and 5 ms later the game start),
// the rooms, "endT" and "cong" (level end and completion). It owns the level's state object
// through its root, the record holder, the music channel, the clock and every timer.
//
// The flows are spread over files by area: scene_clip.cpp (first frame, start screen, game
// screen, teardowns), scene_sound.cpp (clock and sound), scene_settings.cpp (settings, pause,
// language), scene_end.cpp (exit door, end text, completion). A level derives SceneClip,
// makes its state object and fills the hooks of its own rules.
//
// Operations of areas that are not part of the shared flows (navigation, inventory, scene
// objects, hints, intro and tutorial) are virtual hooks called at their places.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "level/contract/common_code.h"
#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "level/runtime/level_state.h"
#include "level/runtime/scene_timers.h"

namespace qv::display {
class TextField;
}

namespace qv::level {
class LevelHost;
}

namespace qv::level::runtime {

class SceneClip : public LevelSceneClip {
public:
    static constexpr time::Millis kGameStartDelay = 5;
    static constexpr time::Millis kClockInterval = 1000;
    static constexpr time::Millis kDoorDelay = 200;
    static constexpr time::Millis kEndTextDelay = 1000;
    static constexpr int kLastLevel = 30;
    static constexpr const char* kMusic = "soundBg";

    SceneClip();
    ~SceneClip() override;

    // ---- the level contract
    LevelRoot* levelRoot() const override;
    void handOver(CommonCode* bridge) override;
    void removel() override;
    void removeAll() override;
    void soundoff() override;
    void soundreset() override;
    void gamesound() override;
    void GlowVisFalseFun() override {}  // the hint marks come with the hint engine

    // ---- what the level's own clips use
    LevelState& state() const { return *state_; }
    SceneTimers& timers() { return timers_; }
    // The bridge: the shell's once handed over, else one of the scene's own (a level run alone).
    CommonCode& bridge() { return objCommon ? *objCommon : standalone_; }
    // The host, or null while the level runs alone.
    LevelHost* host() const;
    std::shared_ptr<display::DisplayObject> getClass(const std::string& name);
    // The record the level writes: the holder's, unless the game is finished (from the end
    // prompt on nothing of it is written any more). Null then, or before the binding.
    record::Map* writableRecord();
    // Writes one key of the record (dropped when nothing may be written).
    void store(std::string_view key, record::Value value);
    // Plays the sound `base` + "_2" once at volume 1 when the sound switch is on.
    void playsound(const std::string& base) override;
    void mcHintAdd();
    void updatecoins();
    // The progress meter of the heads-up display shows `pcount`: its text the percent, its
    // bar the page of that number.
    void showProgress();
    // The clock's tick.
    void timerfun();
    bool clockRunning() const { return id != 0; }
    // The exit door: tapped, opening (its frame 2), open (its last frame).
    void exitDoorTapped(display::Clip& door);
    void exitDoorOpening();
    void exitDoorOpen();
    // The end prompt's button; the completion animation's marks.
    void Close_game();
    void StartAnim_Fun();
    void EndAnim_Fun();
    bool gameFinished() const { return finished_; }
    // Keeps the level alive until the next scheduler turn: a handler that leaves the level
    // (and so removes it) finishes on a live object, which is freed afterwards.
    void keepUntilNextTurn();

    // ---- settings, pause, language
    void settings_fun();
    void pauseGame();
    void soundActions();
    void lang_fun();
    void langChange();
    void gametext_langchange();

    // Restore (`sharedfun`) and clear (`clean`) of the record.
    void sharedfun();
    void clean();

    // Instances the scene keeps (null until created).
    std::shared_ptr<display::Clip> St_txt;   // the prompt "start_txt"
    std::shared_ptr<display::Clip> pauseMc;  // "PauseUI"
    std::shared_ptr<display::Clip> mcScrollbar;
    std::shared_ptr<display::Clip> congAnimation;  // "RfgameCong1"
    time::TimerId id = 0;  // the clock

protected:
    void onConstruct() override;
    std::shared_ptr<display::Clip> clipAt(std::string_view path) const;
    // A text of the heads-up display, or null.
    std::shared_ptr<display::TextField> hudText(std::string_view path) const;
    // The level's own state object, made once when the scene clip is built.
    virtual std::shared_ptr<LevelState> makeState() = 0;
    // Labels of the rooms a saved game may resume in (the first is where a new game starts).
    virtual bool isRoomLabel(std::string_view label) const;

    // Whether the intro has been seen (or the level has none): the inventory bar and the brand
    // button show from the game screen's start.
    virtual bool introSeen() const { return state_->promo_var; }
    // ---- hooks of the level's own rules, called at their places; none by default
    virtual void startPromptSetUp() {}         // game set-up: the start prompt
    virtual void progressSetUp() {}            // game set-up: hint marks, tables, progress
    virtual void introAndTutorialSetUp() {}    // game set-up: intro skip, tutorial pages
    virtual void inventorySetUp() {}           // game set-up: item names, scroll arrows
    virtual void navigationSwitches() {}       // game set-up: navigation and auto hints
    virtual void clearSceneMemory() {}         // game start: back target, last view, item
    virtual void inventoryStart(bool /*fresh*/) {}
    virtual void navigationStart() {}
    virtual void hintSelection() {}            // clock tick while the tutorial runs
    virtual bool autoHintOn() const { return false; }
    virtual void removeInventoryHandlers() {}  // full teardown
    virtual void removeNavigationHandlers() {}
    virtual void refreshProgress() {}          // "endT": milestones and meter
    virtual void onSceneEntered(std::string_view /*label*/) {}

private:
    void firstFrame();
    void startScreen();
    void bindRecord();
    void playTap();
    void freshStart();
    void gameScreen();
    void gameStart();
    void endText();
    void congScreen();
    void mcNextagnfn();
    void playagnfn();
    void startClock();
    void stopClock();
    // Reuses the instance of `name` added straight to the scene, or creates it: one per name.
    std::shared_ptr<display::Clip> ownInstance(const std::string& name);
    // Puts a new instance of `className` into the holder at `path`; null if either is missing.
    std::shared_ptr<display::Clip> fillHolder(const std::string& path, const std::string& className);
    void removeHintButtonHandler();
    void setShown(std::string_view path, bool shown);
    void absorbWhileLocked();

    std::shared_ptr<LevelState> state_;
    CommonCode standalone_;
    SceneTimers timers_;
    bool freshStart_ = false;
    bool finished_ = false;  // from the end prompt on
    bool completionReported_ = false;
};

// The scene clip that holds `object`, or null.
SceneClip* sceneOf(display::DisplayObject& object);

}  // namespace qv::level::runtime
