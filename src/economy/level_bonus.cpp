// The level bonus; see level_bonus.h.
#include "economy/level_bonus.h"

#include <array>
#include <string>
#include <utility>

#include "economy/panel_parts.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

// ClaimBonus removes the tap listener by this key, so adding and removing must use the same one.
constexpr const char* kClaimKey = "ClaimBonus";

// The reward bands: (highest level number, rate), looked up in order.
struct Band {
    int highestLevel;
    int ratePerMille;  // whole numbers, so that 0.1 of 60 coins is exactly 6
};
// Bands must stay in ascending order, because the first one whose highestLevel reaches the level
// wins: level 6 skips 2 and 5 and takes 7.
constexpr std::array<Band, 6> kBands{{{2, 100}, {5, 100}, {7, 100}, {10, 100}, {12, 100}, {30, 100}}};

bool isLevel(int level) { return level >= 1 && level <= shell::kLevelCount; }

}  // namespace

LevelBonus::~LevelBonus() {
    // The timer's callback uses this object, so it must not fire after destruction.
    if (hideTimer_) host_.gameClock().cancel(hideTimer_);
}

std::int32_t LevelBonus::bonusFor(int level, std::int32_t spent) {
    // Levels wrap into 1 to 30: 31 becomes 1, while 30 leaves remainder 0 and is put back to 30.
    int v = level % shell::kLevelCount;
    if (v <= 0) v += shell::kLevelCount;
    int rate = kBands.back().ratePerMille;
    for (const Band& band : kBands) {
        if (band.highestLevel >= v) {
            rate = band.ratePerMille;
            break;
        }
    }
    // The product is taken in 64 bits so that a large spend cannot overflow. 60 coins give 60 *
    // 100 / 1000 = 6; 49 give 4, which the minimum raises to 5.
    const std::int64_t amount = std::int64_t{spent} * rate / 1000;
    return amount < kMinimumBonus ? kMinimumBonus : static_cast<std::int32_t>(amount);
}

std::int32_t LevelBonus::NumofRewardsGiven(std::int32_t spent) {
    numRewards = bonusFor(host_.levelNumber(), spent);
    return numRewards;
}

bool LevelBonus::claimed(int level) const {
    if (!isLevel(level)) return false;
    const record::Array& list = host_.state().fields().LevelBonusClaimed;
    // The list is indexed by the level number itself, with no shift by one.
    return levelListValue(list.at(static_cast<std::size_t>(level))) == 1;
}

void LevelBonus::offerLevelBonus(int level, std::int32_t spentCoins) {
    if (!isLevel(level) || claimed(level)) return;
    display::Clip* popup = host_.levelBonusPopup();
    if (!popup) return;
    // A hide still pending from an earlier claim would otherwise close the popup that is about to
    // open.
    if (hideTimer_) host_.gameClock().cancel(hideTimer_);
    hideTimer_ = 0;
    numRewards = bonusFor(level, spentCoins);
    offeredLevel_ = level;
    // Held weakly, so the offer does not keep the popup alive; later steps lock it and do nothing
    // once it is gone.
    popup_ = std::static_pointer_cast<display::Clip>(popup->shared_from_this());

    popup->gotoAndStop(1);
    const std::string lang = host_.language();
    for (const char* name : {"lvl_txt", "msg", "claim"}) showLanguage(popup, name, lang);
    display::setTextOf(popup->findByPath("bhh").get(), std::to_string(numRewards));
    showBalance(popup, coins_.totalCoins());
    if (display::Clip* coinA = clipIn(popup, "coinA")) {
        coinA->gotoAndStop(1);
        coinA->addFrameScript(kCoinFrames, [this, coinA] {
            coinA->stop();
            // Only the coins of the popup on offer: an older popup's end changes nothing.
            if (auto shown = popup_.lock(); shown && shown->contains(coinA)) coinsShown();
        });
    }
    popup->setVisible(true);
    if (auto claim = popup->findByPath("claim")) {
        claim->addEventListener(display::EventType::Tap, kClaimKey, [this](const display::Event& e) { ClaimBonus(e); });
    }
}

// A second tap is stopped twice over: the listener is removed here, and claimbonus_Earned sets
// offeredLevel_ to 0, which the first check refuses.
void LevelBonus::ClaimBonus(const display::Event&) {
    auto popup = popup_.lock();
    if (!popup || offeredLevel_ == 0) return;
    if (auto claim = popup->findByPath("claim")) claim->removeEventListener(display::EventType::Tap, kClaimKey);
    claimbonus_Earned();
    host_.playSound("finish");
    display::Clip* coinA = clipIn(popup.get(), "coinA");
    // A clip with fewer than 28 frames would never reach the script that reports the end, so the
    // popup would stay open; it is then finished directly.
    if (coinA && coinA->totalFrames() >= kCoinFrames) {
        coinA->gotoAndPlay(2);
    } else {
        coinsShown();  // no animation to wait for
    }
}

void LevelBonus::claimbonus_Earned() {
    const int level = offeredLevel_;
    if (!isLevel(level) || claimed(level)) return;
    // Cleared before the coins are added, so a call arriving during the payment finds no offer.
    offeredLevel_ = 0;  // paid: nothing of this offer pays again
    // The amount is not worked out again here: numRewards is paid as it stands at the tap.
    coins_.addCoins(numRewards);  // also the level's copy while the level is loaded
    earn_.selectedState = EarnCoinsPanel::JUST_EARN_COINS;
    // Read after the addition, so the popup and both counters show the new total.
    const std::int32_t balance = coins_.totalCoins();
    if (auto popup = popup_.lock()) showBalance(popup.get(), balance);
    CheckLevelBonusStatus(level);  // its save also writes the balance
    host_.logLevelBonusEvent();
    display::setTextOf(host_.levelCompleteCoinCounter(), std::to_string(balance));
    // The heads-up counter shows the level's copy, which now holds the bonus: it peeks out
    // above the level-complete panel and must not show the old balance.
    display::setTextOf(host_.levelCoinCounter(), std::to_string(balance));
}

void LevelBonus::CheckLevelBonusStatus(int level) {
    if (!isLevel(level)) return;
    shell::StateStore& state = host_.state();
    record::Array& list = state.fields().LevelBonusClaimed;
    // The entry is changed in the live list, which claimed reads, and the list must reach the
    // record before storeData1 for the save to include the claim.
    levelListEntry(list, level) = 1;
    state.stateRecord()["_LevelBonusClaimed"] = list;
    state.storeData1();
}

void LevelBonus::coinsShown() {
    auto popup = popup_.lock();
    if (!popup) return;
    if (display::Clip* face = clipIn(popup.get(), "watchAD")) {
        if (display::Clip* mv = clipIn(face, "mv")) mv->gotoAndStop(1);
    }
    if (hideTimer_) host_.gameClock().cancel(hideTimer_);
    hideTimer_ = host_.gameClock().callAfter(kHideDelayMs, [this] {
        // Zeroed first because this timer has run: a later offer or the destructor then has
        // nothing to cancel.
        hideTimer_ = 0;
        if (auto shown = popup_.lock()) shown->setVisible(false);
    });
}

void LevelBonus::resetLevelBonusFace() {
    display::Clip* popup = host_.levelBonusPopup();
    display::Clip* face = clipIn(popup, "watchAD");
    // No null checks are needed on the way, since clipIn returns null for a null holder.
    if (display::Clip* mv = clipIn(face, "mv")) mv->gotoAndStop(1);
}

}  // namespace qv::economy
