// Level 1's scene navigation: the tap dispatch `zoomFun` by control name, the entry scripts
// of the room "main1", the examine view "iner1" and the close-ups, the spent hotspots and the
// examine view's opening; see game_mc_1.h.
//
// Navigation only ever reaches a scene of the level (a room label of the timeline, matched
// exactly): no control name leads to a screen such as "cong".
#include <array>
#include <utility>

#include "level/level1/game_mc_1.h"

namespace qv::level::level1 {

using display::Event;
using display::EventType;

namespace {

constexpr const char* kArrowSound = "arrowsnd";
constexpr const char* kHolder = "puz9";  // the three-slot holder, in the room and in "zoom9"

// Names that lead to a label of their own name (of these level 1 has only screens or none).
constexpr std::array<std::string_view, 7> kMainNames = {"main", "main2", "main3", "main4", "main5", "main6", "cong"};

}  // namespace

// ---------------------------------------------------------------- game set-up and start

bool GameMc_1::isRoomLabel(std::string_view label) const {
    for (auto scene : kScenes) {
        if (label == scene) return frameOfLabel(label) != 0;
    }
    return false;
}

void GameMc_1::navigationSwitches() { closecheck = data().tutovar; }

void GameMc_1::clearSceneMemory() {
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
}

void GameMc_1::navigationStart() {
    addEventListener(EventType::Tap, "zoomFun", [this](const Event& e) { zoomFun(e); });
}

void GameMc_1::removeNavigationHandlers() {
    removeEventListener(EventType::Tap, "zoomFun");
    sceneLeft({});  // the scene's timers, a held lock, the ring puzzle's dialog
}

// ---------------------------------------------------------------- dispatch

void GameMc_1::zoomFun(const Event& e) {
    // The lock's own listener stops the tap from going further up, not from reaching us.
    if (state().locked() || !e.target) return;
    navigateByName(e.target->name());
}

void GameMc_1::navigateByName(const std::string& name) {
    if (name == "downbtn") {
        if (!closecheck) return;
        hintloadfun();
        loaderinc();
        GlowVisFalseFun();
        playsound(kArrowSound);
        if (currentLabel() == "zoom12") removeRingPuzzleSkip();
        show("scrollMc", true);
        show("ZelUI", true);
        if (isRoomLabel(backFrame)) gotoAndStop(backFrame);
        return;
    }
    if (name == "closeBtn") {
        if (!closecheck) return;
        GlowVisFalseFun();
        if (!lastobj.empty()) show("mcContent.mcContainer." + lastobj, true);
        playsound(kArrowSound);
        // After a resume in the examine view nothing says where it was opened: the room.
        const std::string target = isRoomLabel(lastFrame) && lastFrame != kExamineView ? lastFrame : kRoom;
        lastobj.clear();
        gotoAndStop(target);
        return;
    }
    if (name == kRoom) {
        playsound(kArrowSound);
        gotoAndStop(kRoom);
        GlowVisFalseFun();
        return;
    }
    for (auto main : kMainNames) {
        if (name != main) continue;
        playsound(kArrowSound);
        if (isRoomLabel(name)) gotoAndStop(name);
        return;
    }
    if (name.find("zoom") == std::string::npos) return;
    std::string target = name;
    if (name == "zoom9") {
        // The holder decides: waiting or done opens its close-up, filled opens the ring puzzle.
        auto holder = std::dynamic_pointer_cast<display::Clip>(findByPath(kHolder));
        const std::string shows = holder ? holder->currentLabel() : "a1";
        target = shows == "a1" || shows == "a3" ? "zoom9" : shows == "a2" ? "zoom12" : "";
    }
    if (isRoomLabel(target)) gotoAndStop(target);
    if (!tutorialSkipShown()) playsound(kArrowSound);
    GlowVisFalseFun();
}

void GameMc_1::openExamineView(display::DisplayObject& slot) {
    lastFrame = currentLabel();
    slot.setVisible(false);
    lastobj = slot.name();
    gotoAndStop(kExamineView);
}

// ---------------------------------------------------------------- entry scripts

void GameMc_1::onSceneEntered(std::string_view label) {
    sceneLeft(label);
    if (label == kRoom) {
        enterRoom();
    } else {
        enterView(label);
    }
}

void GameMc_1::enterRoom() {
    Data_1& d = data();
    if (d.i_hit[3]) show("mcHint_01", false);
    d.currentlabel = kRoom;
    store("labelname", std::string(kRoom));
    if (d.open[1]) show("tzt3", false);
    loaderinc();
    hintloadfun();
    hideSpentHotspots();
}

void GameMc_1::hideSpentHotspots() {
    const Data_1& d = data();
    const std::array<std::pair<const char*, bool>, 8> spent = {{
        {"zoom4", d.puzzlesolved[3]},
        {"zoom13", d.obj_taken[1]},
        {"zoom2", d.obj_taken[3]},
        {"zoom7", d.obj_taken[7]},
        {"zoom5", d.obj_taken[5]},
        {"zoom8", d.obj_taken[8]},
        {"zoom1", d.obj_taken[2]},
        {"zoom6", d.obj_taken[6]},
    }};
    for (const auto& [hotspot, hidden] : spent) {
        if (hidden) show(hotspot, false);
    }
    if (d.obj_taken[9] && d.obj_taken[10]) {
        for (const char* path : {"zoom9", "zoom12", "puz9.zoom9"}) show(path, false);
    }
}

void GameMc_1::enterView(std::string_view label) {
    data().currentlabel = std::string(label);
    store("labelname", std::string(label));
    store("saved", std::string("saved"));
    if (label == kExamineView) return;
    backFrame = kRoom;
    closeUpExtras(label);
}

void GameMc_1::closeUpExtras(std::string_view label) {
    const Data_1& d = data();
    if (label == "zoom1" || label == "zoom6" || label == "zoom7" || label == "zoom13") {
        allowAutoHints();
    } else if (label == "zoom2") {
        invhintcheck = false;
    } else if (label == "zoom4") {
        if (d.i_hit[4]) show("mcHint_02", false);
        allowAutoHints();
    } else if (label == "zoom5") {
        show("mcHint_03", d.i_hit[4] && !d.puzzlesolved[3]);
        allowAutoHints();
    } else if (label == "zoom8") {
        if (d.puzzlesolved[6]) show("mcHint_04", false);
        allowAutoHints();
    } else if (label == "zoom9") {
        if (d.puzzlesolved[7]) show("mcHint_05", false);
    } else if (label == "zoom12") {
        show("scrollMc", false);
        show("ZelUI", false);
        ringPuzzleButtons();
    }
}

// ---------------------------------------------------------------- helpers

bool GameMc_1::tutorialSkipShown() const {
    auto skip = findByPath("tutorialskip");
    return skip && skip->visible() && skip->stage();
}

void GameMc_1::show(std::string_view path, bool shown) {
    if (auto o = findByPath(path)) o->setVisible(shown);
}

}  // namespace qv::level::level1
