// GameMc_1 (behaviour "GameMc_1"), level 1's scene clip: the shared flows of the level
// runtime on level 1's state object Data_1, with the 42 frames of its timeline (see
// docs/level-runtime.md), level 1's scene navigation (scene_navigation.cpp: the tap dispatch
// by control name, the entry script of every scene, the examine view) and its inventory
// (inventory.cpp: the 49 slots, pick-up, use, scroll), the host of its scene objects
// (scene_objects.cpp, with their data in level1_objects.cpp, and ring_puzzle_buttons.cpp:
// the ring puzzle's skip, video and hint buttons), its hint engine (hint_engine.h) and
// progress meter (progress_meter.cpp), its intro and start prompt (intro.cpp) and its
// tutorial (tutorial.cpp). See docs/level1.md.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "content/text_table.h"
#include "level/level1/data_1.h"
#include "level/level1/hint_engine.h"
#include "level/objects/object_host.h"
#include "level/runtime/scene_clip.h"

namespace qv::level::level1 {

class GameMc_1 : public runtime::SceneClip, public objects::ObjectHost {
public:
    static constexpr const char* kBehaviour = "GameMc_1";
    static constexpr int kFrames = 42;
    static constexpr const char* kRoom = "main1";
    static constexpr const char* kExamineView = "iner1";
    // Level 1's scenes: the room, the examine view and the close-ups it uses. Navigation and
    // the resume reach only these; the other views of the timeline are never shown.
    static constexpr std::array<std::string_view, 12> kScenes = {
        "main1", "iner1", "zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom12", "zoom13"};

    Data_1& data() const { return static_cast<Data_1&>(state()); }

    // ---- navigation
    // The tap handler of the scene clip: goes by the name of the innermost tapped control.
    void zoomFun(const display::Event& e);
    // Acts on a tapped control's name as zoomFun does (the dispatch table).
    void navigateByName(const std::string& name);
    // The inventory's press on item 9: the examine view opens over the current scene with
    // the pressed slot hidden.
    void openExamineView(display::DisplayObject& slot);

    // ---- hints and progress (hint_engine.cpp, progress_meter.cpp)
    HintEngine hints{*this};
    void HintCountFun1() { hints.HintCountFun1(); }
    void GlowVisFalseFun() override { hints.GlowVisFalseFun(); }
    void loaderinc();
    void hintloadfun();
    // Whether `label` is one of level 1's scenes.
    bool isScene(std::string_view label) const { return isRoomLabel(label); }
    // Guided play: the tutorial's skip button shows.
    bool tutorialSkipShown() const;

    // ---- inventory (inventory.cpp)
    static constexpr int kScrollSteps = 15;
    static constexpr double kScrollStep = 280;
    static constexpr double kScrollSettle = 4;
    static constexpr time::Millis kFlight = 500;
    static constexpr time::Millis kGrow = 200;
    // The pick-up of item `id` whose flag is `flagName`, from the stage point `from`: false
    // (and nothing set) when the item is already held or used, or all 49 slots are held.
    bool clickFunction(int id, const std::string& flagName, display::Point from);
    void hideinventary();
    void downFun(display::Clip& slot);
    void upFun(display::Point at);
    // A touch that ends without a release (cancelled, or the finger left the stage): the
    // pressed item goes back to its slot and nothing is used.
    void dragCancelled();
    // While an item is pressed, its slot follows the finger at `at` (stage units).
    void followFinger(display::Point at);
    void rearrange();
    void restore();
    void onArrowUP();
    void onArrowDown();
    std::shared_ptr<display::Clip> slot(int k) const;
    int itemIn(int k) const;  // the item of slot k, or 0

    // ---- scene objects (scene_objects.cpp)
    const objects::ObjectData* objectData(std::string_view name) const override;
    std::string currentScene() const override { return currentLabel(); }
    bool flag(std::string_view key) const override;
    void setFlag(std::string_view key) override;
    bool pickUp(int item, display::Point from) override;
    void hideRoomHotspot(std::string_view name) override;
    void showPart(std::string_view path, bool shown) override { show(path, shown); }
    std::shared_ptr<display::DisplayObject> part(std::string_view path) const override { return findByPath(path); }
    void clearHintOverlays() override { GlowVisFalseFun(); }
    void holdInput(bool on) override;
    void allowAutoHints(bool on) override { hintcheck = on; }
    void markHintSlotSeen(int slot) override;
    void goToScene(std::string_view label) override;
    runtime::SceneTimers& sceneTimers() override;

    // ---- the ring puzzle's buttons (ring_puzzle_buttons.cpp)
    static constexpr int kRingPuzzlePart = 1;  // its video page: level 1, puzzle 1
    void ringPuzzleButtons();
    void removeRingPuzzleSkip();
    void skipPressed();
    void skipAnswered(bool yes);
    void videoPressed();

    std::array<bool, runtime::kInventorySlots + 2> placed{};  // slot k is occupied
    std::vector<display::Point> posXY;  // home positions; entry 0 unused (posXarray, posYarray)
    int scr_count = 0;
    double Nx = 0, Ny = 0, Nx1 = 0, Ny1 = 0;
    bool clicked = false;
    std::shared_ptr<display::Clip> globalMc;
    int CFrameL = 0;

    // ---- intro and start prompt (intro.cpp)
    static constexpr int kIntroFrames = 575;  // frame 1 rests, the story plays from frame 2
    void Skip_it();
    void addfun();
    void start_it();

    // ---- tutorial (tutorial.cpp)
    static constexpr int kTutorialPages = 17;
    void tutorial_yes();
    void starttut();
    void tutorial_no();
    void tutskipfun();
    void tutorial_yesskip();
    void tutorial_noskip();
    void Tutclosefun();
    // Guided play: the tutorial's pages are behind the player and the tutorial is not over.
    bool guidedPlay() const { return data().starttuto && !data().tutovar; }
    // The hint pass guided play's automatic hint runs on the clock while it is armed: the
    // engine's HintCountFun1 (a test may put another engine in its place).
    std::function<void()> autoHint = [this] { HintCountFun1(); };

    std::string backFrame;  // back target of the current close-up
    std::string lastFrame;  // the scene the examine view was opened from
    std::string lastobj;    // the inventory slot whose item is being examined
    bool closecheck = false;  // the back arrow and the close button are allowed
    bool hintcheck = false;   // automatic hints allowed (read by the hint engine)
    bool invhintcheck = false;

protected:
    std::shared_ptr<runtime::LevelState> makeState() override { return std::make_shared<Data_1>(); }
    bool isRoomLabel(std::string_view label) const override;
    void navigationSwitches() override;
    void clearSceneMemory() override;
    void navigationStart() override;
    void removeNavigationHandlers() override;
    void onSceneEntered(std::string_view label) override;
    void startPromptSetUp() override;
    void introAndTutorialSetUp() override;
    void hintSelection() override;
    bool autoHintOn() const override { return hintcheck; }
    void inventorySetUp() override;
    void progressSetUp() override;
    void refreshProgress() override;
    void inventoryStart(bool fresh) override;
    void removeInventoryHandlers() override;

private:
    void enterRoom();
    void enterView(std::string_view label);
    void closeUpExtras(std::string_view label);
    void hideSpentHotspots();
    void allowAutoHints() { if (!data().tutovar) hintcheck = true; }
    void show(std::string_view path, bool shown);
    bool *flagOf(const std::string& name);
    bool* useFlagOf(int item);
    void putInSlot(int k, int item, bool shown);
    void emptySlot(int k);
    void packSlots();
    void showStripStart();
    void fitSlotsToWindow();

    void endPress();
    bool useOn(int item, const char* sceneLabel, const char* target, bool& flag, const std::string& key);
    void holderCompletion(const char* target, bool a, bool b, bool c, bool& solved, const std::string& key);
    void scroll(int direction);
    void OncompleteFunction1();
    void introEnd();
    void wireTutorialPages();
    void endTutorialOnCandy();
    bool candyHeld() const;
    void storeFlag(const char* key, bool& field);
    void raise(std::string_view name);
    display::Point press_{};
    std::optional<content::TextTable> names_;  // the item names, built with the play screen
    void scrollfun() { hints.scrollfun(); }
    // Leaving a scene: its timers cancelled, a lock its objects held released, and after
    // the ring puzzle its buttons, dialog and panel gone and the inventory bar back.
    void sceneLeft(std::string_view next);
    void removeRingPuzzleButtons();
    runtime::SceneTimers sceneTimers_;
    bool objectHold_ = false;
    std::string shownScene_;
    std::shared_ptr<display::Clip> skipDialog_;
};

}  // namespace qv::level::level1
