// Rewarded videos that answer when a test says: loads wait until the test answers them, a
// shown video opens, pays and is dismissed when the test says so, in any order it likes, and
// each answer is delivered as a scheduler event (on the next advance of the clock), never
// inside the call. The calls the game made are kept in order.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/rewarded_video_service.h"
#include "platform/time/scheduler.h"

namespace qv::ads {

class ScriptableRewardedVideoUnit;

class ScriptableRewardedVideoService final : public RewardedVideoService {
public:
    explicit ScriptableRewardedVideoService(time::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~ScriptableRewardedVideoService() override;
    ScriptableRewardedVideoService(const ScriptableRewardedVideoService&) = delete;
    ScriptableRewardedVideoService& operator=(const ScriptableRewardedVideoService&) = delete;

    bool isSupported() const override { return supported; }
    bool isMediationSupported() const override { return mediationSupported; }
    bool isRewardedVideoSupported() const override { return rewardedSupported; }
    void setUpPlatform() override { calls_.push_back("setUpPlatform"); }
    void initialize() override { calls_.push_back("initialize"); }
    void initializeMediation() override { calls_.push_back("initializeMediation"); }
    void validateMediationIntegration() override { calls_.push_back("validateMediationIntegration"); }
    std::unique_ptr<RewardedVideoUnit> createRewardedVideo() override;

    bool supported = true;
    bool mediationSupported = false;
    bool rewardedSupported = true;

    // The newest unit's answers. Each is false when the unit has nothing to answer: no unit,
    // no load waiting (answerLoad), no video shown (open, reward, dismiss, failShow).
    bool answerLoad(bool loaded, int code = kNoFill);
    bool open();
    bool reward();
    bool dismiss();
    bool failShow(int code = kInternalError);

    bool loadWaiting() const;
    bool loaded() const;
    // "setUpPlatform", "initialize", ..., "create", "id ID", "load", "show", in order.
    const std::vector<std::string>& calls() const { return calls_; }
    int count(const std::string& call) const;

private:
    friend class ScriptableRewardedVideoUnit;
    void deliver(std::function<void()> task);

    time::Scheduler& scheduler_;
    ScriptableRewardedVideoUnit* unit_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<time::TimerId> timers_;
};

}  // namespace qv::ads
