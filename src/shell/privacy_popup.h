// The privacy popup: the shell clip `privacy` of the settings screen (not the settings button of
// the same name), with the content `mc` (two pages side by side, 600 units apart, and the mail
// link `ct` of mc), the heading `txt1`, the page arrows `nxt` and `prev` and the close button
// `cls`. mc, txt1, nxt and prev show the page of the language.
//
// Each opening starts on the first page (mc at x 112). nxt hides itself and slides mc to the
// second page over 0.5 s, then shows prev; prev does the reverse. The slide goes to a fixed
// place, never by an offset from where mc happens to be, and opening or closing cancels a
// slide under way: taps during a slide or a reopening never leave mc between or beyond its
// pages. ct opens a mail to the support address with its two copies.
#pragma once

#include <memory>

#include "platform/display/clip.h"
#include "platform/tween/tweener.h"

namespace qv::shell {

class GameShell;

class PrivacyPopup {
public:
    static constexpr double kFirstPageX = 112;
    static constexpr double kPageWidth = 600;
    static constexpr time::Millis kSlideMs = 500;

    PrivacyPopup(GameShell& shell, display::Stage& stage) : shell_(shell), tweener_(stage) {}

    void ShowPrivacyPop();
    void AddPrivacyPopListeners();
    // The popup's own texts to the language (not the shell's langChange).
    void LangChange();
    void NextPage();
    void PrevPage();
    void NxtComplete();
    void PrevComplete();
    void ClsPopup();
    void removeListeners();
    void PrivacyCtFun();

    // The settings screen's entry: the new popup starts hidden.
    void hideOnEntry();
    bool sliding() const { return slide_ != 0 && tweener_.isActive(slide_); }

private:
    std::shared_ptr<display::Clip> popup() const;
    std::shared_ptr<display::Clip> part(const char* name) const;
    void slideTo(double x, void (PrivacyPopup::*done)());
    void cancelSlide();

    GameShell& shell_;
    tween::Tweener tweener_;
    tween::TweenId slide_ = 0;
};

}  // namespace qv::shell
