// The game's rewarded videos; see rewarded_videos.h.
#include "economy/rewarded_videos.h"

#include "platform/display/clip.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

// Turns a tap on a video button into a show, and the unit's events into changes of spinners,
// panels, pause state and coins. Loads start in LoadRewarded and shows in startShow, with
// loading_, showing_ and IWantToSeeVideoNow deciding between starting, waiting and ignoring. The
// unit's events come back through the lambdas of InitRewarded and move these flags on.
// setUpAtPurchase has to run before initializeAdverts, because InitRewarded hands the unit its id
// as soon as it creates it.
constexpr int kFirstScreen = 9;

// Does nothing for a null holder, or when the name leads to no clip. With `hide` false the spinner
// stays visible, resting on its first frame.
void stopSpinner(display::Clip* holder, const char* name, bool hide) {
    if (!holder) return;
    auto spinner = std::dynamic_pointer_cast<display::Clip>(holder->findByPath(name));
    if (!spinner) return;
    if (hide) spinner->setVisible(false);
    spinner->gotoAndStop(1);
}

}  // namespace

void RewardedVideos::setUpAtPurchase(const std::string& unitId) {
    InitAdIronSource();
    IWantToSeeVideoNow = false;
    Rewaredvideoads = unitId;
    InitAdverts();
    rewardbtnclk = false;
}

void RewardedVideos::InitAdIronSource() {
    if (!service_.isMediationSupported()) return;
    service_.initializeMediation();
    service_.validateMediationIntegration();
}

void RewardedVideos::InitAdverts() {
    if (service_.isSupported()) service_.setUpPlatform();
}

void RewardedVideos::initializeAdverts() {
    if (service_.isSupported()) service_.initialize();
    InitRewarded();
}

void RewardedVideos::InitRewarded() {
    // An existing unit is kept, so a second call neither replaces it nor gives it a changed
    // Rewaredvideoads.
    if (rewardedVideoAd || !service_.isSupported() || !service_.isRewardedVideoSupported()) return;
    rewardedVideoAd = service_.createRewardedVideo();
    if (!rewardedVideoAd) return;
    rewardedVideoAd->setAdUnitId(Rewaredvideoads);
    // The unit lives and dies with this area, and with it every event still on its way.
    rewardedVideoAd->setEvents(ads::RewardedVideoEvents{
        .loaded = [this] { R_loadedHandler(); },
        .loadFailed = [this](int code) { R_errorHandler(code); },
        .opened = [this] { R_openedHandler(); },
        .rewarded = [this] { doWatchVideoAction(); },
        .dismissed = [this] { R_closedHandler(); },
        .showFailed = [this](int code) { R_showFailedHandler(code); },
    });
    LoadRewarded();
}

void RewardedVideos::LoadRewarded() {
    if (!rewardedVideoAd || loading_) return;  // one load in flight: its answer serves everyone
    // Set before load(), so that an answer arriving inside that call clears the flag for good
    // instead of having it raised again afterwards.
    loading_ = true;
    rewardedVideoAd->load();
}

int RewardedVideos::amountForRequest() {
    display::Clip* hint = host_.hintContainer();
    display::Clip* earn = host_.earnCoinsPanel();
    // Only the hint panel alone gives 5. With both panels on stage, or neither, the amount is 10.
    const bool fromHintPanel = hint && hint->visibleOnStage() && !(earn && earn->visibleOnStage());
    return fromHintPanel ? WATCH_VIDEO_COINS : kVideoCoins;
}

void RewardedVideos::displayIncentivizedAd() {
    rewardbtnclk = true;
    requestedAmount_ = amountForRequest();
    display::Clip* earn = host_.earnCoinsPanel();
    if (host_.screenFrame() >= kFirstScreen && earn && earn->visibleOnStage()) {
        if (auto pros1 = std::dynamic_pointer_cast<display::Clip>(earn->findByPath("pros1"))) {
            pros1->setVisible(true);
            pros1->gotoAndPlay(2);
        }
    }
    ShowRewarded();
}

void RewardedVideos::ShowRewarded() {
    if (!rewardedVideoAd) {
        // Nothing could ever answer this request: it is answered as a video that failed.
        R_errorHandler(ads::kInternalError);
        return;
    }
    if (showing_) return;  // one video at a time
    if (rewardedVideoAd->isLoaded()) {
        startShow();
        return;
    }
    // Raised before the load, whose answer looks at it. When a load is already in flight,
    // LoadRewarded returns at once and that earlier load's R_loadedHandler picks up the request.
    IWantToSeeVideoNow = true;
    LoadRewarded();
}

void RewardedVideos::startShow() {
    IWantToSeeVideoNow = false;
    showing_ = true;
    // The amount is copied here, so a request made while this video plays changes requestedAmount_
    // but not what this video pays. It also replaces the previous video's record. Both this and
    // showing_ are set before show(), ready for events raised within it.
    video_ = Video{requestedAmount_};
    rewardedVideoAd->show();
}

void RewardedVideos::cancelPendingShow() {
    // The load itself goes on; its video then stays ready for the next request.
    if (!IWantToSeeVideoNow) return;
    IWantToSeeVideoNow = false;
    stopSpinners();
}

void RewardedVideos::R_loadedHandler() {
    loading_ = false;
    if (!IWantToSeeVideoNow) return;
    IWantToSeeVideoNow = false;
    if (rewardedVideoAd && rewardedVideoAd->isLoaded() && !showing_) startShow();
}

void RewardedVideos::showAdvertPanelIfAsked() {
    // A failed load that nobody asked for leaves the panel alone. Clearing the flag below lets one
    // tap raise the panel once at most.
    if (!host_.state().fields().consent_showed || !rewardbtnclk) return;
    if (display::Clip* adspanel = host_.adspanel()) adspanel->setVisible(true);
    rewardbtnclk = false;
}

// Also called by ShowRewarded when there is no unit, so nothing here may touch rewardedVideoAd. It
// starts no new load, which keeps a lasting failure from looping; the next request tries again.
void RewardedVideos::R_errorHandler(int) {
    loading_ = false;
    // A later load (the one after the next dismissal, say) must not bring up this request.
    IWantToSeeVideoNow = false;
    showAdvertPanelIfAsked();
    stopSpinners();
}

void RewardedVideos::stopSpinners() {
    display::Clip* earn = host_.earnCoinsPanel();
    if (host_.screenFrame() >= kFirstScreen && earn && earn->visibleOnStage()) stopSpinner(earn, "pros1", true);
    stopSpinner(host_.hintPanel(), "pros", false);
}

void RewardedVideos::R_openedHandler() {
    display::Clip* earn = host_.earnCoinsPanel();
    if (host_.screenFrame() >= kFirstScreen && earn && earn->visibleOnStage()) {
        stopSpinner(earn, "pros1", true);
        host_.logRewardVideoClickedEvent();
    }
    stopSpinner(host_.hintPanel(), "pros", false);
    // The level's copy comes back before the reward can arrive.
    coins_.syncWithLevel();
    host_.deActivate();
}

void RewardedVideos::rewardHandler() {
    // With an amount of 5, the first event adds 5 and sets `paid`; a second event for the same
    // video stops here.
    if (!video_ || video_->paid) return;  // at most one reward per video
    video_->paid = true;
    WatchVideoSuccess(video_->amount);
}

void RewardedVideos::WatchVideoSuccess(int amount) {
    coins_.addCoins(amount);
    coins_.updateCoins();
    host_.state().storeData1();
    host_.CheckNetBeforeSave();
}

void RewardedVideos::R_closedHandler() {
    // video_ is kept, unlike after a failed show, so that a reward arriving after the dismissal
    // still finds its amount.
    showing_ = false;
    if (display::Clip* adspanel = host_.adspanel(); adspanel && adspanel->visible()) adspanel->setVisible(false);
    stopSpinners();
    // Away from the app the player comes back to the pause popup and resumes from there.
    if (host_.appActive()) host_.continueFun();
    LoadRewarded();
}

void RewardedVideos::R_showFailedHandler(int) {
    showing_ = false;
    // A video that never came up must not pay: with video_ empty, rewardHandler returns at once.
    video_.reset();
    showAdvertPanelIfAsked();
    stopSpinners();
    LoadRewarded();
}

}  // namespace qv::economy
