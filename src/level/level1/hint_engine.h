// HintEngine, level 1's answer to a hint request (the hint button, the ring puzzle's paid
// button, the guided tutorial's automatic hint): it asks the decision tables for the scene
// (hint_conditions.h), checks a paid hint against the shell's lists of paid keys or has the
// shell's hint service charge it, and shows it on the game screen's overlays: a glow on a
// room hotspot, a hand on an object, the back arrow, an inventory item with the hand that
// drags it to its place, or a text page. Owned by the scene clip and set afresh whenever the
// game screen is built; see docs/level1.md.
//
// The engine never takes the input lock and so never releases it: a hint that comes during a
// pick-up, a scroll or a ring turn leaves that animation's lock alone.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "level/level1/hint_conditions.h"
#include "platform/display/clip.h"
#include "platform/tween/tweener.h"

namespace qv::level::level1 {

class GameMc_1;

class HintEngine {
public:
    static constexpr time::Millis kNoteTime = 300;
    static constexpr time::Millis kHandMove = 700;
    static constexpr int kTextPageLock = 3;
    static constexpr int kTextPageRing = 6;
    static constexpr int kTextPageFreeRing = 7;

    explicit HintEngine(GameMc_1& game) : game_(game) {}

    // The game screen is being built: fields afresh, the marker and the hand made, the hint
    // button wired.
    void setUp();
    // A press on the hint button or the ring puzzle's paid button.
    void NewHintShow_Fun();
    // Chooses and shows one hint for the scene shown.
    void HintCountFun1();
    // Whether a hint (the one chosen) is paid already, else asks the hint service.
    void ShowHintCheckzoom();
    void funHintCallBackFunction(bool paid);
    void showHint();
    // Takes every hint overlay away; text pages stay until tapped.
    void GlowVisFalseFun();
    // After a scroll step: an item hint waiting for its item to come into view runs again.
    void scrollfun();
    // The ring puzzle's paid button shows the coin balance.
    void UpdateValues();
    // The ring puzzle's free hint.
    void show_FreeHintfun();
    // The ring puzzle's buttons were made: the free one shows its page, the paid one asks.
    void ringButtonsMade();
    // The facts the decision tables read, as the scene shows them now.
    HintFacts facts() const;
    // Whether the hint button answers (not during an item hint's hand movement).
    bool buttonAnswers() const { return buttonWired_; }
    bool handMoving() const { return handTween_ != 0; }

    // ---- fields, under the game's names
    int HID = 0;
    int zoomID = 0;
    int ComeId = 0;
    int invDisNo = 0;
    int DummyNo = 0;
    std::string backGoLabel = "main1";
    bool HEnterCom = false;
    std::array<int, 24> seeHintArr{};   // entry i = 1: hotspot i is no longer suggested
    std::array<int, 28> NewSeeHint{};   // entry j = 1: last-item hint j is no longer offered
    bool HintFinD = false;
    // The item hint's search.
    bool GetFin = false;
    int GetFinNo = 0;
    int FHitHHno = 0;
    int HitHHno = 0;
    std::array<int, 4> jArr{};  // entry k: the slot under window position k
    int kMLL = 0;
    bool reomvFin = false;      // waits for a scroll
    bool reomvFin1 = false;     // the hand's path shows
    bool HEnterCom123 = false;  // a scroll hint is pending
    bool GolwDISINV = false;    // a slot carries the glow
    double IMX = 0, IMY = 0;

private:
    display::Clip* overlay(std::string_view name) const;
    bool tutorialRuns() const;   // the tutorial is not over (closecheck follows the hints)
    bool guidedPlay() const;     // the tutorial's skip button shows: hints are free and silent
    void show(const HintChoice& choice);
    void glowHotspot();
    void freeOverlay(std::string_view name, int page);
    void pointAtTheWayBack();
    void showNote();
    void itemHint();
    int dragPath() const;
    bool glowOnSlotOnly() const;
    void startHandMove(int page);
    void endHandMove(bool finished);
    void putMarker(display::Clip* holder);
    void wireButton(bool on);

    GameMc_1& game_;
    std::shared_ptr<display::Clip> marker_;  // the glow marker (Hintani_mc)
    std::shared_ptr<display::Clip> hand_;    // the hand (Hand_mc)
    std::shared_ptr<display::Clip> handHolder_;  // the hand marker that moves
    bool inRoom_ = false;                    // the chosen item hint shows in the room
    std::string askedIn_;                    // the scene a paid request was made in
    unsigned request_ = 0;                   // the latest request; older answers are stale
    tween::TweenId handTween_ = 0;
    time::TimerId noteTimer_ = 0;
    bool buttonWired_ = false;
};

}  // namespace qv::level::level1
