// GameMc_1 (behaviour "GameMc_1"), level 1's scene clip: the shared flows of the level
// runtime on level 1's state object Data_1, with the 42 frames of its timeline (see
// docs/level-runtime.md), and level 1's scene navigation (scene_navigation.cpp): the tap
// dispatch by control name, the entry script of every scene and the examine view.
// Level 1's items, puzzles, hints, intro and tutorial fill the runtime's hooks as they come.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "level/level1/data_1.h"
#include "level/runtime/scene_clip.h"

namespace qv::level::level1 {

class GameMc_1 : public runtime::SceneClip {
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

private:
    void enterRoom();
    void enterView(std::string_view label);
    void closeUpExtras(std::string_view label);
    void hideSpentHotspots();
    void allowAutoHints() { if (!data().tutovar) hintcheck = true; }
    bool tutorialSkipShown() const;
    void show(std::string_view path, bool shown);
    // Areas still to come, called at their places.
    void hintloadfun() {}
    void loaderinc() {}
    void ringPuzzleButtons() {}
    void removeRingPuzzleSkip() {}
};

}  // namespace qv::level::level1
