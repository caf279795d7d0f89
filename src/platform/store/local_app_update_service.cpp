// The desktop's in-app update service; see local_app_update_service.h.
#include "platform/store/local_app_update_service.h"

#include <algorithm>
#include <memory>

namespace qv::store {

// Reads the settings for a simulated store check and plays that check out on the scheduler. Each
// check becomes one delayed event that reports either failure or the configured version. The ids
// of waiting events are kept so that the destructor can cancel them, since their callbacks use the
// service.
LocalAppUpdateConfig localAppUpdateConfig(const nlohmann::json& config) {
    LocalAppUpdateConfig c;
    if (!config.is_object() || !config.contains("store") || !config["store"].is_object()) return c;
    const nlohmann::json& store = config["store"];
    if (!store.contains("update") || !store["update"].is_object()) return c;
    const nlohmann::json& update = store["update"];
    auto flag = [&](const char* key, bool& out) {
        if (update.contains(key) && update[key].is_boolean()) out = update[key].get<bool>();
    };
    flag("supported", c.supported);
    flag("updateAvailable", c.updateAvailable);
    flag("checkFails", c.checkFails);
    if (update.contains("availableVersion") && update["availableVersion"].is_string()) {
        c.availableVersion = update["availableVersion"].get<std::string>();
    }
    if (update.contains("checkDelayMs") && update["checkDelayMs"].is_number_integer()) {
        // Out-of-range delays are pulled to the nearest bound: -5 becomes 0 and 90000 becomes
        // 60000.
        c.checkDelayMs = std::clamp<time::Millis>(update["checkDelayMs"].get<time::Millis>(), 0, 60000);
    }
    return c;
}

LocalAppUpdateService::~LocalAppUpdateService() {
    for (time::TimerId id : pending_) scheduler_.cancel(id);
}

void LocalAppUpdateService::checkForUpdate(CheckSucceeded succeeded, CheckFailed failed) {
    // The callback must erase its own id, which is known only once callAfter returns, so both
    // share a cell filled in afterwards.
    auto id = std::make_shared<time::TimerId>(0);
    *id = scheduler_.callAfter(config_.checkDelayMs, [this, id, succeeded = std::move(succeeded),
                                                      failed = std::move(failed)] {
        pending_.erase(*id);
        if (config_.checkFails) {
            if (failed) failed("the store could not be reached");
            return;
        }
        if (succeeded) succeeded(UpdateCheckResult{config_.updateAvailable, config_.availableVersion});
    });
    // This relies on callAfter not running the callback inside the call, or the erase would come
    // before the insert.
    pending_.insert(*id);
}

}  // namespace qv::store
