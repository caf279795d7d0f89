// The game's rewarded videos: the adverts service's set-up at its start-up steps, the one
// rewarded-video unit, the request (`displayIncentivizedAd`) and show cycle, the pause of the
// game while a video plays and its resume when the video is dismissed, the advert panel when
// a video the player asked for cannot be had, and the reward (`WatchVideoSuccess`).
//
//   no unit   --adverts set-up----------------> loading
//   loading   --loaded, show pending: show----> showing      --loaded----------> ready
//   loading   --load error: advert panel when consent was given and the player asked;
//               spinners stopped; the pending show dropped --> failed
//   ready     --request: show-----------------> showing
//   loading/failed --request: show pending, load (one load in flight) --> loading
//   showing   --opened: spinners stopped, game paused; --reward: paid once;
//               --dismissed: advert panel hidden, game resumed (not while the app is away),
//               next load ------------------------> loading
//   showing   --show failure: spinners stopped, advert panel as for a load error, next load
//
// A request without a unit is answered as a load error. The reward is 10 coins, or 5 when the
// video was asked for from the hint panel with the earn-coins panel closed: the amount is
// fixed when the video is asked for, whatever shows when the reward arrives, and one video
// pays at most once, also when its reward comes before `opened`, twice, or after dismissal.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/coin_balance.h"
#include "economy/economy_host.h"
#include "platform/ads/rewarded_video_service.h"

namespace qv::economy {

class RewardedVideos {
public:
    static constexpr int kVideoCoins = 10;
    static constexpr int WATCH_VIDEO_COINS = 5;  // a video asked for from the hint panel

    RewardedVideos(EconomyHost& host, CoinBalance& coins, ads::RewardedVideoService& service)
        : host_(host), coins_(coins), service_(service) {}

    // ---- fields, under the game's names
    std::unique_ptr<ads::RewardedVideoUnit> rewardedVideoAd;  // null until set up, or unsupported
    std::string Rewaredvideoads;  // the unit id
    bool IWantToSeeVideoNow = false;
    bool rewardbtnclk = false;

    // ---- set-up
    // Screen frame 3: the mediation adapter, the flags cleared, the unit id, the platform.
    void setUpAtPurchase(const std::string& unitId);
    void InitAdIronSource();
    void InitAdverts();
    // The service's start (the consent gate's `adintialize`): initialise, then InitRewarded.
    void initializeAdverts();
    void InitRewarded();

    // ---- the request and show cycle
    void LoadRewarded();
    void displayIncentivizedAd();
    void ShowRewarded();
    // A panel the player closed or confirmed: a show still waiting for its load is dropped,
    // so no video comes up unasked over play.
    void cancelPendingShow();

    // ---- the unit's events
    void R_loadedHandler();
    void R_errorHandler(int code);
    void R_openedHandler();
    void rewardHandler();
    void R_closedHandler();
    void R_showFailedHandler(int code);
    void doWatchVideoAction() { rewardHandler(); }
    // Pays `amount`: the balance, the refresh with its save, a second save, the cloud check.
    void WatchVideoSuccess(int amount);

    bool loadInFlight() const { return loading_; }
    bool videoShowing() const { return showing_; }

private:
    // The request's amount, from where the player is when asking.
    int amountForRequest();
    void startShow();
    void stopSpinners();
    void showAdvertPanelIfAsked();

    EconomyHost& host_;
    CoinBalance& coins_;
    ads::RewardedVideoService& service_;
    bool loading_ = false;
    bool showing_ = false;
    int requestedAmount_ = kVideoCoins;
    struct Video {
        int amount;
        bool paid = false;
    };
    std::optional<Video> video_;  // the video shown last, until it has paid
};

}  // namespace qv::economy
