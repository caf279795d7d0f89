// The game-services sign-in as an area of the shell: the adapter through which it reaches
// GameShell (its record, screen, language, sounds, delayed calls, sign-in flags, the
// settings panel and the overlays `loginpopup` and `RS_POP` that stand on the shell's
// frames), and the leaderboard id, `config["gameServices"]["leaderboard"]`.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/gameservices/sign_in.h"

namespace qv::shell {

class GameShell;

// The configured leaderboard of completed levels; empty when none is configured.
std::string leaderboardId(const nlohmann::json& config);

class ShellSignIn final : public services::SignInHost {
public:
    explicit ShellSignIn(GameShell& shell);

    services::SignIn& area() { return signIn_; }

    StateStore& state() override;
    int screenFrame() const override;
    std::string language() const override;
    void btnSoundFun() override;
    void after(time::Millis delayMs, std::function<void()> task) override;
    bool& isSignInFailed() override;
    bool& isConnectedToGames() override;
    bool& isAutoCheck() override;
    display::Clip* settingPanels() override;
    display::Clip* overlay(const char* name) override;
    void CheckNetBeforeAutoSave() override;
    void gameServicesAccountChanged(const std::string& playerId) override;

private:
    GameShell& shell_;
    services::SignIn signIn_;
};

}  // namespace qv::shell
