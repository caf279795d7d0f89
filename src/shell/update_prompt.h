// The app's own updates: the store's in-app update check at start-up, the offers feed with
// the latest released version, the update prompt `updatepop` for an outdated app and the
// update reward `rewardPanel` of 50 coins on the updated app, paid once.
//
// The feed's address is configured as "shell": {"offersFeedBase": "http://127.0.0.1:8642"};
// the path "/multipleoffers/SeasonalOfferXML.xml" and a cache-busting query follow it.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/request_handle.h"

namespace qv::store {
class AppUpdateService;
struct UpdateCheckResult;
}

namespace qv::shell {

class GameShell;

class UpdatePrompt {
public:
    static constexpr int kUpdateReward = 50;
    static constexpr const char* kDefaultFeedBase = "http://127.0.0.1:8642";

    // A null store service: the device has none.
    UpdatePrompt(GameShell& shell, store::AppUpdateService* store);

    // Start-up: asks the store's update service, when the device has one.
    void checkStoreUpdate();
    void inAppUpdates_successHandler(const store::UpdateCheckResult& result);
    void inAppUpdates_failedHandler() {}

    // Starts the fetch of the offers feed (one at a time, once per launch).
    void LoadExternalOffers();
    void ErrorExternalOffers() {}
    // The feed's text: its version element's `id` goes to processUpdateXML; a feed that is
    // no feed changes nothing.
    void processXML(std::string_view feed);
    // The prompt and reward rules for the feed's version text, which becomes the shell's
    // `version1` (empty until a feed arrives).
    void processUpdateXML(const std::string& version);

    // The reward is due: the prompt was seen and the app now runs the feed's version.
    bool rewardDue() const;
    // The title's decision: rewardPanel shows when the reward is due, else it hides.
    void showRewardPanelIfDue();
    // The press on `claim`: 50 coins, once; the panel hides, the balance is shown and saved.
    void claim();

    bool feedRequested() const { return requested_; }

private:
    void wireButtons();
    void setIsUpdateClicked(bool value);

    GameShell& shell_;
    store::AppUpdateService* store_;
    net::RequestHandle request_;
    bool requested_ = false;
};


}  // namespace qv::shell
