// The cloud save's cycles; see cloud_sync.h.
#include "services/cloud/cloud_sync.h"

#include <cmath>

#include "platform/time/scheduler.h"
#include "services/cloud/cloud_body.h"
#include "shell/state/cloud_record.h"
#include "shell/state/state_store.h"

namespace qv::services {

namespace {

// Runs the cloud save as a chain of asynchronous steps: a reachability probe, a list of saved
// games, an open or create, a comparison of level counts, then an upload, an adoption or a
// question to the player. Mode tells the comparison who asked: the first-time check, the automatic
// cycle or a retrieve. The busy flags live in the host and are cleared on each way out, mainly by
// decide, loadFailed and uploadEnded. Each service request goes through begin and answered, which
// give it a time limit and discard late replies. The chosen copy may wait in waiting_ until the
// player leaves a level.
std::string countText(double n) {
    if (n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
    return std::to_string(n);
}

}  // namespace

CloudSync::CloudSync(CloudSyncHost& host) : host_(host), overlays_(host) {}

// Pending callbacks test their copy of alive_ first, so it is cleared before the timers are
// cancelled; replies from the game services cannot be cancelled here and depend on that test
// alone.
CloudSync::~CloudSync() {
    *alive_ = false;
    dropCalls();
    for (time::TimerId t : windows_) host_.scheduler().cancel(t);
    for (time::TimerId t : windows2_) host_.scheduler().cancel(t);
}

// ---------------------------------------------------------------- start-up

void CloudSync::createCloudMonitors() {
    // Only a positive answer counts, and only while the matching listening flag is set. A negative
    // one is ignored and the probe window goes on, so a connection that comes up within it still
    // starts the operation.
    CloudMonitor = host_.makeProbe([this, alive = alive_](bool r) {
        if (*alive && r && listening_) reachable(false);
    });
    CloudMonitor2 = host_.makeProbe([this, alive = alive_](bool r) {
        if (*alive && r && listening2_) reachable(true);
    });
}

void CloudSync::resetCloudPopups() { overlays_.reset(); }

// ---------------------------------------------------------------- the entry points

void CloudSync::CheckNetBeforeSave() {
    // A copy that waited for the end of a level is adopted before the connection test, because
    // taking it needs no network, and before any upload could write the old local state over it.
    adoptWaiting();
    if (!host_.isConnectedToGames()) return;
    probeAndThen(CloudMonitor, listening_, windows_, false);
}

void CloudSync::CheckNetBeforeAutoSave() { probeAndThen(CloudMonitor2, listening2_, windows2_, true); }

// Starts the probe and a timer; whichever comes first ends the wait, through reachable or through
// the callback below. The flag firstTime picks the members again in the callback, so it must match
// the probe, flag and list passed in.
void CloudSync::probeAndThen(std::unique_ptr<ReachabilityProbe>& probe, bool& listening,
                             std::vector<time::TimerId>& windows, bool firstTime) {
    if (!probe) {
        // No probe address configured: the client's own limits decide.
        reachable(firstTime);
        return;
    }
    listening = true;
    probe->start();
    // Repeated triggers each add a window, and the earliest to run out ends them all. A second
    // trigger during the wait therefore does not extend it.
    windows.push_back(host_.scheduler().callAfter(kProbeWindowMs, [this, firstTime, alive = alive_] {
        if (!*alive) return;
        bool& listen = firstTime ? listening2_ : listening_;
        auto& all = firstTime ? windows2_ : windows_;
        for (time::TimerId t : all) host_.scheduler().cancel(t);
        all.clear();
        // False here means the probe has already answered, so there is nothing left to stop.
        if (!listen) return;
        listen = false;
        (firstTime ? CloudMonitor2 : CloudMonitor)->stop();
        // Not reachable in time: dropped. A first-time check is asked for again later, since
        // CloudCheck1 is only set once one has completed.
        if (firstTime) host_.isAutoCheck() = false;
    }));
}

// Ends the wait before acting: with the windows cancelled and the flag down, neither a timeout nor
// a second probe answer can start the operation twice.
void CloudSync::reachable(bool firstTime) {
    bool& listen = firstTime ? listening2_ : listening_;
    auto& windows = firstTime ? windows2_ : windows_;
    for (time::TimerId t : windows) host_.scheduler().cancel(t);
    windows.clear();
    listen = false;
    if (auto& probe = firstTime ? CloudMonitor2 : CloudMonitor) probe->stop();
    if (!firstTime) {
        AutoSave();
        return;
    }
    if (!usable()) {
        host_.isAutoCheck() = false;
        return;
    }
    // Set before the call, since AutoCheckSnapShot shows the indicator only when this flag is off;
    // the first-time load runs without it.
    host_.isAutoCheck() = true;
    AutoCheckSnapShot(Mode::FirstTime);
}

void CloudSync::CheckSnapShots() {
    // ShowSyncPop opens nothing while this is true, so clearing it lets a retrieve ask again even
    // if the popup has already been shown.
    SYNC_POP_var = false;
    gameservices::GameServices* client = host_.client();
    if (!client || !client->isSupported()) return;
    if (!signedIn()) {
        host_.showLoginPopup();
        return;
    }
    host_.isAutoCheck() = false;
    host_.LoadAndSave() = false;
    // The busy popup comes before the load because loadFailed and uploadEnded look at it to decide
    // whether to report the result to the player.
    overlays_.ShowRetrievePop();
    LoadSavedGames(Mode::Retrieve);
}

void CloudSync::gameServicesAccountChanged(const std::string& playerId) {
    // Whatever ran belongs to the previous account: its answers are dropped, its flags and
    // overlays come back to rest, and a record it offered is not taken.
    dropCalls();
    host_.isLoading() = false;
    host_.isSaving() = false;
    host_.LoadAndSave() = false;
    host_.isAutoCheck() = false;
    // Passes true instead of signedIn(), because after a sign-out that would be false and the
    // indicator would stay on screen.
    overlays_.CheckTimeToSaveEnd(true);
    if (overlays_.retrievePopBusy()) overlays_.ShowRetrievePopErr();
    overlays_.hideAlert();
    overlays_.hideSyncPop();
    overlays_.wireSyncPop({});
    CloudOrLocal = 0;
    waiting_.reset();
    // Together with CloudOrLocal and waiting_, this removes what the previous account's record
    // could still be adopted from.
    sharedobj2 = record::Map();
    savedGame.reset();
    // A sign-out leaves the stored check and account name alone, so the same player signing in
    // again needs no new first-time check.
    if (playerId.empty()) return;
    shell::StateStore& state = host_.state();
    const std::string* synced = state.stateRecord().get(kCloudAccountKey).textIf();
    if (state.fields().CloudCheck1 && synced && *synced == playerId) return;
    if (state.fields().CloudCheck1) {
        // The check exists both as a field and in the state record. Both are changed before
        // storing, as in firstTimeCompleted, or they would disagree about whether this account was
        // checked.
        state.fields().CloudCheck1 = false;
        state.stateRecord()["CloudCheck1"] = false;
        state.storeData1();
    }
}

// ---------------------------------------------------------------- the cycles

void CloudSync::AutoSave() {
    // One operation at a time: a trigger that arrives during a load or an upload is dropped, not
    // queued.
    if (!usable() || host_.isSaving() || host_.LoadAndSave() || host_.isLoading()) return;
    // The copy the player chose is taken first; nothing is written over it before.
    if (waiting_) return;
    if (!accountSynced()) {
        // This account has not had its first-time check here: that check, not an upload.
        host_.isAutoCheck() = true;
        AutoCheckSnapShot(Mode::FirstTime);
        return;
    }
    host_.isAutoCheck() = false;
    // With LoadAndSave on and isAutoCheck off, AutoCheckSnapShot shows the indicator.
    host_.LoadAndSave() = true;
    AutoCheckSnapShot(Mode::Cycle);
}

void CloudSync::AutoCheckSnapShot(Mode mode) {
    if (host_.LoadAndSave() && !host_.isAutoCheck()) overlays_.CheckTimeToSave(signedIn());
    LoadSavedGames(mode);
}

void CloudSync::LoadSavedGames(Mode mode) {
    if (host_.isLoading() || host_.isSaving()) {
        // Refused: nothing is queued, the load under way keeps its operation, and the refused
        // one leaves nothing running.
        if (mode == Mode::Cycle) {
            host_.LoadAndSave() = false;
            overlays_.CheckTimeToSaveEnd(signedIn());
        }
        if (mode == Mode::FirstTime) host_.isAutoCheck() = false;
        if (mode == Mode::Retrieve) overlays_.ShowRetrievePopErr();
        return;
    }
    gameservices::GameServices* client = host_.client();
    // Assigned only after the refusal above, so a refused request cannot change the mode that
    // decide will read for the load under way.
    mode_ = mode;
    host_.isLoading() = true;
    if (!client || !client->supportsSavedGames()) {
        loadFailed(true);
        return;
    }
    // begin runs before the request is sent, so even an answer delivered during the call itself
    // finds its id registered.
    const std::uint64_t id = begin(load_, [this] { loadFailed(true); });
    client->listSavedGames([this, id, alive = alive_](gameservices::ListResult r) {
        if (!*alive || !answered(load_, id)) return;
        if (!r.ok) {
            loadFailed(true);
            return;
        }
        // The copy is the saved game of our name, whatever else the account holds.
        for (const gameservices::SavedGame& g : r.games) {
            if (g.name == kCloudSaveName) {
                savedGame = g;
                OpenSaveGame();
                return;
            }
        }
        CreateSaveGame();
    });
}

// Second step of the load that LoadSavedGames began: isLoading stays set, and this request takes
// over the load_ slot with its own id and time limit.
void CloudSync::OpenSaveGame() {
    const std::uint64_t id = begin(load_, [this] { loadFailed(false); });
    host_.client()->openSavedGame(kCloudSaveName, [this, id, alive = alive_](gameservices::OpenResult r) {
        if (!*alive || !answered(load_, id)) return;
        switch (r.status) {
        case gameservices::OpenStatus::Success: decide(r.game); return;
        case gameservices::OpenStatus::Failed:
        case gameservices::OpenStatus::NotFound: loadFailed(true); return;
        case gameservices::OpenStatus::Error: loadFailed(false); return;
        }
    });
}

// Used when the account holds no saved game of this name. There is nothing to compare, so the load
// flags are cleared and the local state is uploaded at once. savedGame has to be set first, as
// UpdateSavedGames does nothing without it.
void CloudSync::CreateSaveGame() {
    const std::uint64_t id = begin(load_, [this] { loadFailed(false); });
    host_.client()->createSavedGame(kCloudSaveName, [this, id, alive = alive_](gameservices::CreateResult r) {
        if (!*alive || !answered(load_, id)) return;
        if (!r.ok) {
            loadFailed(false);
            return;
        }
        host_.isLoading() = false;
        host_.isAutoCheck() = false;
        host_.LoadAndSave() = false;
        savedGame = r.game;
        // One upload writes the new copy with its description.
        UpdateSavedGames();
    });
}

// Compares C, the cloud's completed levels, with L, the local ones; coins are only displayed. With
// C 12 and L 15, an automatic mode uploads. With C 12 and L 5 it asks the player. With C 12 and L
// 0 the first-time check adopts the cloud copy, while the cycle still asks. A retrieve asks
// whatever the counts are.
void CloudSync::decide(const gameservices::SavedGame& opened) {
    auto parsed = shell::parseCloudSaveBody(opened.text());
    const std::string fault = parsed ? cloudRecordFault(*parsed) : "the cloud save was not read: " + parsed.error();
    if (!fault.empty()) {
        host_.notify(fault);
        loadFailed(true);
        return;
    }
    // Kept as a member because the player may answer much later; proceed adopts from it.
    sharedobj2 = *parsed;
    // The dereference is covered by cloudRecordFault, which has already refused a record without a
    // readable count.
    CloudLevelCount = *readLevelCount(sharedobj2.get("LearderValue"));
    CloudCoinCount = sharedobj2.get("tcoin").asInt();
    savedGame = opened;
    const double C = CloudLevelCount;
    const double L = host_.state().fields().LearderValue;
    const Mode mode = mode_;
    host_.isLoading() = false;
    host_.isAutoCheck() = false;
    if (mode == Mode::FirstTime) {
        // Equal counts also upload, and a successful upload is what marks the first-time check as
        // done.
        if (C <= L) {
            UpdateSavedGames();
        } else if (L == 0) {
            // Nothing to lose on this device: the cloud copy is taken without asking.
            adopt(sharedobj2, false);
        } else {
            fillCounts();
            ShowSyncPop(2);
        }
        return;
    }
    fillCounts();
    if (mode == Mode::Cycle) {
        host_.LoadAndSave() = false;
        // The indicator is not ended on this branch, because the upload goes on under it and
        // uploadEnded hides it.
        if (C <= L) {
            UpdateSavedGames();
            return;
        }
        overlays_.CheckTimeToSaveEnd(signedIn());
        ShowSyncPop(2);
        return;
    }
    overlays_.CheckTimeToSaveEnd(signedIn());
    ShowSyncPop(1);
}

// Common end of a load that failed or timed out. It clears the flags first, so the next trigger is
// not refused. showError only permits the popup: it also needs the player to be off the game page
// and to have visited the settings.
void CloudSync::loadFailed(bool showError) {
    host_.isLoading() = false;
    host_.isAutoCheck() = false;
    host_.LoadAndSave() = false;
    overlays_.CheckTimeToSaveEnd(signedIn());
    const bool shown = showError && !host_.onGamePage() && host_.settingsVisited();
    // A retrieve the player waits for never stays busy.
    if (shown || overlays_.retrievePopBusy()) overlays_.ShowRetrievePopErr();
}

// Writes the local state record into the saved game that was last opened or created. It does
// nothing during another upload, without such a game or when signed out. Once isSaving is set,
// each outcome, including a body that cannot be built and a timeout, ends in uploadEnded, which
// clears it.
void CloudSync::UpdateSavedGames() {
    if (host_.isSaving() || !savedGame || !signedIn()) return;
    host_.isSaving() = true;
    overlays_.CheckTimeToSave(signedIn());
    auto body = shell::cloudSaveBody(host_.state().stateRecord());
    if (!body) {
        host_.notify("The cloud save was not written: " + body.error());
        uploadEnded(Upload::Error, {});
        return;
    }
    // Works on a copy, so savedGame keeps its earlier contents whatever becomes of the upload.
    gameservices::SavedGame game = *savedGame;
    game.description = kCloudSaveDescription;
    game.data.clear();
    game.setText(*body);
    const std::uint64_t id = begin(save_, [this] { uploadEnded(Upload::Error, {}); });
    host_.client()->saveSavedGame(game, [this, id, alive = alive_](gameservices::SaveResult r) {
        if (!*alive || !answered(save_, id)) return;
        switch (r.status) {
        case gameservices::SaveStatus::Success: uploadEnded(Upload::Saved, r); return;
        case gameservices::SaveStatus::Conflict: uploadEnded(Upload::Conflict, r); return;
        case gameservices::SaveStatus::Error: uploadEnded(Upload::Error, r); return;
        }
    });
}

void CloudSync::uploadEnded(Upload outcome, const gameservices::SaveResult& result) {
    lastUpload_ = outcome;
    host_.isSaving() = false;
    host_.LoadAndSave() = false;
    // An id of 0 means no load is waiting for an answer. If one is, its flags are left for its own
    // end to clear.
    if (outcome == Upload::Error && load_.id == 0) {
        host_.isLoading() = false;
        host_.isAutoCheck() = false;
    }
    overlays_.CheckTimeToSaveEnd(signedIn());
    const bool retrieving = overlays_.retrievePopBusy();
    switch (outcome) {
    case Upload::Saved:
        // The stored copy has moved on to a new revision; the next upload sends savedGame again
        // and so carries this one.
        if (savedGame) savedGame->revision = result.revision;
        // A successful upload counts as the first-time check for this account, whether it came
        // from a new save, a lower cloud count or the player's choice of the local copy.
        if (!accountSynced()) firstTimeCompleted();
        if (retrieving) {
            overlays_.hideRetrievePop();
            host_.ShowNotiPop();
        }
        return;
    case Upload::Conflict:
        // Not saved: another device wrote a newer copy. Nothing is lost on either side; the
        // next trigger reads that copy and compares again.
        host_.notify("The cloud save was not written: the cloud holds a newer copy");
        break;
    case Upload::Error:
    case Upload::None: host_.notify("The cloud save was not written: " + result.message); break;
    }
    if (retrieving) overlays_.ShowRetrievePopErr();
}

// ---------------------------------------------------------------- the choice

void CloudSync::fillCounts() {
    // The cloud numbers are those decide read from the opened copy, the local ones come from the
    // current state. This runs before ShowSyncPop so that the popup opens with them in place.
    overlays_.fillCounts({countText(CloudLevelCount), std::to_string(host_.state().fields().LearderValue),
                          countText(CloudCoinCount), std::to_string(host_.state().fields().totalCoins)});
}

// Opens at most once until CheckSnapShots clears SYNC_POP_var, so automatic cycles do not put the
// same question again and again. The retrieve popup is hidden here because the question replaces
// it.
void CloudSync::ShowSyncPop(int kind) {
    if (SYNC_POP_var) return;
    SYNC_POP_var = true;
    overlays_.showSyncPop(kind);
    overlays_.hideRetrievePop();
    overlays_.wireSyncPop({[this] { loadMyProgressFromLocal(); }, [this] { loadMyProgressFromCloud(); },
                           [this] { proceed(); }, [this] { abort(); },
                           [this] {
                               // Closing is no decision: neither an upload nor an adoption
                               // follows, and an account not yet checked stays so.
                               overlays_.hideAlert();
                               overlays_.hideSyncPop();
                               CloudOrLocal = 0;
                           }});
}

// Only notes the choice, 1 for local and 2 for cloud, and asks for confirmation; proceed acts on
// it and abort sets it back to 0.
void CloudSync::loadMyProgressFromLocal() {
    host_.btnSoundFun();
    CloudOrLocal = 1;
    overlays_.showAlert(1);
}

void CloudSync::loadMyProgressFromCloud() {
    host_.btnSoundFun();
    CloudOrLocal = 2;
    overlays_.showAlert(2);
}

void CloudSync::abort() {
    CloudOrLocal = 0;
    overlays_.hideAlert();
}

// The choice is read into a local and cleared before anything is started, so a confirmation
// carries out one choice only. With 0 the popup just closes.
void CloudSync::proceed() {
    overlays_.hideAlert();
    overlays_.hideSyncPop();
    const int choice = CloudOrLocal;
    CloudOrLocal = 0;
    overlays_.wireSyncPop({});
    if (choice == 2) adopt(sharedobj2, true);
    if (choice == 1) UpdateSavedGames();
}

void CloudSync::RestoreSuccess() {
    // An upload may still be waiting for its answer; its flag is then left to uploadEnded.
    if (save_.id == 0) host_.isSaving() = false;
    overlays_.CheckTimeToSaveEnd(signedIn());
    host_.ShowNotiPop();
}

// Replaces the local record with the cloud one, now or after the level. A record that fails its
// check is reported and the local state stays untouched. The toast flag is stored with a waiting
// copy, so the notice comes when it is really taken.
void CloudSync::adopt(const record::Map& cloud, bool toast) {
    host_.isLoading() = false;
    if (host_.inLevel()) {
        // Not under a running level: it is taken once the player is outside.
        waiting_ = cloud;
        waitingToast_ = toast;
        return;
    }
    auto rec = adoptableCloudRecord(cloud, host_.state().stateRecord());
    if (!rec) {
        host_.notify(rec.error());
        return;
    }
    // Taking this account's copy is its first-time check.
    (*rec)["CloudCheck1"] = true;
    (*rec)[kCloudAccountKey] = account();
    // The check and account are written after the merge, because adoptableCloudRecord fills those
    // keys with this device's old values. The host is told only once the new record is in place.
    host_.state().replaceStateRecord(*rec);
    host_.adopted();
    if (toast) RestoreSuccess();
}

void CloudSync::adoptWaiting() {
    if (!waiting_ || host_.inLevel()) return;
    // Moved out and reset before adopting, since adopt may fill waiting_ again. Device keys are
    // merged at this point, so values changed during the level are kept.
    record::Map cloud = std::move(*waiting_);
    waiting_.reset();
    adopt(cloud, waitingToast_);
}

void CloudSync::firstTimeCompleted() {
    shell::StateStore& state = host_.state();
    state.fields().CloudCheck1 = true;
    state.stateRecord()["CloudCheck1"] = true;
    state.stateRecord()[kCloudAccountKey] = account();
    state.storeData1();
}

// ---------------------------------------------------------------- the account and the client

// The client's own word: a retrieve and the player's choices act for the account it holds.
bool CloudSync::signedIn() const {
    const gameservices::GameServices* client = host_.client();
    return client && client->isSignedIn();
}

std::string CloudSync::account() const {
    const gameservices::GameServices* client = host_.client();
    if (!client) return {};
    auto player = client->player();
    return player ? player->id : std::string();
}

// The check alone is not enough: it must have been made with the account now signed in, so another
// player on the same device gets a check of their own.
bool CloudSync::accountSynced() const {
    const shell::StateStore& state = host_.state();
    const std::string* synced = state.stateRecord().get(kCloudAccountKey).textIf();
    return state.fields().CloudCheck1 && synced && *synced == account();
}

// Automatic operations need the sign-in of this run too.
bool CloudSync::usable() const {
    const gameservices::GameServices* client = host_.client();
    return client && client->isSupported() && signedIn() && !host_.isSignInFailed();
}

// Registers a request in its slot and arms its limit. A new request replaces the old id: if the
// list had 5 and the open has 6, a late answer for 5 no longer matches. The limit holds a
// reference to the slot, so callers must pass a member, not a local.
std::uint64_t CloudSync::begin(Call& call, std::function<void()> onLimit) {
    const std::uint64_t id = ++nextCall_;
    if (call.limit) host_.scheduler().cancel(call.limit);
    call.id = id;
    call.limit = host_.scheduler().callAfter(kCallLimitMs, [this, &call, id, onLimit = std::move(onLimit),
                                                            alive = alive_] {
        if (!*alive || call.id != id) return;
        // Cleared before onLimit runs, so that a reply arriving later is refused and the handler
        // finds the slot free.
        call = {};
        host_.notify("The game services did not answer in time");
        onLimit();
    });
    return id;
}

// True once per request. The slot is emptied on success, so a repeated answer or one after the
// limit is refused, and callers must return without touching state.
bool CloudSync::answered(Call& call, std::uint64_t id) {
    if (call.id != id) return false;
    host_.scheduler().cancel(call.limit);
    call = {};
    return true;
}

// Runs no failure handler, so the caller has to bring the busy flags and overlays back to rest
// itself, as gameServicesAccountChanged does.
void CloudSync::dropCalls() {
    for (Call* call : {&load_, &save_}) {
        if (call->limit) host_.scheduler().cancel(call->limit);
        *call = {};
    }
}

}  // namespace qv::services
