// The store's in-app update service, as the device offers it: whether it exists on this
// device, a check for a newer release of the app, and the start of the store's own update
// flow. The check's answer arrives later as a scheduler event, never inside the call.
#pragma once

#include <functional>
#include <string>

namespace qv::store {

struct UpdateCheckResult {
    bool updateAvailable = false;
    std::string availableVersion;  // empty when the store does not say
};

class AppUpdateService {
public:
    using CheckSucceeded = std::function<void(const UpdateCheckResult& result)>;
    using CheckFailed = std::function<void(const std::string& reason)>;

    virtual ~AppUpdateService() = default;

    // Whether the store offers in-app updates on this device; without it nothing is asked.
    virtual bool isSupported() const = 0;
    // Asks the store whether a newer release exists; exactly one of the two answers later.
    virtual void checkForUpdate(CheckSucceeded succeeded, CheckFailed failed) = 0;
    // Starts the store's update flow, which runs outside the game.
    virtual void startUpdateFlow() = 0;
};

}  // namespace qv::store
