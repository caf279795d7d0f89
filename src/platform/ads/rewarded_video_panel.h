// The rewarded video of the local adverts service, drawn on the stage by code: an opaque
// full-screen picture that keeps every touch from the game below, an "Advert" badge, a dial
// with the seconds left, a progress bar, a line that says what closing now means, and the
// close button "closeBtn" once the video may be closed. The panel itself is named
// "rewardedVideo"; the countdown's number is "countdown", the line "videoMessage".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/clip.h"

namespace qv::display {
class Shape;
class TextField;
}

namespace qv::ads {

// What the video says, in one language. `lang` is the BCP 47 tag of the texts.
struct RewardedVideoTexts {
    std::string badge = "Advert";
    std::string watching = "Watch to the end to get your coins.";
    std::string forfeit = "Close now and you get no coins.";
    std::string earned = "Done! Your coins are waiting.";
    std::string close = "Close";
    std::string lang = "en";
};

class RewardedVideoPanel : public display::Clip {
public:
    static constexpr const char* kName = "rewardedVideo";
    using Closed = std::function<void()>;

    // `closed` runs on the first tap of the close button once it shows (a double tap closes
    // once).
    RewardedVideoPanel(const RewardedVideoTexts& texts, Closed closed);

    // The countdown: `elapsed` of `length` ms played.
    void showProgress(std::int64_t elapsed, std::int64_t length);
    // The close button appears; `forfeits` says closing now gives no reward.
    void offerClose(bool forfeits);
    // The video has played to its end: the reward is earned.
    void finish();
    bool closeOffered() const;

private:
    void addCoin();
    void addCloseButton(const std::string& caption, const std::string& lang);

    RewardedVideoTexts texts_;
    Closed closed_;
    bool done_ = false;
    std::shared_ptr<display::TextField> countdown_;
    std::shared_ptr<display::Clip> dial_;
    std::shared_ptr<display::Clip> coin_;
    std::shared_ptr<display::Shape> pill_;
    std::shared_ptr<display::TextField> message_;
    std::shared_ptr<display::Shape> bar_;
    std::shared_ptr<display::Clip> closeBtn_;
};

}  // namespace qv::ads
