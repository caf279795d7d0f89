// The store's in-app update service on a desktop, driven by the configuration
// (`config["store"]["update"]`); missing or mistyped values keep their defaults:
//
//   "store": {"update": {"supported": true, "updateAvailable": false, "availableVersion": "",
//                        "checkFails": false, "checkDelayMs": 200}}
//
// A desktop has no store to update from: the update flow is only counted.
#pragma once

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/store/app_update_service.h"
#include "platform/time/scheduler.h"

namespace qv::store {

struct LocalAppUpdateConfig {
    bool supported = true;
    bool updateAvailable = false;
    std::string availableVersion;
    bool checkFails = false;
    time::Millis checkDelayMs = 200;
};

LocalAppUpdateConfig localAppUpdateConfig(const nlohmann::json& config);

class LocalAppUpdateService final : public AppUpdateService {
public:
    LocalAppUpdateService(time::Scheduler& scheduler, LocalAppUpdateConfig config)
        : scheduler_(scheduler), config_(std::move(config)) {}
    ~LocalAppUpdateService() override;
    LocalAppUpdateService(const LocalAppUpdateService&) = delete;
    LocalAppUpdateService& operator=(const LocalAppUpdateService&) = delete;

    bool isSupported() const override { return config_.supported; }
    void checkForUpdate(CheckSucceeded succeeded, CheckFailed failed) override;
    void startUpdateFlow() override { ++flowsStarted_; }

    int flowsStarted() const { return flowsStarted_; }

private:
    time::Scheduler& scheduler_;
    LocalAppUpdateConfig config_;
    int flowsStarted_ = 0;
    std::set<time::TimerId> pending_;  // cancelled with the service
};

}  // namespace qv::store
