// The cloud save of the signed-in account: one copy of the whole state record, the saved
// game "quorSaveFile", compared with the local state by the count of completed levels.
// Three operations reach it: the automatic cycle after each save trigger
// (CheckNetBeforeSave: probe, load, then upload or ask), the first-time check of an account
// on this device (CheckNetBeforeAutoSave: probe, load, then upload, adopt or ask) and the
// retrieve the player asks for in the settings (CheckSnapShots: load, then always ask).
//
// The player's progress is never lost to a sync: a cloud record is taken only when it is
// whole, keeps this device's own keys, waits while a level is played, and replaces local
// progress silently only on a device that has none; an account's copy is written only once
// that account has had its first-time check here. Every client call ends within a limit
// and every flag and overlay comes back to a closable state on every outcome.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gameservices/game_services.h"
#include "platform/record/value.h"
#include "services/cloud/cloud_overlays.h"
#include "services/cloud/cloud_sync_host.h"

namespace qv::services {

class CloudSync {
public:
    static constexpr time::Millis kProbeWindowMs = 3000;
    // A client that never answers must not hold a load or an upload for ever.
    static constexpr time::Millis kCallLimitMs = 20000;

    explicit CloudSync(CloudSyncHost& host);
    ~CloudSync();
    CloudSync(const CloudSync&) = delete;
    CloudSync& operator=(const CloudSync&) = delete;

    // Start-up step "ganalytics": the two probes, and the overlays as created.
    void createCloudMonitors();
    void resetCloudPopups();

    // The entry points.
    void CheckNetBeforeSave();
    void CheckNetBeforeAutoSave();
    void CheckSnapShots();
    // The account signed in now ("" after a sign-out). Another account than the one this
    // device last synced with gets a first-time check (CloudCheck1 false) before anything
    // of it is written; whatever ran for the previous account is dropped.
    void gameServicesAccountChanged(const std::string& playerId);

    // Fields of the game.
    int CloudOrLocal = 0;  // 0 none, 1 keep local, 2 take cloud
    bool SYNC_POP_var = false;
    double CloudLevelCount = 0;
    double CloudCoinCount = 0;
    record::Map sharedobj2;
    std::optional<gameservices::SavedGame> savedGame;

    CloudOverlays& overlays() { return overlays_; }
    // A record the player took while a level was played; adopted once outside a level.
    bool adoptionWaiting() const { return waiting_.has_value(); }

    // What the last upload came to, for the debug text and tests.
    enum class Upload { None, Saved, Conflict, Error };
    Upload lastUpload() const { return lastUpload_; }

private:
    enum class Mode { Cycle, FirstTime, Retrieve };
    struct Call {
        std::uint64_t id = 0;
        time::TimerId limit = 0;
    };

    void probeAndThen(std::unique_ptr<ReachabilityProbe>& probe, bool& listening, std::vector<time::TimerId>& windows,
                      bool firstTime);
    void reachable(bool firstTime);

    void AutoSave();
    void AutoCheckSnapShot(Mode mode);
    void LoadSavedGames(Mode mode);
    void OpenSaveGame();
    void CreateSaveGame();
    void UpdateSavedGames();
    void decide(const gameservices::SavedGame& opened);
    void loadFailed(bool showError);
    void uploadEnded(Upload outcome, const gameservices::SaveResult& result);

    void ShowSyncPop(int kind);
    void loadMyProgressFromLocal();
    void loadMyProgressFromCloud();
    void proceed();
    void abort();
    void RestoreSuccess();
    void adopt(const record::Map& cloud, bool toast);
    void adoptWaiting();
    void firstTimeCompleted();

    bool signedIn() const;
    std::string account() const;
    bool accountSynced() const;
    void fillCounts();
    bool usable() const;

    // A client call with its limit: `onLimit` runs when no answer came in time; a late
    // answer is then dropped, as is one for an account that is no longer signed in.
    std::uint64_t begin(Call& call, std::function<void()> onLimit);
    bool answered(Call& call, std::uint64_t id);
    void dropCalls();

    CloudSyncHost& host_;
    CloudOverlays overlays_;
    std::unique_ptr<ReachabilityProbe> CloudMonitor;
    std::unique_ptr<ReachabilityProbe> CloudMonitor2;
    bool listening_ = false;
    bool listening2_ = false;
    std::vector<time::TimerId> windows_;
    std::vector<time::TimerId> windows2_;
    Mode mode_ = Mode::Cycle;  // the operation of the load under way
    Call load_;
    Call save_;
    std::uint64_t nextCall_ = 0;
    std::optional<record::Map> waiting_;
    bool waitingToast_ = false;
    Upload lastUpload_ = Upload::None;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv::services
