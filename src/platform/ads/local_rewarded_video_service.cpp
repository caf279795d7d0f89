// The desktop's rewarded videos; see local_rewarded_video_service.h.
#include "platform/ads/local_rewarded_video_service.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace qv::ads {
namespace {

// Simulates rewarded videos with scheduler timers and a drawn panel, following a configuration
// that can make loads or shows fail. Each unit goes from load to show, then ticks until the video
// ends or the player closes it. Events are sent from scheduler tasks, so a caller hears nothing
// inside load or show. Units share the service's configuration and its count of answered loads,
// and they refer back to the service, which must outlive them.
constexpr time::Millis kTickMs = 100;  // the countdown's and the progress bar's step

// Missing or non-integer values give the fallback; negative ones become 0.
time::Millis millis(const nlohmann::json& section, const char* key, time::Millis fallback) {
    if (!section.contains(key) || !section[key].is_number_integer()) return fallback;
    return std::max<time::Millis>(0, section[key].get<time::Millis>());
}

}  // namespace

LocalRewardedConfig localRewardedConfig(const nlohmann::json& config) {
    LocalRewardedConfig c;
    if (!config.is_object() || !config.contains("ads") || !config["ads"].is_object()) return c;
    const nlohmann::json& ads = config["ads"];
    if (!ads.contains("rewarded") || !ads["rewarded"].is_object()) return c;
    const nlohmann::json& r = ads["rewarded"];
    auto flag = [&](const char* key, bool& out) {
        if (r.contains(key) && r[key].is_boolean()) out = r[key].get<bool>();
    };
    flag("supported", c.supported);
    flag("showFails", c.showFails);
    flag("earlyCloseForfeits", c.earlyCloseForfeits);
    c.loadDelayMs = millis(r, "loadDelayMs", c.loadDelayMs);
    // At least 1, so the immediate tick at elapsed 0 cannot end the video before it has begun.
    c.videoMs = std::max<time::Millis>(1, millis(r, "videoMs", c.videoMs));
    c.closableAfterMs = millis(r, "closableAfterMs", c.closableAfterMs);
    if (r.contains("loadFails")) {
        const nlohmann::json& fails = r["loadFails"];
        if (fails.is_boolean()) c.failingLoads = fails.get<bool>() ? LocalRewardedConfig::kEveryLoad : 0;
        if (fails.is_number_integer()) {
            // Clamped while still 64-bit, so a huge number cannot wrap when narrowed to int; -3
            // becomes 0.
            c.failingLoads = static_cast<int>(std::clamp<std::int64_t>(fails.get<std::int64_t>(), 0,
                                                                       LocalRewardedConfig::kEveryLoad));
        }
    }
    // Any other string keeps the default order.
    if (r.contains("reward") && r["reward"].is_string()) {
        const std::string when = r["reward"].get<std::string>();
        if (when == "beforeDismiss") c.rewardBeforeDismiss = true;
        if (when == "afterDismiss") c.rewardBeforeDismiss = false;
    }
    return c;
}

// One unit: at most one load in flight, at most one video on the screen.
class LocalRewardedVideoUnit final : public RewardedVideoUnit {
public:
    explicit LocalRewardedVideoUnit(LocalRewardedVideoService& service) : service_(service) {}
    ~LocalRewardedVideoUnit() override {
        // The tasks capture this. The repeating tick is not in pending_, so removePanel cancels
        // it.
        for (time::TimerId id : pending_) service_.scheduler_.cancel(id);
        removePanel();
    }

    void setAdUnitId(std::string id) override { id_ = std::move(id); }
    void setEvents(RewardedVideoEvents events) override { events_ = std::move(events); }
    bool isLoaded() const override { return loaded_; }

    void load() override {
        // A second call during a load adds nothing; the load in flight gives the one answer.
        if (loading_) return;
        loading_ = true;
        later(service_.config_.loadDelayMs, [this] {
            // Cleared before any event, so a handler can call load again at once.
            loading_ = false;
            const LocalRewardedConfig& c = service_.config_;
            // The id is read when the load completes, so it may be set after load is called. This
            // failure does not use up one of the configured failing loads.
            if (id_.empty()) return failLoad(kInvalidRequest);
            // With failingLoads at 2, the counts 0 and 1 fail and the third load, seeing 2,
            // succeeds. The count belongs to the service, so a new unit does not restart it.
            if (service_.loadsAnswered_ < c.failingLoads) {
                ++service_.loadsAnswered_;
                return failLoad(kNoFill);
            }
            ++service_.loadsAnswered_;
            loaded_ = true;
            if (events_.loaded) events_.loaded();
        });
    }

    void show() override {
        // Tested first, so a video loaded during playback is not used up by a show that is
        // refused.
        if (panel_) return answer([this] { if (events_.showFailed) events_.showFailed(kAlreadyShowing); });
        if (!loaded_) return answer([this] { if (events_.showFailed) events_.showFailed(kNotReady); });
        // Cleared before the showFails test, so a failed show also costs the loaded video and
        // needs a new load.
        loaded_ = false;  // a video is shown once
        if (service_.config_.showFails) {
            return answer([this] { if (events_.showFailed) events_.showFailed(kInternalError); });
        }
        startVideo();
    }

private:
    void later(time::Millis delay, std::function<void()> task) {
        auto id = std::make_shared<time::TimerId>(0);
        *id = service_.scheduler_.callAfter(delay, [this, id, task = std::move(task)] {
            pending_.erase(*id);
            task();
        });
        // Recorded so the destructor can cancel it; the task removes its own id when it runs.
        pending_.insert(*id);
    }
    // Callers queue several of these in a row and depend on equal delays running in the order
    // queued.
    void answer(std::function<void()> event) { later(0, std::move(event)); }

    void failLoad(int code) {
        if (events_.loadFailed) events_.loadFailed(code);
    }

    void startVideo() {
        const RewardedVideoTexts texts = service_.texts_ ? service_.texts_() : RewardedVideoTexts{};
        panel_ = std::make_shared<RewardedVideoPanel>(texts, [this] { closeTapped(); });
        service_.stage_.root().addChild(panel_);  // above everything
        startedAt_ = service_.scheduler_.now();
        earned_ = false;
        tick_ = service_.scheduler_.callEvery(kTickMs, [this] { tick(); });
        // Queued before the first tick, so opened comes ahead of whatever that tick queues.
        answer([this] { if (events_.opened) events_.opened(); });
        tick();  // a video closable at once shows its button at once
    }

    void tick() {
        if (!panel_) return;
        const LocalRewardedConfig& c = service_.config_;
        // Taken from the clock, not from a tick count, so late ticks do not lengthen the video.
        const time::Millis elapsed = service_.scheduler_.now() - startedAt_;
        panel_->showProgress(elapsed, c.videoMs);
        // The end is tested before the close offer, so a closableAfterMs at or past videoMs never
        // offers an early close. With the defaults, closing is offered from 5000 ms and the video
        // ends at 15000.
        if (elapsed >= c.videoMs) {
            service_.scheduler_.cancel(tick_);
            tick_ = 0;
            earned_ = true;
            panel_->finish();
            // With afterDismiss set, closeTapped sends the reward instead.
            if (c.rewardBeforeDismiss) answer([this] { if (events_.rewarded) events_.rewarded(); });
            return;
        }
        if (elapsed >= c.closableAfterMs && !panel_->closeOffered()) panel_->offerClose(c.earlyCloseForfeits);
    }

    void closeTapped() {
        const LocalRewardedConfig& c = service_.config_;
        // Tells a close after the end from an early one.
        const bool finished = earned_;
        const bool pays = !finished && !c.earlyCloseForfeits;  // closed early, and closing early pays
        service_.scheduler_.cancel(tick_);  // the video stops at the tap: it cannot finish now
        tick_ = 0;
        // The panel goes after the tap's handlers have run: it is still being dispatched to.
        answer([this] { removePanel(); });
        // Covers the early close alone: a finished video had this reward queued by tick, and
        // sending it here would pay twice.
        if (pays && c.rewardBeforeDismiss) answer([this] { if (events_.rewarded) events_.rewarded(); });
        // Queued after the panel's removal, so a dismissed handler can show another loaded video
        // without getting kAlreadyShowing.
        answer([this] { if (events_.dismissed) events_.dismissed(); });
        // By default, a close at 7000 ms sends dismissed and no reward. With afterDismiss and no
        // forfeit, the same close sends dismissed, then rewarded.
        if ((finished || pays) && !c.rewardBeforeDismiss) {
            answer([this] { if (events_.rewarded) events_.rewarded(); });
        }
    }

    // Serves both the close and the destructor, so it copes with a stopped tick or no panel.
    void removePanel() {
        if (tick_) service_.scheduler_.cancel(tick_);
        tick_ = 0;
        if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
        panel_.reset();
    }

    LocalRewardedVideoService& service_;
    std::string id_;
    RewardedVideoEvents events_;
    bool loading_ = false;
    bool loaded_ = false;
    bool earned_ = false;
    time::Millis startedAt_ = 0;
    time::TimerId tick_ = 0;
    std::shared_ptr<RewardedVideoPanel> panel_;
    std::set<time::TimerId> pending_;  // cancelled with the unit
};

LocalRewardedVideoService::LocalRewardedVideoService(time::Scheduler& scheduler, display::Stage& stage,
                                                     LocalRewardedConfig config, TextsProvider texts)
    : scheduler_(scheduler), stage_(stage), config_(config), texts_(std::move(texts)) {}

std::unique_ptr<RewardedVideoUnit> LocalRewardedVideoService::createRewardedVideo() {
    // Callers must expect null when videos are configured as unsupported.
    if (!config_.supported) return nullptr;
    return std::make_unique<LocalRewardedVideoUnit>(*this);
}

}  // namespace qv::ads
