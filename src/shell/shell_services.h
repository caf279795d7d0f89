// What the running shell uses of the platform and the app: the clock, the stage, the class
// space, sound, storage, HTTP, the adverts service's consent functions and rewarded videos,
// the game-services client, analytics, the store's update service, the link opener, the
// translation table and the app's identity. Owned by ShellGame; outlives the shell.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::time {
class Scheduler;
}
namespace qv::display {
class Stage;
}
namespace qv::packages {
class ClassSpace;
class BehaviourRegistry;
}
namespace qv::audio {
class AudioEngine;
}
namespace qv::storage {
class PrivateStorage;
}
namespace qv::ads {
class ConsentService;
class RewardedVideoService;
}
namespace qv::net {
class HttpService;
}
namespace qv::store {
class AppUpdateService;
}
namespace qv::gameservices {
class GameServices;
}
namespace qv::analytics {
class AnalyticsSink;
}
namespace qv::content {
class TextTable;
}
namespace qv::system {
class DisplayMode;
class Share;
}
namespace qv::input {
class PointerRouter;
}

namespace qv::shell {

class GameShell;
class ProgramClasses;

struct AppIdentity {
    std::string id;       // the application id of the app's descriptor
    std::string version;  // "major.minor.patch"
};

struct ShellServices {
    time::Scheduler& scheduler;
    display::Stage& stage;
    packages::ClassSpace& classes;
    const packages::BehaviourRegistry& behaviours;
    audio::AudioEngine& audio;
    const nlohmann::json& config;
    std::string bundleDir;  // the app's own packages
    const storage::PrivateStorage& storage;
    net::HttpService& http;  // level packages and feeds; answers arrive on the scheduler
    ads::ConsentService& consent;
    ads::RewardedVideoService& rewarded;
    system::DisplayMode& display;
    std::function<bool(const std::string& link)> openLink;  // a web page or mail, outside the game
    const content::TextTable* texts = nullptr;              // null: texts drawn by code stay English
    AppIdentity app;
    const ProgramClasses& programClasses;
    // Asks the app to end once the current handler has returned; null: nothing ends.
    std::function<void()> requestQuit{};
    // The shell standing on the stage, set by the shell itself while it lives; the behaviours
    // of its translated clips read its language.
    GameShell* shell = nullptr;
    // The finger on the stage, for the touch scrollers; null where there is no touch input.
    input::PointerRouter* pointer = nullptr;
    // The store's in-app update service; null: the device has none.
    store::AppUpdateService* appUpdate = nullptr;
    gameservices::GameServices* gameServices = nullptr;  // the device's game-services client
    analytics::AnalyticsSink* analytics = nullptr;       // null: the platform offers none
    system::Share* share = nullptr;                      // the share sheet; null: none on this device
};

}  // namespace qv::shell
