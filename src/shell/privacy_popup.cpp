// The privacy popup; see privacy_popup.h.
#include "shell/privacy_popup.h"

#include "services/rating/support_mail.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/screen_panels.h"

namespace qv::shell {

using display::EventType;

std::shared_ptr<display::Clip> PrivacyPopup::popup() const {
    // A direct child of the shell: the settings panel has a button of the same name.
    return shell_.child<display::Clip>("privacy");
}

// partOf accepts a null holder, so without the popup this gives null, and the null-tolerant
// helpers turn the calls that use it into no-ops.
std::shared_ptr<display::Clip> PrivacyPopup::part(const char* name) const { return partOf(popup().get(), name); }

// The slide is stopped as well, so that one begun on an earlier visit does not carry on.
void PrivacyPopup::hideOnEntry() {
    cancelSlide();
    setShown(popup().get(), false);
}

// Resets the popup to page one before wiring it. The slide is cancelled first: one still running
// would move mc away from x 112 again. The arrows are set by hand because an interrupted slide can
// leave both of them hidden.
void PrivacyPopup::ShowPrivacyPop() {
    auto pop = popup();
    if (!pop) return;
    cancelSlide();
    const std::string& languge = shell_.languge();
    auto mc = part("mc");
    showLanguagePage(mc.get(), languge);
    showLanguagePage(part("txt1").get(), languge);
    if (mc) mc->setX(kFirstPageX);
    LangChange();
    pop->setVisible(true);
    setShown(part("nxt").get(), true);
    setShown(part("prev").get(), false);
    AddPrivacyPopListeners();
}

// The names given here are the listener keys that removeListeners uses, so the two lists must
// change together.
void PrivacyPopup::AddPrivacyPopListeners() {
    listen(part("nxt").get(), EventType::Tap, "NextPage", [this] { NextPage(); });
    listen(part("prev").get(), EventType::Tap, "PrevPage", [this] { PrevPage(); });
    listen(part("cls").get(), EventType::Tap, "ClsPopup", [this] { ClsPopup(); });
    // ct lives on mc's language page: wired after mc went to it.
    listen(partOf(part("mc").get(), "ct").get(), EventType::Tap, "PrivacyCtFun", [this] { PrivacyCtFun(); });
}

void PrivacyPopup::LangChange() {
    for (const char* name : {"txt1", "mc", "nxt", "prev"}) showLanguagePage(part(name).get(), shell_.languge());
}

// The arrow hides at once, so it cannot be tapped again during the slide. mc goes to 112 - 600 =
// -488, which brings the second page to where the first one stood.
void PrivacyPopup::NextPage() {
    setShown(part("nxt").get(), false);
    slideTo(kFirstPageX - kPageWidth, &PrivacyPopup::NxtComplete);
}

// The target is the fixed x 112 and not the present place plus 600, so a return from a
// half-finished slide still lands exactly on page one.
void PrivacyPopup::PrevPage() {
    setShown(part("prev").get(), false);
    slideTo(kFirstPageX, &PrivacyPopup::PrevComplete);
}

void PrivacyPopup::NxtComplete() { setShown(part("prev").get(), true); }

void PrivacyPopup::PrevComplete() { setShown(part("nxt").get(), true); }

// The popup is only hidden and stays in the shell, so its handlers are taken off here;
// ShowPrivacyPop sets them again.
void PrivacyPopup::ClsPopup() {
    cancelSlide();
    setShown(popup().get(), false);
    removeListeners();
}

// ct is searched for on the language page mc shows now, so mc must not change its page between
// opening and closing.
void PrivacyPopup::removeListeners() {
    const std::pair<const char*, const char*> wired[] = {
        {"nxt", "NextPage"}, {"prev", "PrevPage"}, {"cls", "ClsPopup"}};
    for (const auto& [name, key] : wired) {
        if (auto control = part(name)) control->removeEventListener(EventType::Tap, key);
    }
    if (auto ct = partOf(part("mc").get(), "ct")) ct->removeEventListener(EventType::Tap, "PrivacyCtFun");
}

void PrivacyPopup::PrivacyCtFun() {
    const ShellConfig& config = shell_.config();
    // The support addresses only: no subject, no body.
    const std::string link = services::supportMailLink({}, {config.supportMail, config.supportCc1, config.supportCc2});
    if (auto open = shell_.services().openLink) open(link);
}

// At most one slide runs: the earlier one is cancelled before the new one starts. `done` is the
// member called at the end, and it brings back the opposite arrow.
void PrivacyPopup::slideTo(double x, void (PrivacyPopup::*done)()) {
    cancelSlide();
    tween::TweenProps props;
    props.x = x;
    slide_ = tweener_.to(part("mc"), props, kSlideMs, display::Ease::QuadOut, [this, done] {
        // Cleared before `done` runs, so sliding() is already false there and a slide started from
        // `done` would keep its own id.
        slide_ = 0;
        (this->*done)();
    });
}

// An id of 0 means no slide, which makes repeated calls harmless.
void PrivacyPopup::cancelSlide() {
    if (slide_ != 0) tweener_.cancel(slide_);
    slide_ = 0;
}

}  // namespace qv::shell
