// The level's end: the exit door's tap and opening, the end text "endT", the end prompt
// (`Close_game`), the completion animation and the completion screen "cong" with its score
// and its next and play-again buttons; see scene_clip.h.
//
// From the end prompt on nothing more of the finished game is written, yet its record is
// emptied only once "cong" has reported the completion: a player who leaves during the
// animation comes back to the open door and its end text, with the completion still ahead.
#include "level/runtime/scene_clip.h"

#include "level/contract/level_host.h"
#include "level/runtime/level_rules.h"
#include "platform/display/text_field.h"

namespace qv::level::runtime {

using display::Clip;
using display::Event;
using display::EventType;

void SceneClip::exitDoorTapped(Clip& door) {
    removeHintButtonHandler();
    GlowVisFalseFun();
    auto [key, flag] = state_->doorFlag();
    *flag = true;
    store(key, true);
    door.removeEventListener(EventType::Tap, "door");
    std::weak_ptr<Clip> weakDoor = std::static_pointer_cast<Clip>(door.shared_from_this());
    timers_.after(kDoorDelay, [weakDoor] {
        if (auto d = weakDoor.lock()) d->gotoAndPlay(2);
    });
}

void SceneClip::exitDoorOpening() {
    state_->enablefalse();
    GlowVisFalseFun();
}

void SceneClip::exitDoorOpen() {
    removeHintButtonHandler();
    timers_.after(kEndTextDelay, [this] { gotoAndStop("endT"); });
    GlowVisFalseFun();
}

void SceneClip::endText() {
    stop();
    state_->enabletrue();
    auto tzt4 = child<Clip>("tzt4");
    if (St_txt) {
        St_txt->setVisible(true);
        setChildIndex(St_txt.get(), numChildren() - 1);
        if (auto go = St_txt->findByPath("goto_game")) {
            go->addEventListener(EventType::Tap, "close", [this](const Event&) { Close_game(); });
        }
    }
    if (tzt4) {
        tzt4->setVisible(true);
        setChildIndex(tzt4.get(), numChildren() - 1);
    }
    refreshProgress();
    showProgress();
    removeHintButtonHandler();
}

void SceneClip::Close_game() {
    if (finished_) return;
    if (St_txt) {
        if (auto go = St_txt->findByPath("goto_game")) go->removeEventListener(EventType::Tap, "close");
    }
    // The game is over: from here nothing of it is written. The record itself is emptied on
    // "cong", after the completion has been reported.
    finished_ = true;
    if (auto tzt4 = child<Clip>("tzt4")) tzt4->setVisible(false);
    if (St_txt) St_txt->setVisible(false);
    auto holder = clipAt("congUI2");
    congAnimation = std::dynamic_pointer_cast<Clip>(getClass("RfgameCong1"));
    if (!holder || !congAnimation) {
        // Without the animation the level goes straight on to its end.
        EndAnim_Fun();
        return;
    }
    congAnimation->setName("RfgameCong1");
    congAnimation->addFrameScript("a1", [this] { StartAnim_Fun(); });
    congAnimation->addFrameScript("a2", [this] { EndAnim_Fun(); });
    holder->addChild(congAnimation);
    congAnimation->gotoAndPlay(2);
}

void SceneClip::StartAnim_Fun() {
    if (congAnimation) congAnimation->stop();
}

void SceneClip::EndAnim_Fun() {
    if (congAnimation) congAnimation->stop();
    state_->enabletrue();
    removel();
    if (congAnimation) congAnimation->gotoAndStop(1);
    gotoAndStop("cong");
}

void SceneClip::congScreen() {
    if (mcScrollbar) mcScrollbar->setVisible(false);
    stop();
    state_->enabletrue();
    mcGameCong = fillHolder("congUI", "fgameCong");
    soundoff();
    removeAll();
    const int level = levelRoot() ? levelRoot()->WalkThrough_url_no : 1;
    const int seconds = state_->timeCount;
    // The completion is reported before the record is emptied, so it cannot be lost between.
    if (mcGameCong) mcGameCong->gotoAndStop(2);
    if (level >= kLastLevel && mcGameCong) {
        // The last level offers no next one.
        for (const char* name : {"next_btn", "mccs"}) {
            if (auto part = mcGameCong->findByPath(name)) part->setVisible(false);
        }
    }
    if (auto* h = host(); h && !completionReported_) {
        completionReported_ = true;
        h->shared_object(level);
    }
    clean();
    if (mcGameCong) {
        if (auto score = std::dynamic_pointer_cast<display::TextField>(mcGameCong->findByPath("score1"))) {
            score->setText(std::to_string(levelScore(seconds)));
        } else if (auto scoreText = std::dynamic_pointer_cast<display::TextField>(mcGameCong->findByPath("score1.txt"))) {
            scoreText->setText(std::to_string(levelScore(seconds)));
        }
    }
    state_->resets();
    record::Map fresh;
    if (auto* root = levelRoot()) root->bbj = fresh;
    if (sharedobj) sharedobj->data = fresh;
    if (auto* h = host()) h->storeData1(fresh);
    if (mcGameCong) {
        if (auto next = mcGameCong->findByPath("next_btn")) {
            next->addEventListener(EventType::Tap, "next", [this](const Event&) { mcNextagnfn(); });
        }
        if (auto again = mcGameCong->findByPath("playagnbtn1")) {
            again->addEventListener(EventType::Tap, "again", [this](const Event&) { playagnfn(); });
        }
    }
    soundoff();
    removeAll();
    clean();
}

void SceneClip::mcNextagnfn() {
    auto* h = host();
    if (!h) return;
    keepUntilNextTurn();
    const int level = h->ssst();
    if (level >= kLastLevel) return;
    h->MainMenu();
    h->setSsst(level + 1);
    h->GameLoadfun();
}

void SceneClip::playagnfn() {
    if (auto* h = host()) h->promoCloseFun();
    soundoff();
    removeAll();
    state_->resets();
    clean();
    gotoAndStop("empty");
}

}  // namespace qv::level::runtime
