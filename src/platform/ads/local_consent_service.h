// The consent functions of the adverts service on a desktop: the status, the update and the
// form come from the configuration (`config["ads"]["consent"]`), the form is drawn on the
// stage, and the player's answer is kept in a file of its own in private storage, as a
// device keeps it: once answered, the next launch's update reports the consent as obtained.
//
//   "ads": {"consent": {"status": "required", "updateFails": false, "formAvailable": true,
//                       "formFails": false, "formLoadDelayMs": 300}}
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/ads/consent_form_panel.h"
#include "platform/ads/consent_service.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"

namespace qv::display {
class Stage;
}

namespace qv::ads {

struct LocalConsentConfig {
    // What the service reports while the player has not answered yet.
    ConsentStatus status = ConsentStatus::Required;
    bool updateFails = false;
    bool formAvailable = true;
    bool formFails = false;
    time::Millis formLoadDelayMs = 300;
};

// Reads `config["ads"]["consent"]`; missing or mistyped values keep their defaults.
LocalConsentConfig localConsentConfig(const nlohmann::json& config);

class LocalConsentService final : public ConsentService {
public:
    static constexpr const char* kAnswerFile = "ads_consent.json";
    using TextsProvider = std::function<ConsentFormTexts()>;

    // The stage shows the form; `texts` is asked each time the form is shown (the game's
    // language may have changed); without it the form is in English.
    LocalConsentService(time::Scheduler& scheduler, display::Stage& stage, const storage::PrivateStorage& storage,
                        LocalConsentConfig config, TextsProvider texts = {});
    ~LocalConsentService() override;
    LocalConsentService(const LocalConsentService&) = delete;
    LocalConsentService& operator=(const LocalConsentService&) = delete;

    void requestConsentInfoUpdate(UpdateDone done) override;
    ConsentStatus consentStatus() const override { return status_; }
    bool isConsentFormAvailable() const override { return formAvailable_; }
    void loadConsentForm(LoadDone done) override;
    bool showConsentForm(Dismissed dismissed) override;

    // The answer kept in private storage, if the player ever gave one.
    std::optional<ConsentAnswer> storedAnswer() const;
    bool formShowing() const { return panel_ != nullptr; }

private:
    void later(time::Millis delay, std::function<void()> task);
    void answered(ConsentAnswer answer);

    time::Scheduler& scheduler_;
    display::Stage& stage_;
    const storage::PrivateStorage& storage_;
    LocalConsentConfig config_;
    TextsProvider texts_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool formLoaded_ = false;
    std::shared_ptr<ConsentFormPanel> panel_;
    Dismissed dismissed_;
    std::set<time::TimerId> pending_;  // cancelled with the service
};

}  // namespace qv::ads
