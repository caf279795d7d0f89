// The adverts service's rewarded videos, as the device offers them: whether the service (and
// its mediation adapter, and rewarded videos) is supported, its set-up, and rewarded-video
// units that load a video, report whether one is loaded and show it. Every answer of a unit
// (loaded, load failure, opened, rewarded, dismissed, show failure) arrives later as a
// scheduler event, never inside the call, as a device service answers from its own thread
// through the app's event queue.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv::ads {

// Error codes a unit reports with a failure; the game does not act on them.
enum RewardedVideoError : int {
    kInternalError = 0,
    kInvalidRequest = 1,  // e.g. no unit id
    kNetworkError = 2,
    kNoFill = 3,          // no video to be had
    kNotReady = 4,        // show without a loaded video
    kAlreadyShowing = 5,  // show while another video is on the screen
};

struct RewardedVideoEvents {
    std::function<void()> loaded{};
    std::function<void(int code)> loadFailed{};
    std::function<void()> opened{};     // the video's full-screen content is shown
    std::function<void()> rewarded{};   // the reward was earned
    std::function<void()> dismissed{};  // the full-screen content is gone
    std::function<void(int code)> showFailed{};
};

class RewardedVideoUnit {
public:
    virtual ~RewardedVideoUnit() = default;
    virtual void setAdUnitId(std::string id) = 0;
    // Replaces the subscriber; events already on their way go to the new one.
    virtual void setEvents(RewardedVideoEvents events) = 0;
    // Loads one video with a default request: later `loaded` or `loadFailed`. A load asked
    // for while one is in flight is answered by that one.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video (used up by the showing): later `opened`, then `rewarded` and
    // `dismissed` in the order the service sends them; or `showFailed`.
    virtual void show() = 0;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual bool isSupported() const = 0;
    virtual bool isMediationSupported() const = 0;
    virtual bool isRewardedVideoSupported() const = 0;
    // The advertising platform's settings, then the service's start.
    virtual void setUpPlatform() = 0;
    virtual void initialize() = 0;
    // The mediation adapter's start and its integration check.
    virtual void initializeMediation() = 0;
    virtual void validateMediationIntegration() = 0;
    // A new unit; null when rewarded videos are not supported. The unit may outlive nothing
    // but the service.
    virtual std::unique_ptr<RewardedVideoUnit> createRewardedVideo() = 0;
};

}  // namespace qv::ads
