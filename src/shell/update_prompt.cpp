// The store's update check, the offers feed, the update prompt and its reward; see
// update_prompt.h.
#include "shell/update_prompt.h"

#include "platform/display/event.h"
#include "platform/net/http_service.h"
#include "platform/store/app_update_service.h"
#include "platform/time/scheduler.h"
#include "services/offers/offers_feed.h"
#include "services/offers/version_number.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"

namespace qv::shell {
namespace {

// Stalling feeds end: the prompt is worth nothing to a start-up that waits for ever.
constexpr time::Millis kFeedTimeoutMs = 20000;

// Checks presence and type at each level before reading. Indexing a const JSON object with a
// missing key is undefined, and get on a non-string throws; with the checks, either case ends at
// the default address.
std::string feedBase(const nlohmann::json& config) {
    if (config.is_object() && config.contains("shell") && config["shell"].is_object()) {
        const nlohmann::json& shell = config["shell"];
        if (shell.contains("offersFeedBase") && shell["offersFeedBase"].is_string()) {
            return shell["offersFeedBase"].get<std::string>();
        }
    }
    return UpdatePrompt::kDefaultFeedBase;
}

// Gives null when the lookup finds nothing or finds something other than a clip, so each caller
// tests the result before using it.
std::shared_ptr<display::Clip> clipNamed(GameShell& shell, const char* name) {
    return std::dynamic_pointer_cast<display::Clip>(shell.findByPath(name));
}

}  // namespace

UpdatePrompt::UpdatePrompt(GameShell& shell, store::AppUpdateService* store) : shell_(shell), store_(store) {}

void UpdatePrompt::checkStoreUpdate() {
    if (!store_ || !store_->isSupported()) return;
    store_->checkForUpdate([this](const store::UpdateCheckResult& r) { inAppUpdates_successHandler(r); },
                          [this](const std::string&) { inAppUpdates_failedHandler(); });
}

void UpdatePrompt::inAppUpdates_successHandler(const store::UpdateCheckResult& result) {
    if (result.updateAvailable && store_) store_->startUpdateFlow();
}

void UpdatePrompt::LoadExternalOffers() {
    if (requested_) return;
    // Set before the request starts and not cleared by an error, so a failed fetch is not tried
    // again by this object.
    requested_ = true;
    net::HttpOptions options;
    options.maxBytes = offers::kOffersFeedMaxBytes;
    options.timeoutMs = kFeedTimeoutMs;
    const std::string url = offers::offersFeedUrl(feedBase(shell_.services().config), shell_.services().scheduler.now());
    net::HttpCallbacks callbacks;
    callbacks.onComplete = [this](net::HttpResponse response) {
        // Only a 200 answer is the feed: an error page is no version.
        if (response.status != 200) {
            ErrorExternalOffers();
            return;
        }
        processXML(response.text());
    };
    callbacks.onError = [this](const net::HttpError&) { ErrorExternalOffers(); };
    request_ = shell_.services().http.get(url, options, std::move(callbacks));
}

void UpdatePrompt::processXML(std::string_view feed) {
    const Result<std::string> version = offers::readOfferVersion(feed, offers::versionElementFor(shell_.bit));
    if (!version) {
        // Returning here leaves version1 as it was, so neither the prompt nor the reward is
        // decided on a feed that could not be read.
        shell_.notifyurl("The offers feed was not read: " + version.error());
        return;
    }
    processUpdateXML(*version);
}

void UpdatePrompt::processUpdateXML(const std::string& version) {
    // Stored before the decisions below, because rewardDue() reads the version from the shell and
    // not from the argument.
    shell_.version1 = version;
    if (offers::isNewerVersion(version, shell_.CurrentVer)) {
        if (auto pop = clipNamed(shell_, "updatepop")) {
            // The prompt was made with the main clip, before the saved language was read.
            for (const char* part : {"txt1", "txt2", "goStoreBtn", "closeBtn"}) {
                showLanguagePage(pop.get(), part, shell_.languge());
            }
            wireButtons();
            pop->setVisible(true);
        }
        // The flag is recorded and saved when the newer version is found, without waiting for a
        // press on either button. It is what makes the reward due on a later launch, once the
        // running version matches the feed's.
        setIsUpdateClicked(true);
    }
    // The title can be entered before the feed arrives, while version1 is still empty and no
    // reward can be decided. A player already standing there gets the decision now.
    if (shell_.currentLabel() == "title1" && rewardDue()) showRewardPanelIfDue();
}

// Both halves are needed. The flag alone is also set on the outdated app straight after the
// prompt, and the version match alone also holds for a player who was never prompted.
bool UpdatePrompt::rewardDue() const {
    return shell_.fields().IsUpdateClicked && offers::isSameVersion(shell_.version1, shell_.CurrentVer);
}

void UpdatePrompt::showRewardPanelIfDue() {
    auto panel = clipNamed(shell_, "rewardPanel");
    if (!panel) return;
    const bool due = rewardDue();
    panel->setVisible(due);
    if (!due) return;
    if (auto claimBtn = panel->findByPath("claim")) {
        claimBtn->addEventListener(display::EventType::Tap, "claim", [this](const display::Event&) { claim(); });
    }
}

void UpdatePrompt::claim() {
    // A second press before the panel has gone pays nothing.
    if (!shell_.fields().IsUpdateClicked) return;
    if (auto panel = clipNamed(shell_, "rewardPanel")) panel->setVisible(false);
    shell_.coins().addCoins(kUpdateReward);
    // Cleared in the live fields and in the saved record before updateCoins() saves, so the added
    // coins and the spent flag go into the same save. Saving the coins with the flag still set
    // would make the reward due again at the next launch.
    shell_.fields().IsUpdateClicked = false;
    shell_.stateRecord()["IsUpdateClicked"] = false;
    // The refresh shows the balance on the title or the earn-coins panel, sets "tcoin" and saves.
    shell_.updateCoins();
}

// Finds the prompt by name again and wires whichever of the two buttons exists; a missing one is
// skipped without stopping the other.
void UpdatePrompt::wireButtons() {
    auto pop = clipNamed(shell_, "updatepop");
    if (!pop) return;
    if (auto go = pop->findByPath("goStoreBtn")) {
        go->addEventListener(display::EventType::Tap, "goStore", [this](const display::Event&) {
            if (shell_.services().openLink) shell_.services().openLink(shell_.storeUrl);
        });
    }
    if (auto close = pop->findByPath("closeBtn")) {
        close->addEventListener(display::EventType::Tap, "closeUpdate", [this](const display::Event&) {
            // Looked up at the tap, not captured: a listener on the button that held a shared
            // pointer to the surrounding clip would keep that clip alive through its own child.
            if (auto p = clipNamed(shell_, "updatepop")) p->setVisible(false);
        });
    }
}

// Writes the live field and the saved record together so that they agree, then saves. claim()
// makes the same two writes itself and leaves the saving to updateCoins().
void UpdatePrompt::setIsUpdateClicked(bool value) {
    shell_.fields().IsUpdateClicked = value;
    shell_.stateRecord()["IsUpdateClicked"] = value;
    shell_.storeData1();
}

}  // namespace qv::shell
