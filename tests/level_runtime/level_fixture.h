// A level on a fake host: the built kit and level packages in a class space of their own, the
// level's root on a stage driven by a virtual clock, a bridge filled as the shell fills it, a
// recording sound output, and a host that keeps the level records and logs every call.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "level/contract/common_code.h"
#include "level/contract/level_contract.h"
#include "level/contract/level_host.h"
#include "level/contract/level_root.h"
#include "level/level_behaviours.h"
#include "level/runtime/scene_clip.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/recording_backend.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "shell/language_text.h"

namespace qv::level::test {

inline std::filesystem::path packagePath(int level) {
    const std::string name = "QGame" + std::to_string(level) + ".qpk";
    return std::filesystem::path(level == 1 ? QV_BUNDLE_DIR : QV_SERVER_DIR) / name;
}

class FakeHost : public LevelHost {
public:
    explicit FakeHost(packages::ClassSpace& classes)
        : classes_(classes),
          audio_([this](const std::string& name) { return classes_.sound(name); },
              makeOutput(output_)) {}

    std::shared_ptr<display::DisplayObject> getClass(const std::string& name) override {
        auto made = classes_.instantiate(name);
        if (!made) missingClasses.push_back(name);
        return made;
    }
    std::vector<std::string> missingClasses;  // asked for by name and in no loaded package
    void setLanguge(const std::string&, const std::string&) override {}
    void common_langsave() override {}
    void reset_btnFun() override { log.push_back("reset_btnFun"); }
    void ContactFun2() override {}
    void share_btnFun() override {}
    void MainMenu() override { log.push_back("MainMenu"); if (onMainMenu) onMainMenu(); }
    void gameearn_reset() override {}
    void rateusFun() override {}
    void GotoWalkthrough() override {}
    void skippuzzlefun(int level, int part) override {
        log.push_back("skippuzzlefun " + std::to_string(level) + " " + std::to_string(part));
    }
    void btnSoundFun() override {}

    record::Map levelRecord(int level) override { return records.at(static_cast<std::size_t>(level)); }
    void storeData1(const record::Map& levelMap) override {
        records.at(static_cast<std::size_t>(level_)) = levelMap;
        saved.push_back(levelMap.clone());
        log.push_back("storeData1");
    }
    void soundOff() override { audio_.stopAll(); }
    audio::AudioEngine* soundEngine() override { return &audio_; }
    void langChange() override { log.push_back("langChange"); }
    int ssst() const override { return level_; }
    void setSsst(int level) override { level_ = level; }
    void GameLoadfun() override { log.push_back("GameLoadfun " + std::to_string(level_)); }
    void promoCloseFun() override { log.push_back("promoCloseFun"); }
    void responseFun() override { log.push_back("responseFun"); }
    // The hint service as on level 1: a key not yet listed is filed in the list of its kind
    // and answered true at once, unless `holdHints` keeps the answer for the test to give.
    record::Array SarrShownHint() override { return sarr; }
    record::Array ZSarrShownHint() override { return zsarr; }
    void deductHintPuzzleCoinsNE(std::function<void(bool)> done, int level, int hintId, int kind) override {
        hintRequests.push_back({level, hintId, kind});
        (kind == 0 ? sarr : zsarr).push(std::to_string(level_) + std::to_string(hintId));
        if (holdHints) {
            heldHint = std::move(done);
            return;
        }
        done(true);
    }
    struct HintRequest {
        int level, hintId, kind;
        bool operator==(const HintRequest&) const = default;
    };
    void shared_object(int level) override {
        log.push_back("shared_object " + std::to_string(level));
        // As the shell's completion does: the level's slot empties, the holder lets go.
        if (onSharedObject) onSharedObject();
    }

    audio::RecordingBackend& output() { return *output_; }
    audio::AudioEngine& engine() { return audio_; }

    std::array<record::Map, 31> records;
    std::vector<record::Map> saved;  // copies of every record stored
    std::vector<std::string> log;
    std::function<void()> onMainMenu;
    std::function<void()> onSharedObject;
    record::Array sarr, zsarr;
    std::vector<HintRequest> hintRequests;
    bool holdHints = false;
    std::function<void(bool)> heldHint;

private:
    static std::unique_ptr<audio::AudioBackend> makeOutput(audio::RecordingBackend*& out) {
        auto backend = std::make_unique<audio::RecordingBackend>();
        out = backend.get();
        return backend;
    }
    packages::ClassSpace& classes_;
    audio::RecordingBackend* output_ = nullptr;
    audio::AudioEngine audio_;
    int level_ = 1;
};

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();

    // Loads the kit and the level's package and hands the level over as the shell does:
    // bridge filled, getAccess, then "start" and "game". Stops on "start" when `toGame` is
    // false.
    void enter(int level = 1, bool toGame = true);
    void advance(time::Millis ms) { scheduler.advanceBy(ms); }
    runtime::SceneClip& scene() const { return static_cast<runtime::SceneClip&>(*root->gameMc); }
    record::Map record() const { return host.records.at(static_cast<std::size_t>(level_)); }
    std::shared_ptr<display::DisplayObject> find(const std::string& path) const;
    std::shared_ptr<display::Clip> clip(const std::string& path) const {
        return std::dynamic_pointer_cast<display::Clip>(find(path));
    }
    std::string text(const std::string& path) const;
    // A tap at the centre of the object, through the stage's hit test, as a finger would.
    bool tapAt(display::Point p);
    void tap(const std::string& path);
    void press(const std::string& path);
    // The level as the shell removes it: out of its holder and let go.
    void removeLevel();

    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    packages::BehaviourRegistry behaviours;
    packages::ClassSpace classes{behaviours};
    FakeHost host{classes};
    CommonCode bridge;
    std::shared_ptr<display::Clip> holder;  // the shell's MC
    std::shared_ptr<LevelRoot> root;
    int level_ = 1;
};

}  // namespace qv::level::test
