// Level 1's intro and start prompt: the intro `start_promo` (a story of 575 frames) with its
// skip button `skip_promo`, the intro's end, and the start prompt `St_txt` with its text
// `tzt3`, which leads to the tutorial's pages; see game_mc_1.h and docs/level1.md.
//
// Every flag is stored with "saved": a game whose intro was seen or skipped is a game in
// progress, even before the clock's first tick writes "saved".
#include "level/level1/game_mc_1.h"

namespace qv::level::level1 {

using display::Clip;
using display::Event;
using display::EventType;

namespace {

constexpr const char* kIntro = "start_promo";
constexpr const char* kSkip = "skip_promo";
constexpr const char* kPromptText = "tzt3";

}  // namespace

void GameMc_1::storeFlag(const char* key, bool& field) {
    field = true;
    store(key, true);
    store("saved", std::string("saved"));
}

void GameMc_1::raise(std::string_view name) {
    if (auto c = getChildByName(name)) setChildIndex(c.get(), numChildren() - 1);
}

// ---------------------------------------------------------------- game screen set-up

void GameMc_1::startPromptSetUp() {
    auto intro = child<Clip>(kIntro);
    auto skip = child<Clip>(kSkip);
    if (intro) {
        if (data().promo_var) {
            // Put at its end before its end is hooked: a seen intro does not end again.
            intro->gotoAndStop(kIntroFrames);
            intro->setVisible(false);
        } else {
            intro->setVisible(true);
            intro->gotoAndPlay(2);
        }
        intro->addFrameScript(kIntroFrames, [this] { introEnd(); });
    }
    if (skip) skip->setVisible(!data().promo_var);
    raise(kIntro);
    raise(kSkip);
    if (skip && !data().promo_var) {
        skip->addEventListener(EventType::Press, "Skip_it", [this](const Event&) { Skip_it(); });
    }
    addfun();
    if (data().open[1]) show(kPromptText, false);
}

// ---------------------------------------------------------------- intro

void GameMc_1::introEnd() {
    if (auto intro = child<Clip>(kIntro)) {
        intro->stop();
        intro->setVisible(false);
    }
    storeFlag("promo_var", data().promo_var);
    if (auto skip = child<Clip>(kSkip)) {
        skip->removeEventListener(EventType::Press, "Skip_it");
        skip->setVisible(false);
    }
    show("scrollMc", true);
    show("ZelUI", true);
    addfun();
}

void GameMc_1::Skip_it() {
    if (data().promo_var) return;  // already over: nothing to skip
    storeFlag("promo_var", data().promo_var);
    show(kSkip, false);
    if (auto intro = child<Clip>(kIntro)) intro->gotoAndStop(kIntroFrames);
    // The end runs from the intro's last frame; it runs here too for an intro that stood
    // there already (a goto to the frame shown does nothing).
    introEnd();
    show(kPromptText, true);
    addfun();
}

// ---------------------------------------------------------------- start prompt

void GameMc_1::addfun() {
    auto go = St_txt ? St_txt->findByPath("goto_game") : nullptr;
    if (!data().open[1] && data().promo_var) {
        if (St_txt) {
            St_txt->setVisible(true);
            raise("start_txt");
        }
        show(kPromptText, true);
        raise(kPromptText);
        if (go) go->addEventListener(EventType::Press, "start_it", [this](const Event&) { start_it(); });
        return;
    }
    if (St_txt) St_txt->setVisible(false);
    show(kPromptText, false);
}

void GameMc_1::start_it() {
    storeFlag("open1", data().open[1]);
    if (St_txt) {
        St_txt->setVisible(false);
        if (auto go = St_txt->findByPath("goto_game")) go->removeEventListener(EventType::Press, "start_it");
    }
    show(kPromptText, false);
    auto pages = child<Clip>("tutorial");
    if (!pages) return;
    if (data().starttuto) {
        pages->setVisible(false);
        return;
    }
    pages->gotoAndStop(2);
    pages->setVisible(true);
    raise("tutorial");
}

}  // namespace qv::level::level1
