// Level 1's tutorial: its pages `tutorial`, guided play with the skip button `tutorialskip`
// and its confirmation `tutorialskip_mc`, the automatic hint on the clock, the end when the
// candy (item 8) arrives in the inventory and the end note `FinalTut`; see game_mc_1.h and
// docs/level1.md.
//
// In guided play the back arrow answers only while the hint engine is not pointing at
// something to tap in the close-up: every automatic pass opens the way back first, and a hand
// hint closes it again, so a close-up for which the engine has no hand hint (or no hint at
// all) can always be left.
#include "level/level1/game_mc_1.h"

namespace qv::level::level1 {

using display::Clip;
using display::Event;
using display::EventType;

namespace {

constexpr const char* kPages = "tutorial";
constexpr const char* kSkipButton = "tutorialskip";
constexpr const char* kSkipConfirm = "tutorialskip_mc";
constexpr const char* kEndNote = "FinalTut";
constexpr int kCandy = 8;

}  // namespace

// ---------------------------------------------------------------- game screen set-up

void GameMc_1::introAndTutorialSetUp() {
    const Data_1& d = data();
    if (auto note = child<Clip>(kEndNote)) {
        // A resumed game shows an unclosed end note again, whatever tutovar says.
        note->setVisible(candyHeld() && !d.puzzlesolved[10]);
        if (auto close = note->findByPath("btclose")) {
            close->addEventListener(EventType::Press, "Tutclosefun", [this](const Event&) { Tutclosefun(); });
        }
        if (note->visible()) raise(kEndNote);
    }
    if (auto skip = child<Clip>(kSkipButton)) {
        skip->setVisible(d.starttuto && !d.tutovar);
        skip->addEventListener(EventType::Press, "tutskipfun", [this](const Event&) { tutskipfun(); });
    }
    if (auto confirm = child<Clip>(kSkipConfirm)) {
        confirm->setVisible(false);
        if (auto yes = confirm->findByPath("yesbtn")) {
            yes->addEventListener(EventType::Press, "yesskip", [this](const Event&) { tutorial_yesskip(); });
        }
        if (auto no = confirm->findByPath("nobtn")) {
            no->addEventListener(EventType::Press, "noskip", [this](const Event&) { tutorial_noskip(); });
        }
    }
    wireTutorialPages();
    hintcheck = d.starttuto;
}

void GameMc_1::wireTutorialPages() {
    auto pages = child<Clip>(kPages);
    if (!pages) return;
    const bool shown = data().open[1] && !data().starttuto;
    pages->setVisible(shown);
    if (shown) {
        pages->gotoAndStop(2);
        raise(kPages);
    }
    // The buttons are the pages' own and change with the page: one listener on the clip
    // answers them by name.
    pages->addEventListener(EventType::Press, "pages", [this](const Event& e) {
        auto p = child<Clip>(kPages);
        if (!e.target || !p || !p->visible()) return;
        const std::string& name = e.target->name();
        const int page = p->currentFrame();
        if (name == "yesbtn") {
            tutorial_yes();
        } else if (name == "nobtn") {
            tutorial_no();
        } else if (name == "btnclose") {
            if (page == 13 || page == kTutorialPages) {
                starttut();
            } else {
                tutorial_yes();
            }
        }
    });
}

// ---------------------------------------------------------------- pages

void GameMc_1::tutorial_yes() {
    auto pages = child<Clip>(kPages);
    if (!pages) return;
    playsound("arrowsnd");
    const int page = pages->currentFrame();
    if (page == 3) {
        pages->gotoAndStop(12);
    } else if (page < kTutorialPages) {
        pages->gotoAndStop(page + 1);
    }
}

void GameMc_1::starttut() {
    show(kPages, false);
    storeFlag("starttuto", data().starttuto);
    GlowVisFalseFun();
    hintcheck = true;
    show(kSkipButton, true);
}

void GameMc_1::tutorial_no() {
    GlowVisFalseFun();
    storeFlag("tutovar", data().tutovar);
    closecheck = true;
    show(kPages, false);
    show(kSkipButton, false);
    GlowVisFalseFun();
    storeFlag("starttuto", data().starttuto);
}

// ---------------------------------------------------------------- guided play

void GameMc_1::hintSelection() {
    // Only guided play has automatic hints: not over the intro, the prompt or the pages.
    if (!guidedPlay()) return;
    closecheck = true;  // a hand hint of this pass closes the way back again
    if (autoHint) autoHint();
}

void GameMc_1::tutskipfun() {
    if (auto confirm = child<Clip>(kSkipConfirm)) {
        confirm->setVisible(true);
        raise(kSkipConfirm);
    }
    hintcheck = false;
}

void GameMc_1::tutorial_yesskip() {
    storeFlag("tutovar", data().tutovar);
    closecheck = true;
    for (const char* name : {kSkipConfirm, kSkipButton, kPages}) show(name, false);
    GlowVisFalseFun();
}

void GameMc_1::tutorial_noskip() {
    show(kSkipConfirm, false);
    hintcheck = true;
}

// ---------------------------------------------------------------- end

bool GameMc_1::candyHeld() const { return data().obj_taken[kCandy] && !data().obj_hit[3]; }

void GameMc_1::endTutorialOnCandy() {
    if (!candyHeld() || data().puzzlesolved[10] || data().tutovar) return;
    show(kSkipButton, false);
    closecheck = true;
    storeFlag("tutovar", data().tutovar);
    show(kEndNote, true);
    raise(kEndNote);
}

void GameMc_1::Tutclosefun() {
    show(kEndNote, false);
    storeFlag("puzzlesolved10", data().puzzlesolved[10]);
    closecheck = true;
    show(kSkipButton, false);
    show(kPages, false);
    // To the room with its inventory bar, as the back arrow leaves a close-up (the ring
    // puzzle's close-up hides the bar).
    show("scrollMc", true);
    show("ZelUI", true);
    gotoAndStop(kRoom);
    GlowVisFalseFun();
}

}  // namespace qv::level::level1
