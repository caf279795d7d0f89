// The desktop's consent functions; see local_consent_service.h.
#include "platform/ads/local_consent_service.h"

#include "platform/display/stage.h"

namespace qv::ads {

// Plays the device's consent service using the configuration, a drawn form and a stored answer. An
// update sets the status and form availability, a load then marks a form ready, and showing it
// puts a panel on the stage. The player's tap reaches answered, which stores the choice and queues
// the panel's removal and the dismissal callback. Those replies go through later, whose pending_
// ids let the destructor cancel what has not run.
std::string_view consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "unknown";
        case ConsentStatus::Required: return "required";
        case ConsentStatus::NotRequired: return "notRequired";
        case ConsentStatus::Obtained: return "obtained";
    }
    return "unknown";
}

// Compares against consentStatusName, so both directions share one list of names. On false, out is
// left untouched.
bool parseConsentStatus(std::string_view name, ConsentStatus& out) {
    for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::Required, ConsentStatus::NotRequired,
                            ConsentStatus::Obtained}) {
        if (consentStatusName(s) == name) {
            out = s;
            return true;
        }
    }
    return false;
}

LocalConsentConfig localConsentConfig(const nlohmann::json& config) {
    LocalConsentConfig c;
    // Each key is checked before it is read, because operator[] on a const json object must not be
    // given a missing key.
    if (!config.is_object() || !config.contains("ads") || !config["ads"].is_object()) return c;
    const nlohmann::json& ads = config["ads"];
    if (!ads.contains("consent") || !ads["consent"].is_object()) return c;
    const nlohmann::json& consent = ads["consent"];
    auto flag = [&](const char* key, bool& out) {
        if (consent.contains(key) && consent[key].is_boolean()) out = consent[key].get<bool>();
    };
    if (consent.contains("status") && consent["status"].is_string()) {
        // The result can be ignored: an unknown name leaves the default, Required.
        parseConsentStatus(consent["status"].get<std::string>(), c.status);
    }
    flag("updateFails", c.updateFails);
    flag("formAvailable", c.formAvailable);
    flag("formFails", c.formFails);
    if (consent.contains("formLoadDelayMs") && consent["formLoadDelayMs"].is_number_integer()) {
        // A negative delay becomes 0; a fractional one such as 300.5 is not an integer and keeps
        // the default.
        c.formLoadDelayMs = std::max<time::Millis>(0, consent["formLoadDelayMs"].get<time::Millis>());
    }
    return c;
}

LocalConsentService::LocalConsentService(time::Scheduler& scheduler, display::Stage& stage,
                                         const storage::PrivateStorage& storage, LocalConsentConfig config,
                                         TextsProvider texts)
    : scheduler_(scheduler), stage_(stage), storage_(storage), config_(config), texts_(std::move(texts)) {}

LocalConsentService::~LocalConsentService() {
    // Queued tasks capture this, so they must not outlive the service.
    for (time::TimerId id : pending_) scheduler_.cancel(id);
    // The stage root also holds the panel, whose callback points here; releasing panel_ alone
    // would leave it on the stage.
    if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
}

void LocalConsentService::later(time::Millis delay, std::function<void()> task) {
    // The id is known when callAfter returns, after the lambda is built, so the two share it
    // through a pointer. The task must not run inside callAfter, or it would erase 0 and leave its
    // own id behind.
    auto id = std::make_shared<time::TimerId>(0);
    *id = scheduler_.callAfter(delay, [this, id, task = std::move(task)] {
        pending_.erase(*id);
        task();
    });
    pending_.insert(*id);
}

std::optional<ConsentAnswer> LocalConsentService::storedAnswer() const {
    const auto bytes = storage_.readFile(kAnswerFile, 4096);
    if (!bytes) return std::nullopt;
    // Parsing with exceptions off turns malformed text into a discarded value, which fails the
    // is_object test and counts as no answer.
    const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!doc.is_object() || !doc.contains("answer") || !doc["answer"].is_string()) return std::nullopt;
    const std::string answer = doc["answer"].get<std::string>();
    if (answer == "agree") return ConsentAnswer::Agree;
    if (answer == "refuse") return ConsentAnswer::Refuse;
    return std::nullopt;
}

void LocalConsentService::requestConsentInfoUpdate(UpdateDone done) {
    later(0, [this, done = std::move(done)] {
        // A failed update leaves the status and availability from the previous one in place.
        if (config_.updateFails) {
            if (done) done(false);
            return;
        }
        // A stored answer outranks the configured status, and a refusal counts too: with
        // "required" configured and "refuse" stored, the status is Obtained.
        status_ = storedAnswer() ? ConsentStatus::Obtained : config_.status;
        formAvailable_ = config_.formAvailable;
        if (done) done(true);
    });
}

void LocalConsentService::loadConsentForm(LoadDone done) {
    later(config_.formLoadDelayMs, [this, done = std::move(done)] {
        // formAvailable_ starts false, so a load that completes before any successful update
        // reports false.
        const bool loaded = formAvailable_ && !config_.formFails;
        if (loaded) formLoaded_ = true;
        if (done) done(loaded);
    });
}

bool LocalConsentService::showConsentForm(Dismissed dismissed) {
    // panel_ stays set until the queued removal runs, so a second show before then is refused and
    // keeps its loaded form.
    if (!formLoaded_ || panel_) return false;
    formLoaded_ = false;  // a loaded form is shown once
    dismissed_ = std::move(dismissed);
    panel_ = std::make_shared<ConsentFormPanel>(texts_ ? texts_() : ConsentFormTexts{},
                                                [this](ConsentAnswer a) { answered(a); });
    stage_.root().addChild(panel_);
    return true;
}

void LocalConsentService::answered(ConsentAnswer answer) {
    const nlohmann::json doc = {{"answer", answer == ConsentAnswer::Agree ? "agree" : "refuse"}};
    // A failed write only means the player is asked again next launch.
    (void)storage_.writeFileAtomic(kAnswerFile, doc.dump());
    // The panel goes after the tap's handlers have run: it is still being dispatched to.
    later(0, [this] {
        if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
        panel_.reset();
        // The callback is moved out and the members cleared before it runs, so it may show another
        // loaded form without its new callback being overwritten.
        Dismissed dismissed = std::move(dismissed_);
        dismissed_ = nullptr;
        if (dismissed) dismissed();
    });
}

}  // namespace qv::ads
