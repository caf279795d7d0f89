// The game as the app runs it: loads the app package "Quorvane" from the bundle, registers
// the shell's behaviours, creates the GameShell by class name and puts it on the stage, and
// answers the app: the main clip, a key of the saved state file, and the lifecycle and the
// Back key forwarded to the shell.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/consent_service.h"
#include "platform/gameservices/game_services.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/host/game.h"
#include "platform/store/app_update_service.h"
#include "platform/storage/private_storage.h"
#include "platform/system/share.h"
#include "shell/class_lookup.h"

namespace qv::content {
class TextTable;
}
namespace qv::display {
class TextField;
}

namespace qv::shell {

class GameShell;
struct ShellServices;

// Pieces a test may put in place of the platform's own.
struct ShellGameParts {
    std::unique_ptr<ads::ConsentService> consent;           // null: the local service
    std::unique_ptr<gameservices::GameServices> gameServices;  // null: the desktop client
    std::unique_ptr<ads::RewardedVideoService> rewarded;    // null: the local service
    std::unique_ptr<store::AppUpdateService> appUpdate;     // null: the local service
    std::function<bool(const std::string& link)> openLink;  // null: the system's opener
    std::unique_ptr<system::Share> share;  // null: the clipboard, or a recording one headless
};

class ShellGame : public host::Game {
public:
    static constexpr const char* kAppPackage = "Quorvane";

    explicit ShellGame(host::Services& host, ShellGameParts parts = {});
    ~ShellGame() override;

    void start() override;
    void onDeactivate() override;
    void onActivate() override;
    void onBack() override;
    void onQuit() override;
    display::Clip* mainClip() override;
    // The key as saved in the state file (not as held in memory), as JSON.
    std::optional<nlohmann::json> recordValue(const std::string& key) override;
    bool workingInBackground() const override;

    GameShell* shell() const { return shell_.get(); }
    ProgramClasses& programClasses() { return program_; }
    ads::ConsentService& consent() { return *consent_; }
    gameservices::GameServices& gameServices() { return *gameServices_; }
    ads::RewardedVideoService& rewarded() { return *rewarded_; }
    // Why the game could not start; empty when it did.
    const std::string& startError() const { return startError_; }

private:
    void fail(const std::string& message);

    host::Services& host_;
    storage::PrivateStorage storage_;
    std::unique_ptr<content::TextTable> texts_;
    std::unique_ptr<ads::ConsentService> consent_;
    std::unique_ptr<gameservices::GameServices> gameServices_;
    std::unique_ptr<ads::RewardedVideoService> rewarded_;
    std::unique_ptr<store::AppUpdateService> appUpdate_;
    std::function<bool(const std::string&)> openLink_;
    std::unique_ptr<system::Share> share_;
    ProgramClasses program_;
    std::unique_ptr<ShellServices> services_;
    std::shared_ptr<GameShell> shell_;
    std::shared_ptr<display::TextField> errorText_;
    std::string startError_;
};

}  // namespace qv::shell
