// The cloud save as an area of the shell: the adapter through which it reaches GameShell
// (its record, clock, stage, game-services client, the probes of the configured probe
// address, the cloud flags, the overlays saveMc, RT_POP and SYNC_POP on the shell's frames,
// the sign-in's prompt and toast, and what follows an adopted record).
#pragma once

#include "services/cloud/cloud_sync.h"

namespace qv::shell {

class GameShell;

class ShellCloudSync final : public services::CloudSyncHost {
public:
    explicit ShellCloudSync(GameShell& shell);

    services::CloudSync& area() { return sync_; }

    StateStore& state() override;
    time::Scheduler& scheduler() override;
    display::Stage& stage() override;
    gameservices::GameServices* client() override;
    std::unique_ptr<services::ReachabilityProbe> makeProbe(std::function<void(bool)> report) override;
    bool& isLoading() override;
    bool& isSaving() override;
    bool& LoadAndSave() override;
    bool& isAutoCheck() override;
    bool isSignInFailed() const override;
    bool isConnectedToGames() const override;
    std::string language() const override;
    void showLanguagePage(display::Clip* holder, const char* child) override;
    void btnSoundFun() override;
    display::Clip* overlay(const char* name) override;
    bool onGamePage() const override;
    bool settingsVisited() const override;
    bool inLevel() const override;
    void showLoginPopup() override;
    void ShowNotiPop() override;
    void adopted() override;
    void notify(std::string_view line) override;

private:
    GameShell& shell_;
    services::CloudSync sync_;
};

}  // namespace qv::shell
