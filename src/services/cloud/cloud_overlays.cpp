// The cloud save's overlays; see cloud_overlays.h.
#include "services/cloud/cloud_overlays.h"

#include "platform/display/event.h"
#include "platform/display/text_field.h"

namespace qv::services {

namespace {

// Drives three named overlays that are looked up through the host on each call, so no clip pointer
// is kept between calls and a missing overlay turns the request into nothing. The indicator is
// moved by the tweener and backed by a timer; the two popups are switched by visibility and by
// frame. The popups keep no flags here: whether one is open or busy is read back from the clips
// themselves. Button taps on the choice popup go to handlers supplied through wireSyncPop.
constexpr const char* kIndicator = "saveMc";
constexpr const char* kRetrieve = "RT_POP";
constexpr const char* kChoice = "SYNC_POP";

}  // namespace

CloudOverlays::CloudOverlays(CloudSyncHost& host) : host_(host), tweener_(host.stage()) {}

// Timer callbacks hold their own copy of the alive_ pointer, so one that still runs after
// destruction sees false and returns before touching a member.
CloudOverlays::~CloudOverlays() {
    *alive_ = false;
    if (watchdog_) host_.scheduler().cancel(watchdog_);
}

// A null path asks for the overlay itself. The result is null when the overlay or the child is
// missing, or when the child is not a Clip, so callers test it.
display::Clip* CloudOverlays::part(const char* overlay, const char* path) const {
    display::Clip* clip = host_.overlay(overlay);
    if (!clip || !path) return clip;
    return dynamic_cast<display::Clip*>(clip->findByPath(path).get());
}

void CloudOverlays::setShown(const char* overlay, const char* path, bool shown) {
    display::Clip* clip = host_.overlay(overlay);
    if (!clip) return;
    if (auto child = clip->findByPath(path)) child->setVisible(shown);
}

void CloudOverlays::languagePages(const char* overlay, std::initializer_list<const char*> children) {
    display::Clip* clip = host_.overlay(overlay);
    for (const char* child : children) host_.showLanguagePage(clip, child);
}

// Goes through hideIndicatorAtOnce rather than the slide, so a tween or animation left from before
// cannot move the indicator afterwards.
void CloudOverlays::reset() {
    hideIndicatorAtOnce();
    if (display::Clip* pop = host_.overlay(kRetrieve)) {
        pop->setVisible(false);
        if (display::Clip* pros = part(kRetrieve, "pros")) pros->gotoAndStop(1);
        if (auto close = pop->findByPath("btnClose")) {
            close->addEventListener(display::EventType::Tap, "closeRetrieve", [this](const display::Event&) {
                host_.btnSoundFun();
                hideRetrievePop();
            });
        }
    }
    hideAlert();
    hideSyncPop();
}

// ---------------------------------------------------------------- the indicator

void CloudOverlays::CheckTimeToSave(bool signedIn) {
    if (signedIn) ShowSaveMc();
    // One watchdog: a second start replaces the first, so an earlier one never hides the
    // indicator in the middle of the later operation.
    if (watchdog_) host_.scheduler().cancel(watchdog_);
    // The time counts from the latest start: calls at 0 and 4000 ms hide the indicator at 13000
    // ms, not at 9000. Only the display is touched; the operation's own flags stay as they are.
    watchdog_ = host_.scheduler().callAfter(kIndicatorWatchdogMs, [this, alive = alive_] {
        if (!*alive) return;
        // The timer has fired, so its id is forgotten and a later start or end does not cancel it.
        watchdog_ = 0;
        hideIndicatorAtOnce();
    });
}

void CloudOverlays::CheckTimeToSaveEnd(bool signedIn) {
    if (signedIn) SaveMcComplete();
    if (watchdog_) host_.scheduler().cancel(watchdog_);
    watchdog_ = 0;
}

// A running slide is cancelled first, or a slide-out still under way would pull the clip the other
// way. Frame 1 of the inner clip is its resting frame, so playing starts at 2.
void CloudOverlays::ShowSaveMc() {
    display::Clip* mc = host_.overlay(kIndicator);
    if (!mc) return;
    tweener_.cancelAll(mc);
    tweener_.to(mc->shared_from_this(), {.x = kIndicatorShownX}, kIndicatorSlideMs);
    if (display::Clip* anim = part(kIndicator, "mc")) anim->gotoAndPlay(2);
}

void CloudOverlays::SaveMcComplete() {
    display::Clip* mc = host_.overlay(kIndicator);
    if (!mc) return;
    if (display::Clip* anim = part(kIndicator, "mc")) anim->gotoAndStop(1);
    tweener_.cancelAll(mc);
    tweener_.to(mc->shared_from_this(), {.x = kIndicatorHiddenX}, kIndicatorSlideMs);
}

// Sets the position directly instead of tweening. The tween has to be cancelled before that, or
// its next step would overwrite the hidden position.
void CloudOverlays::hideIndicatorAtOnce() {
    display::Clip* mc = host_.overlay(kIndicator);
    if (!mc) return;
    tweener_.cancelAll(mc);
    if (display::Clip* anim = part(kIndicator, "mc")) anim->gotoAndStop(1);
    mc->setX(kIndicatorHiddenX);
}

bool CloudOverlays::indicatorShown() const {
    display::Clip* mc = host_.overlay(kIndicator);
    // The position alone is not enough: right after a slide-in starts, x is still -100 and only
    // the tween tells that the indicator is on its way.
    return mc && (mc->x() > kIndicatorHiddenX || tweener_.isTweening(mc));
}

// ---------------------------------------------------------------- RT_POP

void CloudOverlays::ShowRetrievePop() { showRetrieveState(false); }
void CloudOverlays::ShowRetrievePopErr() { showRetrieveState(true); }

// Both states set the same parts to opposite values, so either can follow the other without a hide
// between them. The close button appears only on failure, so the player cannot dismiss a running
// retrieve. The popup becomes visible last, once its parts are set.
void CloudOverlays::showRetrieveState(bool failed) {
    display::Clip* pop = host_.overlay(kRetrieve);
    if (!pop) return;
    setShown(kRetrieve, "btnClose", failed);
    setShown(kRetrieve, "txt1", !failed);
    setShown(kRetrieve, "txt2", failed);
    languagePages(kRetrieve, {"txt1", "txt2"});
    if (display::Clip* pros = part(kRetrieve, "pros")) {
        if (failed) pros->gotoAndStop(1);
        else pros->gotoAndPlay(2);
    }
    pop->setVisible(true);
}

void CloudOverlays::hideRetrievePop() {
    if (display::Clip* pop = host_.overlay(kRetrieve)) pop->setVisible(false);
    if (display::Clip* pros = part(kRetrieve, "pros")) pros->gotoAndStop(1);
}

// The close button serves as the state: visible popup without a visible close button means busy. A
// popup that has no such button counts as busy for as long as it is shown. CloudSync relies on
// this to tell whether a player is waiting for an answer.
bool CloudOverlays::retrievePopBusy() const {
    display::Clip* pop = host_.overlay(kRetrieve);
    if (!pop || !pop->visible()) return false;
    auto close = pop->findByPath("btnClose");
    return !close || !close->visible();
}

// ---------------------------------------------------------------- SYNC_POP

void CloudOverlays::fillCounts(const Counts& counts) {
    display::Clip* pop = host_.overlay(kChoice);
    if (!pop) return;
    display::setTextOf(pop->findByPath("lvl_count").get(), counts.cloudLevels);
    display::setTextOf(pop->findByPath("lvl_count_local").get(), counts.localLevels);
    display::setTextOf(pop->findByPath("coin_count").get(), counts.cloudCoins);
    display::setTextOf(pop->findByPath("coin_count_local").get(), counts.localCoins);
}

void CloudOverlays::showSyncPop(int kind) {
    display::Clip* pop = host_.overlay(kChoice);
    if (!pop) return;
    pop->setVisible(true);
    // Any kind other than 2 lands on page 1, so an unexpected value still gives a defined page.
    if (display::Clip* alertPage = part(kChoice, "cloud_alert")) alertPage->gotoAndStop(kind == 2 ? 2 : 1);
    languagePages(kChoice, {"txt1", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "cloud_alert.txt2",
                            "LoadcloudSave", "LoadlocalSave"});
    // A confirm step left open by an earlier choice would otherwise come back together with the
    // popup.
    hideAlert();
}

void CloudOverlays::hideSyncPop() {
    if (display::Clip* pop = host_.overlay(kChoice)) pop->setVisible(false);
}

bool CloudOverlays::syncPopShown() const {
    display::Clip* pop = host_.overlay(kChoice);
    return pop && pop->visible();
}

// The alert is a child of the choice popup, so it can be seen only while that popup is visible.
void CloudOverlays::showAlert(int page) {
    display::Clip* alert = part(kChoice, "alert");
    if (!alert) return;
    alert->setVisible(true);
    if (display::Clip* sure = part(kChoice, "alert.sure_txt")) sure->gotoAndStop(page == 2 ? 2 : 1);
    languagePages(kChoice, {"alert.sure_txt.txt2", "alert.txt1", "alert.yes.txt1", "alert.no.txt1"});
}

void CloudOverlays::hideAlert() { setShown(kChoice, "alert", false); }

// Each button uses the one listener name "cloudChoice", which is how an empty handler finds the
// listener to remove. Passing an empty Buttons therefore unwires all five.
void CloudOverlays::wireSyncPop(const Buttons& buttons) {
    display::Clip* pop = host_.overlay(kChoice);
    if (!pop) return;
    // These are pointers into the caller's Buttons and serve only during the loop; the listener
    // below copies the function, so it does not depend on that object afterwards.
    const std::pair<const char*, const std::function<void()>*> wiring[] = {
        {"LoadlocalSave", &buttons.LoadlocalSave}, {"LoadcloudSave", &buttons.LoadcloudSave},
        {"alert.yes", &buttons.yes}, {"alert.no", &buttons.no}, {"btnClose", &buttons.btnClose}};
    for (const auto& [path, handler] : wiring) {
        auto button = pop->findByPath(path);
        if (!button) continue;
        if (!*handler) {
            button->removeEventListener(display::EventType::Tap, "cloudChoice");
            continue;
        }
        button->addEventListener(display::EventType::Tap, "cloudChoice",
                                 [h = *handler](const display::Event&) { h(); });
    }
}

}  // namespace qv::services
