// The earn-coins panel and the title's gift box; see earn_coins_panel.h.
#include "economy/earn_coins_panel.h"

#include <array>

#include "economy/panel_parts.h"
#include "platform/display/text_field.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

constexpr int kTitle = 9, kGameSelection = 10;
constexpr int kGalleryLive = 2, kGalleryRebuild = 3;
constexpr const char* kTapKey = "earnCoinsActivity";

// `BonusRewards`: the gift amounts, indexed by `RewardStance` (slot 0 is no gift).
constexpr std::array<int, 8> BonusRewards{0, 15, 20, 25, 15, 20, 25, 15};

std::shared_ptr<display::DisplayObject> childOf(display::Clip* panel, const char* name) {
    return panel ? panel->findByPath(name) : nullptr;
}

}  // namespace

void EarnCoinsPanel::earnCoins(int requestCode) {
    selectedState = requestCode;
    showCoinsPanel(true);
    if (display::Clip* panel = host_.earnCoinsPanel()) {
        // Registered under one key: a second opening replaces it, never doubles it.
        panel->addEventListener(display::EventType::Tap, kTapKey,
                                [this](const display::Event& e) { earnCoinsActivity(e); });
    }
    coins_.updateCoins();
}

void EarnCoinsPanel::showCoinsPanel(bool show) {
    display::Clip* panel = host_.earnCoinsPanel();
    if (!panel) return;
    panel->setVisible(show);
    showBalance(panel, coins_.totalCoins());
    reset_earn();
    if (show) {
        const std::string lang = host_.language();
        for (const char* name : {"adsTxt", "stxt1", "stxt2"}) showLanguage(panel, name, lang);
        for (const char* name : {"numpad1", "mcWatchVideo"}) {
            if (display::Clip* face = clipIn(panel, name)) face->gotoAndStop(2);
        }
    } else {
        panel->removeEventListener(display::EventType::Tap, kTapKey);
        // A video still waiting for its load would come up over whatever the player went
        // back to.
        videos_.cancelPendingShow();
    }
}

void EarnCoinsPanel::reset_earn() {
    display::Clip* panel = host_.earnCoinsPanel();
    txtCoins_EarnCoins = childOf(panel, "txtCoins");
    btnClose_EarnCoins = childOf(panel, "btnClose");
    mcWatchVideo = childOf(panel, "mcWatchVideo");
    earnbonus = childOf(panel, "earnbonus");
}

void EarnCoinsPanel::langChange_earn() {
    display::Clip* panel = host_.earnCoinsPanel();
    const std::string lang = host_.language();
    showLanguage(panel, "txt", lang);
    showLanguage(clipIn(panel, "mcGiftNotFound"), "txt", lang);
}

void EarnCoinsPanel::earnCoinsActivity(const display::Event& event) {
    display::Clip* panel = host_.earnCoinsPanel();
    if (!panel || !panel->visible()) return;
    display::DisplayObject* control = touchedControl(event, *panel);
    if (!control) return;
    if (control == mcWatchVideo.lock().get()) {
        videos_.displayIncentivizedAd();
    } else if (control == earnbonus.lock().get()) {
        showNoGift();
    } else if (control == btnClose_EarnCoins.lock().get()) {
        display::Clip* gallery = host_.gallery();
        if (host_.screenFrame() == kGameSelection && gallery && gallery->currentFrame() == kGalleryLive) {
            gallery->gotoAndStop(kGalleryRebuild);
        }
        showCoinsPanel(false);
    } else if (control->name() == "mcGiftNotFound") {
        control->setVisible(false);  // the panel's own notice goes with a tap
    }
}

void EarnCoinsPanel::showNoGift() {
    // On the title the title's notice shows (it has its own close button); over the gallery
    // or a level that notice is not on the stage, so the panel shows its own.
    display::Clip* titleNotice = host_.titleClip("mcGiftNotFound");
    if (host_.screenFrame() == kTitle && titleNotice) {
        titleNotice->setVisible(true);
        return;
    }
    if (auto own = childOf(host_.earnCoinsPanel(), "mcGiftNotFound")) own->setVisible(true);
}

void EarnCoinsPanel::InitDailyBonus() {
    if (display::Clip* box = host_.titleClip("BonusBox")) box->setVisible(false);
    if (display::Clip* bonus = host_.titleClip("bonus")) {
        bonus->addEventListener(display::EventType::Tap, "DailyGift", [this](const display::Event& e) { DailyGift(e); });
    }
    if (display::Clip* notice = host_.titleClip("mcGiftNotFound")) {
        if (auto close = notice->findByPath("btnClose")) {
            close->addEventListener(display::EventType::Tap, "giftNoticeClose",
                                    [notice](const display::Event&) { notice->setVisible(false); });
        }
    }
    // A stored index outside the list (a damaged or foreign file) shows the first gift.
    std::uint32_t stance = host_.state().fields().RewardStance;
    if (stance == 0 || stance >= BonusRewards.size()) stance = 1;
    display::setTextOf(childOf(host_.titleClip("mcGiftBox"), "Nxt_Reward_txt").get(),
                       std::to_string(BonusRewards[stance]));
}

void EarnCoinsPanel::DailyGift(const display::Event&) {
    host_.clickSound();
    if (host_.state().fields().isGiftBoxAvaiable) return;
    if (display::Clip* notice = host_.titleClip("mcGiftNotFound")) notice->setVisible(true);
}

}  // namespace qv::economy
