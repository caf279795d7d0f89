// The whole shell on a virtual clock: platform services as the app makes them (sound on the
// recording output), the stand-in packages in a bundle folder of the test's own, a fresh
// private storage folder, the scriptable consent, rewarded-video and game services, a link
// opener that records and a finger.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/scriptable_consent_service.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/gameservices/scriptable_game_services.h"
#include "platform/ads/scriptable_rewarded_video_service.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/recording_backend.h"
#include "platform/display/stage.h"
#include "platform/input/pointer_router.h"
#include "platform/host/game.h"
#include "platform/net/http_client.h"
#include "platform/store/scriptable_app_update_service.h"
#include "platform/system/display_mode.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"
#include "shell/game_shell.h"
#include "shell/shell_game.h"
#include "shell/stub_packages.h"
#include "storage/temp_dir.h"

namespace qv::shell::test {

// The times the chain takes with the stand-in packages: the logo ends on the frame tick
// that shows its frame 80, 78 ticks after it starts on frame 2.
inline constexpr time::Millis kDeclarationAt = 78 * 1000 / 24;  // 3250
inline constexpr time::Millis kPreloaderAt = kDeclarationAt + 5 * 200 + 500;
inline constexpr time::Millis kRouteAt = kPreloaderAt + 100;

class ShellHarness {
public:
    explicit ShellHarness(StubOptions options = {}, nlohmann::json config = nlohmann::json::object())
        : config_(std::move(config)) {
        written_ = writeStubPackages(bundle_.path(), options).has_value();
        bundlePath_ = bundle_.path();
    }
    // On packages built elsewhere (the art's own bundle).
    ShellHarness(std::filesystem::path bundle, nlohmann::json config)
        : written_(true), bundlePath_(std::move(bundle)), config_(std::move(config)) {}
    ~ShellHarness() {
        game_.reset();
        stage_.root().removeChildren();
    }

    // Starts the game; the consent service answers only when the test says.
    void start() {
        ASSERT_TRUE(written_);
        services_ = std::make_unique<host::Services>(host::Services{
            scheduler_, stage_, behaviours_, classes_, audio_, display_, http_, config_, bundlePath_.string(),
            data_.path().string(), true, {}, [this] { ++quitRequests; }, &router_, &analytics});
        auto consent = std::make_unique<ads::ScriptableConsentService>(scheduler_);
        consent_ = consent.get();
        ShellGameParts parts;
        parts.consent = std::move(consent);
        auto appUpdate = std::make_unique<store::ScriptableAppUpdateService>(scheduler_);
        appUpdate_ = appUpdate.get();
        parts.appUpdate = std::move(appUpdate);
        auto games = std::make_unique<gameservices::ScriptableGameServices>(scheduler_);
        games_ = games.get();
        if (setUpGameServices) setUpGameServices(*games_);
        parts.gameServices = std::move(games);
        if (scriptedVideos) {
            auto rewarded = std::make_unique<ads::ScriptableRewardedVideoService>(scheduler_);
            rewarded_ = rewarded.get();
            parts.rewarded = std::move(rewarded);
        }
        parts.openLink = [this](const std::string& link) {
            opened.push_back(link);
            return true;
        };
        auto share = std::make_unique<system::RecordingShare>();
        share_ = share.get();
        parts.share = std::move(share);
        game_ = std::make_unique<ShellGame>(*services_, std::move(parts));
        game_->start();
        ASSERT_NE(game_->shell(), nullptr) << game_->startError();
    }

    // Writes the state file before the launch, through the game's own record code.
    void prepareRecord(const std::function<void(record::Map&, StateFields&)>& edit) {
        storage::PrivateStorage storage(data_.path());
        StateStore store(storage);
        store.loadStateFile();
        edit(store.stateRecord(), store.fields());
        ASSERT_TRUE(store.storeData1());
    }

    // The launch ends; the next start() is a new launch on the same storage. Loaded packages
    // stay in the class space, as they would be on disk.
    void relaunch() {
        game_.reset();
        stage_.root().removeChildren();
        start();
    }

    // The video on screen plays to its end: opened, rewarded, dismissed.
    void playVideoThrough() {
        ASSERT_TRUE(rewarded().open());
        ASSERT_TRUE(rewarded().reward());
        ASSERT_TRUE(rewarded().dismiss());
        advanceBy(0);
    }

    void advanceTo(time::Millis t) { scheduler_.advanceTo(t); }
    void advanceBy(time::Millis d) { scheduler_.advanceBy(d); }
    time::Millis now() const { return scheduler_.now(); }

    GameShell& shell() {
        if (!game_ || !game_->shell()) {
            ADD_FAILURE() << "the shell did not start";
            std::abort();  // every later line would dereference it
        }
        return *game_->shell();
    }
    ShellGame& game() { return *game_; }
    ads::ScriptableConsentService& consent() { return *consent_; }
    gameservices::ScriptableGameServices& gameServices() { return *games_; }
    audio::RecordingBackend& soundOut() { return *soundOut_; }
    system::DisplayMode& display() { return display_; }
    ads::ScriptableRewardedVideoService& rewarded() { return *rewarded_; }
    packages::ClassSpace& classes() { return classes_; }
    net::HttpClient& http() { return http_; }
    system::RecordingShare& share() { return *share_; }
    packages::BehaviourRegistry& behaviours() { return behaviours_; }
    store::ScriptableAppUpdateService& appUpdate() { return *appUpdate_; }
    display::Stage& stage() { return stage_; }
    input::PointerRouter& router() { return router_; }
    // A finger down and up at stage points, without time between.
    void tapAt(display::Point p) {
        router_.press(p);
        router_.release(p);
    }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    std::string label() { return shell().currentLabel(); }
    template <class T = display::Clip>
    std::shared_ptr<T> find(const std::string& path) {
        return std::dynamic_pointer_cast<T>(shell().findByPath(path));
    }

    std::vector<std::string> opened;  // links handed to the system
    analytics::RecordingAnalyticsSink analytics;  // what the game logged
    int quitRequests = 0;             // times the game asked the app to quit
    // Rewarded videos from the scriptable service; false: the desktop's own, drawn on the
    // stage as the configuration says (set before start()).
    bool scriptedVideos = true;
    // What the device's game-services client is like at each launch (start() makes it anew).
    std::function<void(gameservices::ScriptableGameServices&)> setUpGameServices;

private:
    qv::testing::TempDir bundle_;
    qv::testing::TempDir data_;
    bool written_ = false;
    std::filesystem::path bundlePath_;
    nlohmann::json config_;
    time::Scheduler scheduler_;
    display::Stage stage_{scheduler_};
    input::PointerRouter router_{stage_};
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_{behaviours_};
    audio::RecordingBackend* soundOut_ = new audio::RecordingBackend(16);  // owned by audio_
    audio::AudioEngine audio_{[this](const std::string& n) { return classes_.sound(n); },
                              std::unique_ptr<audio::AudioBackend>(soundOut_)};
    system::DisplayMode display_{nullptr};
    net::HttpClient http_{scheduler_};
    std::unique_ptr<host::Services> services_;
    ads::ScriptableConsentService* consent_ = nullptr;
    gameservices::ScriptableGameServices* games_ = nullptr;
    ads::ScriptableRewardedVideoService* rewarded_ = nullptr;
    store::ScriptableAppUpdateService* appUpdate_ = nullptr;
    std::unique_ptr<ShellGame> game_;
    system::RecordingShare* share_ = nullptr;
};

}  // namespace qv::shell::test
