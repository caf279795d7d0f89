// The ring puzzle's buttons, made on entering "zoom12": the skip button on its base, the video
// button and the hint buttons, and the skip's confirmation dialog. All of them go (and the
// inventory bar comes back) however "zoom12" is left.
#include "level/contract/level_host.h"
#include "level/level1/game_mc_1.h"
#include "platform/display/text_field.h"

namespace qv::level::level1 {

using display::Clip;
using display::Event;
using display::EventType;

namespace {

constexpr const char* kPuzzleFlag = "num4_Corrected";
// Holder, class and, for a button, what its press does.
struct Button {
    const char* holder;
    const char* className;
};
constexpr Button kButtons[] = {
    {"scont", "btnskip"}, {"scont1", "PuzzleBase"}, {"vcont", "btnvideo"}, {"FHcont", "Fhint_btn"}, {"PHcont", "Phint_btn"},
};

}  // namespace

void GameMc_1::ringPuzzleButtons() {
    for (const Button& b : kButtons) {
        auto holder = clipAt(b.holder);
        if (!holder) continue;
        holder->removeChildren();
        holder->setVisible(true);
        auto made = std::dynamic_pointer_cast<Clip>(getClass(b.className));
        if (!made) continue;
        made->setName(b.className);
        holder->addChild(made);
    }
    if (auto skip = findByPath("scont.btnskip")) {
        skip->addEventListener(EventType::Press, "skip", [this](const Event&) { skipPressed(); });
    }
    if (auto video = findByPath("vcont.btnvideo")) {
        video->setVisible(true);
        video->addEventListener(EventType::Press, "video", [this](const Event&) { videoPressed(); });
    }
    show("PHcont.Phint_btn.mc", false);
    display::setTextOf(findByPath("PHcont.Phint_btn.Ptxt").get(), std::to_string(bridge().coins));
    hints.ringButtonsMade();  // the hint buttons' presses are the hint engine's
}

void GameMc_1::skipPressed() {
    if (skipDialog_ || state().locked()) return;
    skipDialog_ = std::dynamic_pointer_cast<Clip>(getClass("Puzzleskip"));
    if (!skipDialog_) return;
    skipDialog_->setName("Puzzleskip");
    addChild(skipDialog_);
    if (auto yes = skipDialog_->findByPath("btn1")) {
        yes->addEventListener(EventType::Press, "answer", [this](const Event&) { skipAnswered(true); });
    }
    if (auto no = skipDialog_->findByPath("btn2")) {
        no->addEventListener(EventType::Press, "answer", [this](const Event&) { skipAnswered(false); });
    }
}

void GameMc_1::skipAnswered(bool yes) {
    if (skipDialog_ && skipDialog_->parent()) skipDialog_->parent()->removeChild(skipDialog_.get());
    skipDialog_.reset();
    if (!yes) return;
    // Free, and the same whether or not the rings were already solved.
    show("scont", false);
    setFlag(kPuzzleFlag);
    show("scrollMc", true);
    show("ZelUI", true);
    goToScene("zoom9");
}

void GameMc_1::videoPressed() {
    // The ring puzzle's own video-solution page; free on level 1, and the game stays put.
    if (auto* h = host()) h->skippuzzlefun(1, kRingPuzzlePart);
}

void GameMc_1::removeRingPuzzleSkip() {
    for (const char* holder : {"scont", "scont1"}) {
        if (auto c = clipAt(holder)) c->removeChildren();
    }
}

void GameMc_1::removeRingPuzzleButtons() {
    removeRingPuzzleSkip();
    for (const char* holder : {"vcont", "FHcont", "PHcont"}) {
        if (auto c = clipAt(holder)) c->removeChildren();
    }
    if (skipDialog_ && skipDialog_->parent()) skipDialog_->parent()->removeChild(skipDialog_.get());
    skipDialog_.reset();
    show("puzzC_UI.puzzComp_UI", false);
    show("scrollMc", true);
    show("ZelUI", true);
}

}  // namespace qv::level::level1
