// The running app: owns the platform services (clock, stage, class space, sound, input,
// renderer), the game on top of them, and the main loop, in a window or headless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "platform/audio/audio_engine.h"
#include "platform/display/stage.h"
#include "platform/host/game.h"
#include "platform/input/pointer_router.h"
#include "platform/net/http_client.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/software_canvas.h"
#include "platform/render/text_renderer.h"
#include "platform/system/display_mode.h"
#include "platform/time/scheduler.h"

struct SDL_Window;

namespace qv::app {

class App {
public:
    App(Options options, nlohmann::json config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until the player quits (window), a signal (headless) or the end of the script.
    // Returns the process's exit code.
    int run();

private:
    int runScript();
    int runHeadless();
    int runWindow();
    // The window and its renderer; null (and said why) when there is none.
    std::unique_ptr<render::SdlRenderer> openWindow(SDL_Window*& window);
    void startGame();
    void deactivate();
    std::string screenshot(const std::string& file);
    std::shared_ptr<render::TextRenderer> textRenderer();  // one for every renderer: fonts found once
    bool running() const { return !quitRequested_; }

    Options options_;
    nlohmann::json config_;
    std::string dataDir_;
    time::Scheduler scheduler_;
    display::Stage stage_;
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_;
    audio::AudioEngine audio_;
    system::DisplayMode display_{nullptr};
    net::HttpClient http_{scheduler_};
    input::PointerRouter pointer_;
    std::unique_ptr<host::Services> services_;
    std::unique_ptr<host::Game> game_;
    std::shared_ptr<render::TextRenderer> text_;
    std::unique_ptr<render::SoftwareCanvas> canvas_;  // screenshots
    bool quitRequested_ = false;
    // What a script checks the game asked for: links handed over, sounds started.
    std::vector<std::string> linksOpened_;
    std::vector<std::string> soundsStarted_;
};

}  // namespace qv::app
