// The earn-coins panel `earncoin_panel_mc` (the newest one in `earnmc1`): its opening
// `earnCoins` with the request code of the opener (`selectedState`), its showing and hiding,
// its tap handler `earnCoinsActivity` (watch a video, the gift button, close) and its texts;
// and the title's gift box (`InitDailyBonus`, `DailyGift`), which answers with the no-gift
// message.
//
// Openers: the title's coin buttons and the level's earn button (code 0), the hint panel (10
// and 20). The panel behaves the same for every code. Closing it drops a video still waiting
// for its load, so none comes up unasked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/coin_balance.h"
#include "economy/economy_host.h"
#include "economy/rewarded_videos.h"
#include "platform/display/event.h"

namespace qv::display {
class DisplayObject;
}

namespace qv::economy {

class EarnCoinsPanel {
public:
    // Request codes (`CoinRequestCode`) of the openers.
    static constexpr int JUST_EARN_COINS = 0;
    static constexpr int hint_Selection = 10;
    static constexpr int HINT_PUZZLE_EARN_COINS_NE = 20;

    EarnCoinsPanel(EconomyHost& host, CoinBalance& coins, RewardedVideos& videos)
        : host_(host), coins_(coins), videos_(videos) {}

    int selectedState = JUST_EARN_COINS;  // the request code of the latest opening

    // Opens the panel: the code, the panel shown, its tap handler (once), the refresh.
    void earnCoins(int requestCode = JUST_EARN_COINS);
    // Shows or hides the panel with the balance; showing sets its texts to the language and
    // its faces to the 10-coin reward; hiding unsubscribes the tap handler.
    void showCoinsPanel(bool show);
    // The tapped control of the panel decides.
    void earnCoinsActivity(const display::Event& event);
    // The panel's children the handler answers to, bound at each title visit and opening.
    void reset_earn();
    // The texts that follow the language outside an opening: `txt` and the notice's `txt`.
    void langChange_earn();

    // The title's gift box, at every title visit: its popup hidden, the gift button wired,
    // the next gift's amount shown.
    void InitDailyBonus();
    void DailyGift(const display::Event& event = {});

private:
    // The no-gift message: the title's notice on the title, the panel's own elsewhere.
    void showNoGift();

    EconomyHost& host_;
    CoinBalance& coins_;
    RewardedVideos& videos_;
    // The newest panel's children (`txtCoins_EarnCoins`, `btnClose_EarnCoins`, `mcWatchVideo`,
    // `earnbonus`); they go with the panel.
    std::weak_ptr<display::DisplayObject> txtCoins_EarnCoins, btnClose_EarnCoins, mcWatchVideo, earnbonus;
};

}  // namespace qv::economy
