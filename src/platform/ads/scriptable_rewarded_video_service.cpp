// Rewarded videos answered by the test; see scriptable_rewarded_video_service.h.
#include "platform/ads/scriptable_rewarded_video_service.h"

#include <algorithm>

namespace qv::ads {

// The unit notes the game's calls in the service's list and sets flags; the service's answer
// methods test those flags and send the matching event through emit(). The service points at its
// newest unit without owning it, and only that unit is answered. An event runs later from the
// scheduler, and is dropped if its unit is no longer the newest. The unit must not outlive the
// service, which its destructor still uses.
class ScriptableRewardedVideoUnit final : public RewardedVideoUnit {
public:
    explicit ScriptableRewardedVideoUnit(ScriptableRewardedVideoService& service) : service_(service) {}
    ~ScriptableRewardedVideoUnit() override {
        // An older unit destroyed after a newer one was created must leave the newer one's pointer
        // alone.
        if (service_.unit_ == this) service_.unit_ = nullptr;
    }

    void setAdUnitId(std::string id) override { service_.calls_.push_back("id " + id); }
    // A scheduled event reads events_ when it runs, not when it is sent, so it reaches the new
    // subscriber.
    void setEvents(RewardedVideoEvents events) override { events_ = std::move(events); }
    void load() override {
        service_.calls_.push_back("load");
        // A flag and not a count: two loads before an answer are settled by one answerLoad().
        loadWaiting_ = true;
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        service_.calls_.push_back("show");
        if (!loaded_) {
            emit([this] { if (events_.showFailed) events_.showFailed(kNotReady); });
            return;
        }
        // The showing uses up the video, so a second show() without another load fails with
        // kNotReady.
        loaded_ = false;
        shown_ = true;
    }

    void emit(std::function<void()> event) {
        // The unit may be gone when the event comes due.
        service_.deliver([&service = service_, event = std::move(event), self = this] {
            // Compares addresses only, so `self` is not followed unless it is still the current
            // unit.
            if (service.unit_ == self) event();
        });
    }

    ScriptableRewardedVideoService& service_;
    RewardedVideoEvents events_;
    bool loadWaiting_ = false;
    bool loaded_ = false;
    bool shown_ = false;
};

// Pending tasks hold a reference to the service and must not run once it is gone.
ScriptableRewardedVideoService::~ScriptableRewardedVideoService() {
    for (time::TimerId id : timers_) scheduler_.cancel(id);
}

std::unique_ptr<RewardedVideoUnit> ScriptableRewardedVideoService::createRewardedVideo() {
    // Noted before the support check, so a refused creation is counted too.
    calls_.push_back("create");
    if (!supported || !rewardedSupported) return nullptr;
    auto unit = std::make_unique<ScriptableRewardedVideoUnit>(*this);
    unit_ = unit.get();
    return unit;
}

void ScriptableRewardedVideoService::deliver(std::function<void()> task) {
    timers_.push_back(scheduler_.callAfter(0, std::move(task)));
}

bool ScriptableRewardedVideoService::answerLoad(bool ok, int code) {
    if (!unit_ || !unit_->loadWaiting_) return false;
    // The wait ends at once but loaded_ is set only when the event runs; in between, loadWaiting()
    // and loaded() are both false.
    unit_->loadWaiting_ = false;
    ScriptableRewardedVideoUnit* unit = unit_;
    unit->emit([unit, ok, code] {
        if (ok) {
            unit->loaded_ = true;
            if (unit->events_.loaded) unit->events_.loaded();
        } else if (unit->events_.loadFailed) {
            unit->events_.loadFailed(code);
        }
    });
    return true;
}

bool ScriptableRewardedVideoService::open() {
    if (!unit_ || !unit_->shown_) return false;
    ScriptableRewardedVideoUnit* unit = unit_;
    unit->emit([unit] { if (unit->events_.opened) unit->events_.opened(); });
    return true;
}

bool ScriptableRewardedVideoService::reward() {
    if (!unit_ || !unit_->shown_) return false;
    ScriptableRewardedVideoUnit* unit = unit_;
    unit->emit([unit] { if (unit->events_.rewarded) unit->events_.rewarded(); });
    return true;
}

// shown_ stays set, so a test can send the reward after the dismissal as well as before it.
bool ScriptableRewardedVideoService::dismiss() {
    if (!unit_ || !unit_->shown_) return false;
    ScriptableRewardedVideoUnit* unit = unit_;
    unit->emit([unit] { if (unit->events_.dismissed) unit->events_.dismissed(); });
    return true;
}

bool ScriptableRewardedVideoService::failShow(int code) {
    if (!unit_ || !unit_->shown_) return false;
    // After a failed showing, open(), reward() and dismiss() return false until the next
    // successful show().
    unit_->shown_ = false;
    ScriptableRewardedVideoUnit* unit = unit_;
    unit->emit([unit, code] { if (unit->events_.showFailed) unit->events_.showFailed(code); });
    return true;
}

bool ScriptableRewardedVideoService::loadWaiting() const { return unit_ && unit_->loadWaiting_; }
bool ScriptableRewardedVideoService::loaded() const { return unit_ && unit_->loaded_; }

// Matches whole entries, so a unit id is counted as "id " followed by the id.
int ScriptableRewardedVideoService::count(const std::string& call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace qv::ads
