// The rewarded videos of the adverts service on a desktop: a video is drawn in the game as a
// full-screen panel above everything (RewardedVideoPanel), its countdown driven by scheduler
// timers, since the frame rate is 0 while the game is paused under it. What the service does
// comes from the configuration, `config["ads"]["rewarded"]`; these are the defaults:
//
//   "ads": {"rewarded": {"supported": true, "loadDelayMs": 1000, "loadFails": 0,
//                        "showFails": false, "videoMs": 15000, "closableAfterMs": 5000,
//                        "earlyCloseForfeits": true, "reward": "beforeDismiss"}}
//
// `loadFails` is how many loads of the launch fail before loads succeed (true: every one);
// `reward` is "beforeDismiss" (the reward comes when the video has played to its end, while
// it still shows) or "afterDismiss" (it comes right after the dismissal).
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/ads/rewarded_video_panel.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/time/scheduler.h"

namespace qv::display {
class Stage;
}

namespace qv::ads {

struct LocalRewardedConfig {
    static constexpr int kEveryLoad = std::numeric_limits<int>::max();

    bool supported = true;
    time::Millis loadDelayMs = 1000;
    int failingLoads = 0;  // the first this many loads of the launch fail
    bool showFails = false;
    time::Millis videoMs = 15000;
    time::Millis closableAfterMs = 5000;  // at or past videoMs: closable only at the end
    bool earlyCloseForfeits = true;
    bool rewardBeforeDismiss = true;
};

// Reads `config["ads"]["rewarded"]`; missing or mistyped values keep their defaults.
LocalRewardedConfig localRewardedConfig(const nlohmann::json& config);

class LocalRewardedVideoService final : public RewardedVideoService {
public:
    using TextsProvider = std::function<RewardedVideoTexts()>;

    // The stage shows the videos; `texts` is asked at each show (the game's language may
    // have changed); without it the video speaks English.
    LocalRewardedVideoService(time::Scheduler& scheduler, display::Stage& stage, LocalRewardedConfig config,
                              TextsProvider texts = {});

    bool isSupported() const override { return config_.supported; }
    // A desktop has no mediation adapter.
    bool isMediationSupported() const override { return false; }
    bool isRewardedVideoSupported() const override { return config_.supported; }
    void setUpPlatform() override {}
    void initialize() override {}
    void initializeMediation() override {}
    void validateMediationIntegration() override {}
    std::unique_ptr<RewardedVideoUnit> createRewardedVideo() override;

private:
    friend class LocalRewardedVideoUnit;

    time::Scheduler& scheduler_;
    display::Stage& stage_;
    LocalRewardedConfig config_;
    TextsProvider texts_;
    int loadsAnswered_ = 0;  // across the launch's units: "the first N loads fail"
};

}  // namespace qv::ads
