// What the app hands the game, and what the game offers the app: the game is started once
// and then hears the app's lifecycle and the Back key; the automation driver reads its main
// clip and its saved record through it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::display {
class Clip;
class Stage;
}
namespace qv::time {
class Scheduler;
}
namespace qv::packages {
class ClassSpace;
class BehaviourRegistry;
}
namespace qv::audio {
class AudioEngine;
}
namespace qv::system {
class DisplayMode;
}
namespace qv::net {
class HttpService;
}
namespace qv::input {
class PointerRouter;
}
namespace qv::analytics {
class AnalyticsSink;
}

namespace qv::host {

// The platform services one running game uses. Owned by the app; they outlive the game.
struct Services {
    time::Scheduler& scheduler;
    display::Stage& stage;
    packages::BehaviourRegistry& behaviours;
    packages::ClassSpace& classes;
    audio::AudioEngine& audio;
    system::DisplayMode& display;  // immersive mode and render quality; no window when headless
    net::HttpService& http;        // GET of texts and bytes; completions arrive on the scheduler
    const nlohmann::json& config;  // built-in configuration merged with --config
    std::string bundleDir;         // the app's own packages
    std::string dataDir;           // private storage
    bool headless = false;
    // Hands a web page or mail link to the system; null: the game's own choice of opener.
    std::function<bool(const std::string& link)> openLink;
    // Asks the app to end: the main loop stops after the handler that asked has returned.
    std::function<void()> requestQuit;
    input::PointerRouter* pointer = nullptr;  // the finger on the stage; null: no touch input
    analytics::AnalyticsSink* analytics = nullptr;  // null: the platform offers none
};

class Game {
public:
    virtual ~Game() = default;
    // Builds the game on the stage; called once, before the first frame.
    virtual void start() = 0;
    virtual void onDeactivate() {}  // the app went to the background
    virtual void onActivate() {}    // the app came back
    virtual void onBack() {}        // the hardware Back key
    virtual void onQuit() {}        // the app is being closed: keep what is waiting to be saved
    // The game's main clip, whose frames are its screens; null when it has none.
    virtual display::Clip* mainClip() { return nullptr; }
    // A key of the saved record as JSON text; nullopt when absent or when the game keeps none.
    // Work the game waits for beside the main loop is under way (a downloaded package being
    // written): the automation driver lets real time pass for it, as for the network.
    virtual bool workingInBackground() const { return false; }
    virtual std::optional<nlohmann::json> recordValue(const std::string& key) {
        (void)key;
        return std::nullopt;
    }
};

}  // namespace qv::host
