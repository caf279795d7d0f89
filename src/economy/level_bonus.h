// The level bonus: the popup `levelBonus` that a completed level offers while its bonus is
// unclaimed (`_LevelBonusClaimed`), its amount (`NumofRewardsGiven`: a tenth of the coins
// spent in the level, at least 5), the claim tap `ClaimBonus`, the payment
// `claimbonus_Earned`, the claimed flag `CheckLevelBonusStatus` and the coin animation `coinA`.
//
// The bonus is the player's money, so it is paid, marked claimed and saved at the tap: the
// coin animation only shows it, and a player who leaves during the animation (or whose app
// is killed) keeps it. A claim pays once; a claimed level never offers it again.
#pragma once

#include <cstdint>
#include <memory>

#include "economy/coin_balance.h"
#include "economy/earn_coins_panel.h"
#include "economy/economy_host.h"
#include "platform/display/event.h"
#include "platform/time/scheduler.h"

namespace qv::display {
class Clip;
}

namespace qv::economy {

class LevelBonus {
public:
    static constexpr std::int32_t kMinimumBonus = 5;
    static constexpr int kCoinFrames = 28;  // `coinA` reports its end on this frame
    static constexpr time::Millis kHideDelayMs = 100;

    LevelBonus(EconomyHost& host, CoinBalance& coins, EarnCoinsPanel& earn) : host_(host), coins_(coins), earn_(earn) {}
    ~LevelBonus();
    LevelBonus(const LevelBonus&) = delete;
    LevelBonus& operator=(const LevelBonus&) = delete;

    // The bonus of `level` for `spent` coins: the rate of the level's band (0.1 for every
    // band) times the coins spent, cut to a whole number, at least 5.
    static std::int32_t bonusFor(int level, std::int32_t spent);
    // The bonus of the level being played for `spent` coins; it is also kept as `numRewards`.
    std::int32_t NumofRewardsGiven(std::int32_t spent);
    std::int32_t numRewards = 0;  // the amount of the popup being shown

    // Whether the bonus of `level` has been claimed (a missing or non-number element: no).
    bool claimed(int level) const;

    // The completion of `level` (1 to 30), with the coins its ledger held: the popup opens
    // with the bonus while the level's bonus is unclaimed. Nothing for any other number.
    void offerLevelBonus(int level, std::int32_t spentCoins);
    // The claim tap: pays at once (`claimbonus_Earned`), then plays the coins and "finish".
    // A second tap does nothing.
    void ClaimBonus(const display::Event& event = {});
    // The payment, in the game's order: the balance (and the level's copy), the request code
    // back to 0, the popup's balance, the claimed flag with the save, "REWARDED_AD-GIFT", and
    // the level-complete screen's balance (and the heads-up counter's).
    void claimbonus_Earned();
    // Marks `level` claimed (growing the list to it) and saves.
    void CheckLevelBonusStatus(int level);
    // The title visit: the popup's face `mv` of `watchAD` back to frame 1.
    void resetLevelBonusFace();

private:
    // `coinA` reached its last frame: the face still, and the popup hidden a moment later.
    void coinsShown();

    EconomyHost& host_;
    CoinBalance& coins_;
    EarnCoinsPanel& earn_;
    std::weak_ptr<display::Clip> popup_;  // the popup of the offer, while it is on the stage
    int offeredLevel_ = 0;                // the level whose bonus the popup offers; 0: none
    time::TimerId hideTimer_ = 0;
};

}  // namespace qv::economy
