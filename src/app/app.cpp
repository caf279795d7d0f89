// The app's composition and its main loops.
#include "app/app.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "app/automation_driver.h"
#include "platform/input/sdl_input.h"
#include "platform/render/null_renderer.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/software_canvas.h"
#include "platform/storage/private_storage.h"
#include "platform/system/link_check.h"
#include "platform/system/system_events.h"
#include "shell/shell_game.h"

namespace qv::app {
namespace {

// The signal handler does nothing but set this flag, which the headless loop polls; `volatile
// sig_atomic_t` is a type that a handler may portably write.
volatile std::sig_atomic_t gStopRequested = 0;
void requestStop(int) { gStopRequested = 1; }

}  // namespace

App::App(Options options, nlohmann::json config)
    : options_(std::move(options)),
      config_(std::move(config)),
      stage_(scheduler_),
      classes_(behaviours_),
      audio_([this](const std::string& name) { return classes_.sound(name); }),
      pointer_(stage_) {
    // Settled first, because both the analytics log and the services below are given this
    // directory.
    dataDir_ = options_.dataDir.empty() ? storage::PrivateStorage::defaultDirectory().string() : options_.dataDir;
    analytics_ = std::make_unique<analytics::JsonLinesAnalyticsSink>(dataDir_, scheduler_);
    // The quit callback just records the request, so the game is not destroyed from inside its own
    // call.
    services_ = std::make_unique<host::Services>(host::Services{
        scheduler_, stage_, behaviours_, classes_, audio_, display_, http_, config_,
        config_.value("bundleDir", std::string()), dataDir_, options_.headless, {},
        [this] { quitRequested_ = true; }, &pointer_, analytics_.get()});
    if (!options_.scriptFile.empty()) {
        // A script sees what the game asked for instead of the system doing it.
        services_->openLink = [this](const std::string& link) {
            // A link that fails the check is refused and not recorded, so a script sees just the
            // accepted ones.
            if (!system::isOpenableLink(link)) return false;
            linksOpened_.push_back(link);
            return true;
        };
        audio_.setStartListener([this](const std::string& name) { soundsStarted_.push_back(name); });
    }
}

App::~App() {
    // The game goes first: it holds clips of the class space and timers of the scheduler.
    game_.reset();
    // Clips left on the stage are released here, while all the members are still alive, rather
    // than at some point in their destruction order.
    stage_.root().removeChildren();
}

// Has to run before input, lifecycle events or `deactivate` reach the app, since those use `game_`
// without a null check.
void App::startGame() {
    game_ = std::make_unique<shell::ShellGame>(*services_);
    game_->start();
}

void App::deactivate() {
    pointer_.cancel();  // a finger down when the app left lifts nowhere
    game_->onDeactivate();
}

// A script takes precedence over headless mode; `runScript` then reads the headless option itself
// to decide whether to open a window.
int App::run() {
    if (!options_.scriptFile.empty()) return runScript();
    if (options_.headless) return runHeadless();
    return runWindow();
}

// Returns an empty string on success and the error text otherwise. The stage is drawn afresh by a
// software canvas, made on first use and then kept, so this works without a window too.
std::string App::screenshot(const std::string& file) {
    if (!canvas_) canvas_ = std::make_unique<render::SoftwareCanvas>(textRenderer());
    if (!canvas_->ok()) return canvas_->error();
    canvas_->draw(stage_);
    auto saved = canvas_->savePng(file);
    return saved ? std::string() : saved.error();
}

// Created on first use and shared by the screenshot canvas and the window's renderer.
std::shared_ptr<render::TextRenderer> App::textRenderer() {
    if (!text_) text_ = std::make_shared<render::TextRenderer>();
    return text_;
}

int App::runScript() {
    std::ifstream script(options_.scriptFile);
    if (!script) {
        std::fprintf(stderr, "quorvane: cannot read script %s\n", options_.scriptFile.c_str());
        return 1;
    }
    // Taken before the game starts, so events logged during its start count as this run's while
    // older ones in the same log do not: if it is 41, `hooks.analytics` returns events from 41 on.
    const std::uint64_t firstSeq = analytics_->nextSeq();
    // Without --headless the script runs in a window, on the same virtual clock, and every
    // line's result is drawn there (the window's memory and look can then be measured).
    SDL_Window* window = nullptr;
    std::unique_ptr<render::SdlRenderer> windowRenderer;
    if (!options_.headless) {
        windowRenderer = openWindow(window);
        if (!windowRenderer) return 1;
    }
    startGame();
    render::NullRenderer nullRenderer;
    render::Renderer& renderer = windowRenderer ? static_cast<render::Renderer&>(*windowRenderer) : nullRenderer;
    DriverHooks hooks;
    hooks.scheduler = &scheduler_;
    hooks.stage = &stage_;
    hooks.press = [this](display::Point p) { pointer_.press(p); };
    hooks.release = [this](display::Point p) { pointer_.release(p); };
    hooks.move = [this](display::Point p) { pointer_.move(p); };
    hooks.back = [this] { game_->onBack(); };
    // Goes through `deactivate`, as the window's lifecycle event does, so a press still held by
    // the script is cancelled as well.
    hooks.background = [this] { deactivate(); };
    hooks.foreground = [this] { game_->onActivate(); };
    hooks.mainClip = [this] { return game_->mainClip(); };
    hooks.record = [this](const std::string& key) { return game_->recordValue(key); };
    hooks.screenshot = [this](const std::string& file) { return screenshot(file); };
    hooks.linksOpened = [this]() -> const std::vector<std::string>& { return linksOpened_; };
    hooks.soundsStarted = [this]() -> const std::vector<std::string>& { return soundsStarted_; };
    hooks.quitRequested = [this] { return quitRequested_; };
    // Busy covers background work of the game as well as HTTP requests, so `waitForNetwork` needs
    // a plain delay for the case where no request is active.
    hooks.networkBusy = [this] { return http_.activeCount() > 0 || game_->workingInBackground(); };
    hooks.waitForNetwork = [this](int ms) {
        if (http_.activeCount() > 0) {
            http_.waitForActivity(ms);
        } else {
            SDL_Delay(static_cast<Uint32>(ms));  // a file being written beside the loop
        }
    };
    hooks.analytics = [this, firstSeq] {
        std::vector<analytics::AnalyticsEvent> events;
        for (auto& logged : analytics_->readBack())
            if (logged.seq >= firstSeq) events.push_back(std::move(logged.event));
        return events;
    };
    hooks.present = [this, &renderer] {
        // Pumping keeps the window responsive to the system but leaves the events in SDL's queue,
        // so real mouse or key input does not disturb the script.
        SDL_PumpEvents();
        renderer.render(stage_);
    };
    AutomationDriver driver(std::move(hooks));
    const ScriptOutcome outcome = driver.run(script);
    renderer.render(stage_);
    // The game goes before the renderer, and the renderer before the window it draws into. Without
    // a window the game is left to the destructor.
    if (window) {
        game_.reset();
        windowRenderer.reset();
        SDL_DestroyWindow(window);
    }
    if (!outcome.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", options_.scriptFile.c_str(), outcome.line, outcome.why.c_str());
        return 1;
    }
    return 0;
}

int App::runHeadless() {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    startGame();
    render::NullRenderer renderer;
    // Time is counted from here, after the game's start, so the scheduler is advanced from about 0
    // whatever SDL's tick count already is.
    const Uint64 origin = SDL_GetTicks64();
    while (!gStopRequested && running()) {
        scheduler_.advanceTo(static_cast<time::Millis>(SDL_GetTicks64() - origin));
        renderer.render(stage_);
        SDL_Delay(5);
    }
    // A signal is passed on to the game as a quit; when the loop ends because `running()` turned
    // false, `onQuit` is not called here.
    if (gStopRequested) game_->onQuit();
    return 0;
}

// On success the caller owns both the renderer and `window` and must destroy the renderer first.
// On failure the result is null and so is `window`, with nothing left to clean up.
std::unique_ptr<render::SdlRenderer> App::openWindow(SDL_Window*& window) {
    window = SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display::Stage::kWidth,
                              display::Stage::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "quorvane: no window: %s\n", SDL_GetError());
        return nullptr;
    }
    auto renderer = render::SdlRenderer::create(window, textRenderer(), {});
    if (!renderer) {
        std::fprintf(stderr, "quorvane: %s\n", renderer.error().c_str());
        SDL_DestroyWindow(window);
        window = nullptr;
        return nullptr;
    }
    return std::move(*renderer);
}

int App::runWindow() {
    SDL_Window* window = nullptr;
    std::unique_ptr<render::SdlRenderer> renderer = openWindow(window);
    if (!renderer) return 1;
    int width = 0, height = 0;
    // This is the size in window coordinates, which SDL's mouse events use too; on a high-DPI
    // display the size in pixels can be larger.
    SDL_GetWindowSize(window, &width, &height);
    input::SdlInput input(pointer_, width, height);
    // Without a window to hand it, the display mode reports immersive as unsupported.
    if (config_.value(nlohmann::json::json_pointer("/display/immersive"), false)) display_.setWindow(window);
    startGame();
    bool windowOpen = true;
    system::SystemEvents lifecycle({
        .onDeactivate = [this] { deactivate(); },
        .onActivate = [this] { game_->onActivate(); },
        .onBack = [this] { game_->onBack(); },
        .onQuit =
            [this, &windowOpen] {
                game_->onQuit();
                windowOpen = false;
            },
    });
    const Uint64 origin = SDL_GetTicks64();
    while (windowOpen && running()) {
        SDL_Event event;
        // Sleep until an event or the next due timer, at most a few milliseconds late.
        const time::Millis now = static_cast<time::Millis>(SDL_GetTicks64() - origin);
        // `*due` and `now` are both milliseconds since `origin`. With now at 100, a timer due at
        // 120 gives a wait of 20, an overdue one at 90 gives 0, and one at 5000 is capped at 50,
        // as is having no timer.
        const auto due = scheduler_.nextDue();
        const int waitMs = due ? static_cast<int>(std::clamp<time::Millis>(*due - now, 0, 50)) : 50;
        if (SDL_WaitEventTimeout(&event, waitMs)) {
            // The wait has already taken one event off the queue, so that one is handled before
            // polling for more. The queue is drained before time advances, so a burst of input
            // costs a single render.
            do {
                lifecycle.handle(event);
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    input.setWindowSize(event.window.data1, event.window.data2);
                // In both cases drawn content may be lost although the stage has not changed, so
                // the renderer is told that its last picture no longer counts.
                if ((event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) ||
                    event.type == SDL_RENDER_TARGETS_RESET)
                    renderer->invalidate();
                // After a device reset SDL's textures themselves are lost and have to be created
                // again, which goes beyond redrawing.
                if (event.type == SDL_RENDER_DEVICE_RESET) renderer->deviceReset();
                input.handle(event);
            } while (SDL_PollEvent(&event));
        }
        // The clock is read again because the wait and the event handlers took time since `now`.
        scheduler_.advanceTo(static_cast<time::Millis>(SDL_GetTicks64() - origin));
        renderer->render(stage_);
    }
    // The game is released while the renderer and window still exist. `display_` is a member that
    // outlives this function, so it must drop the window pointer before the window is destroyed.
    game_.reset();
    renderer.reset();
    display_.setWindow(nullptr);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace qv::app
