// The cloud save on a small host: a real state record in a temporary private storage, the
// scriptable game-services client, probes the test answers, and the three overlays made from
// the art's own classes, so that the test sees what the player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/event.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/gameservices/scriptable_game_services.h"
#include "platform/record/json_codec.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"
#include "preview_space.h"
#include "services/cloud/cloud_body.h"
#include "services/cloud/cloud_sync.h"
#include "shell/state/state_store.h"
#include "storage/temp_dir.h"

namespace qv::services::test {

// A reachability probe that never answers by itself. start() and stop() only switch running, and
// the test plays the network by calling report(), which reaches the callback given at
// construction.
class FakeProbe final : public ReachabilityProbe {
public:
    explicit FakeProbe(std::function<void(bool)> report) : report_(std::move(report)) {}
    void start() override {
        running = true;
        // Every start is counted, even while already running, so a test can prove that a trigger
        // started no probe by comparing the count before and after.
        ++starts;
    }
    void stop() override { running = false; }
    // The probe's answer, as the platform would report it.
    void report(bool reachable) {
        // An answer after stop() is dropped, which lets a test send a late report and check that
        // nothing follows from it.
        if (running) report_(reachable);
    }
    bool running = false;
    int starts = 0;

private:
    std::function<void(bool)> report_;
};

// The host that CloudSync runs against. State, storage, scheduler and stage are the real classes,
// while the flags, answers and counters are plain public members that a test sets or reads
// directly.
class FakeHost final : public CloudSyncHost {
public:
    explicit FakeHost(art::PreviewSpace& art) : storage_(dir_.path()), state_(storage_), games(scheduler_) {
        state_.loadStateFile();
        // The first of each pair is the overlay's name, used by overlay() and as the first part of
        // every path below; the second is the art class it is made from.
        for (auto [name, cls] : {std::pair{"saveMc", "ShellSaveIndicator"}, {"RT_POP", "ShellRetrievePopup"},
                                 {"SYNC_POP", "ShellSyncPopup"}}) {
            auto clip = art.classes().instantiateClip(cls);
            // A class that cannot be made is skipped, so overlay() returns null for its name.
            if (!clip) continue;
            clip->setName(name);
            stage_.root().addChild(clip);
            overlays_[name] = clip;
        }
    }
    // The overlays leave the stage while all members still exist, because the destructor's body
    // runs before any member is destroyed.
    ~FakeHost() override { stage_.root().removeChildren(); }

    shell::StateStore& state() override { return state_; }
    time::Scheduler& scheduler() override { return scheduler_; }
    display::Stage& stage() override { return stage_; }
    gameservices::GameServices* client() override { return withClient ? &games : nullptr; }
    // The caller owns the probe. The raw pointer kept in probes follows the order of creation and
    // must not be used once the caller has destroyed its probe.
    std::unique_ptr<ReachabilityProbe> makeProbe(std::function<void(bool)> report) override {
        auto probe = std::make_unique<FakeProbe>(std::move(report));
        probes.push_back(probe.get());
        return probe;
    }
    // These four flags are handed out by reference, so the code under test changes the members
    // themselves and flagsIdle() sees the result.
    bool& isLoading() override { return loading; }
    bool& isSaving() override { return saving; }
    bool& LoadAndSave() override { return loadAndSave; }
    bool& isAutoCheck() override { return autoCheck; }
    bool isSignInFailed() const override { return signInFailed; }
    bool isConnectedToGames() const override { return connected; }
    std::string language() const override { return languge; }
    void showLanguagePage(display::Clip* holder, const char* child) override {
        // A null holder, or a path that leads to no clip, is ignored.
        if (!holder) return;
        if (auto clip = std::dynamic_pointer_cast<display::Clip>(holder->findByPath(child))) clip->gotoAndStop(languge);
    }
    void btnSoundFun() override { ++buttonSounds; }
    display::Clip* overlay(const char* name) override {
        auto it = overlays_.find(name);
        return it == overlays_.end() ? nullptr : it->second.get();
    }
    bool onGamePage() const override { return gamePage; }
    bool settingsVisited() const override { return visitedSettings; }
    bool inLevel() const override { return playing; }
    void showLoginPopup() override { ++loginPrompts; }
    void ShowNotiPop() override { ++toasts; }
    void adopted() override { ++adoptions; }
    void notify(std::string_view line) override { notes.emplace_back(line); }

    void advanceBy(time::Millis d) { scheduler_.advanceBy(d); }
    // Answers the oldest waiting saved-games call (with `fault`, if any) and delivers it.
    void answer(const std::string& fault = {}) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(games.answerSavedGames(fault)) << "no saved-games call waits";
        scheduler_.advanceBy(1);
    }
    // Answers every call as the in-memory store says until none waits.
    void answerAll() {
        // One answer may cause the next call, as list, open and save follow each other, so
        // waiting() is asked again each round. The limit of 10 ends a chain that would never stop.
        for (int i = 0; i < 10 && games.waiting() > 0; ++i) answer();
    }
    // The account is signed in, as the sign-in leaves it.
    void signIn(const std::string& id = "p1") {
        // The client's account and the host's two flags are separate, and a test may change one
        // afterwards, such as signInFailed while the client still holds its player.
        games.setSignedIn(gameservices::Player{id, "Player"});
        connected = true;
        signInFailed = false;
    }
    bool flagsIdle() const { return !loading && !saving && !loadAndSave && !autoCheck; }
    // The path splits at its first dot: "RT_POP.btnClose" looks for btnClose inside the overlay
    // RT_POP, and "RT_POP" alone means the overlay itself. A missing object also gives false, so
    // false does not tell hidden from absent.
    bool shown(const char* path) {
        auto it = overlays_.find(std::string(path).substr(0, std::string(path).find('.')));
        if (it == overlays_.end()) return false;
        const std::string rest = std::string(path).find('.') == std::string::npos
                                     ? std::string()
                                     : std::string(path).substr(std::string(path).find('.') + 1);
        auto object = rest.empty() ? std::shared_ptr<display::DisplayObject>(it->second) : it->second->findByPath(rest);
        return object && object->visible();
    }
    // Splits the path as shown() does, but gives null when the object is missing or is not a Clip.
    // The pointer does not own the clip.
    display::Clip* part(const std::string& path) {
        const auto dot = path.find('.');
        display::Clip* top = overlay(path.substr(0, dot).c_str());
        if (!top || dot == std::string::npos) return top;
        return dynamic_cast<display::Clip*>(top->findByPath(path.substr(dot + 1)).get());
    }
    // Needs a path with a dot, naming a field inside an overlay. The text "(none)" marks a missing
    // field, so it differs from a field that is empty.
    std::string textOf(const std::string& path) {
        const auto dot = path.find('.');
        display::Clip* top = overlay(path.substr(0, dot).c_str());
        auto field = top ? std::dynamic_pointer_cast<display::TextField>(top->findByPath(path.substr(dot + 1))) : nullptr;
        return field ? field->text() : std::string("(none)");
    }
    void tap(const std::string& path) {
        display::Clip* clip = part(path);
        ASSERT_NE(clip, nullptr) << path;
        // The tap is sent straight to the clip, at the centre of its bounds, and bubbles from
        // there, so handlers on its parents can receive it too.
        display::dispatchBubbling(*clip, display::EventType::Tap, clip->stageBounds().centre());
    }

    bool loading = false, saving = false, loadAndSave = false, autoCheck = false;
    // The host starts as not signed in; signIn() turns both values round.
    bool signInFailed = true, connected = false;
    bool gamePage = false, visitedSettings = true, playing = false, withClient = true;
    std::string languge = "english";
    int buttonSounds = 0, loginPrompts = 0, toasts = 0, adoptions = 0;
    std::vector<std::string> notes;
    std::vector<FakeProbe*> probes;  // CloudMonitor, CloudMonitor2

private:
    // The order of these members matters, since C++ builds them as declared: the storage needs the
    // directory's path, the state needs the storage, and the stage needs the scheduler. They are
    // destroyed in reverse, so the directory outlives its users.
    qv::testing::TempDir dir_;
    storage::PrivateStorage storage_;
    shell::StateStore state_;
    time::Scheduler scheduler_;
    display::Stage stage_{scheduler_};
    std::map<std::string, display::ClipPtr> overlays_;

public:
    // Declared after scheduler_, which its constructor takes, and therefore destroyed before it.
    gameservices::ScriptableGameServices games;
};

// A state record of `levels` completed levels and `coins` coins, as JSON text.
inline std::string cloudBody(int levels, int coins, const std::string& extra = {}) {
    std::string completed;
    // Two levels give "Game1":true,"Game2":true, with a comma before every entry but the first;
    // zero levels leave completed an empty map.
    for (int i = 1; i <= levels; ++i) completed += (i > 1 ? "," : "") + std::string("\"Game") + std::to_string(i) + "\":true";
    // extra is pasted in before the closing brace, so it must begin with its own comma, as in
    // ,"L5":9. The fixed keys let a test see what adoption takes, such as languge, and what it
    // leaves to the device, such as L2.
    return "{\"tcoin\":" + std::to_string(coins) + ",\"LearderValue\":" + std::to_string(levels) +
           ",\"completed\":{" + completed + "},\"languge\":\"french\",\"str3\":\"4\",\"SessionNumber\":99,\"L2\":7" +
           extra + "}";
}

}  // namespace qv::services::test
