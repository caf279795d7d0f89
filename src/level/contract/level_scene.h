// The scene clip of a level package (`gameMc` of its root, `GameMc_1` in level 1): what the
// kit asks of it (LevelScene: a level sound) and what the shell relies on while it hosts the
// level (LevelSceneClip), the same for every level. Its
// screens are labelled frames ("empty", "start", "inst", "game", "cong"); its record holder
// `sharedobj` names the level's record; its operations tear play down and start and stop
// its sounds. The flows behind them are the level runtime's.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_engine.h"
#include "platform/display/clip.h"
#include "platform/record/value.h"

namespace qv::level {

class CommonCode;
class LevelRoot;

// The labels every level's scene clip has.
inline constexpr std::array<std::string_view, 5> kSceneLabels = {"empty", "start", "inst", "game", "cong"};

// The record holder: `data` is the level's record (the shell's own slot of the level, shared
// by reference), nothing once the shell detached it at completion; `clear` stores a new empty
// record for the level and saves.
struct SharedObj {
    std::optional<record::Map> data;
    std::function<void()> clear;
};

// What the kit asks of the scene clip that holds it: the kit's classes find it as their
// parent (the pause overlay) and ask it to play a level sound.
class LevelScene {
public:
    virtual ~LevelScene() = default;

    // Plays the level sound named by the base name (its class is the base name followed by
    // "_2") once, when the sound switch is on.
    virtual void playsound(const std::string& baseName) = 0;
};

class LevelSceneClip : public display::Clip, public LevelScene {
public:
    CommonCode* objCommon = nullptr;
    // From the start screen on; null before.
    std::shared_ptr<SharedObj> sharedobj;
    audio::ChannelId mySoundChanel;
    std::shared_ptr<display::Clip> mcSettings;    // the settings panel
    std::shared_ptr<display::Clip> mcGamePlayUI;  // the heads-up display
    std::shared_ptr<display::Clip> mcGameCong;    // the level-complete panel
    // Set by the shell when it removes the level.
    bool removegame = false;

    // The root that holds this scene clip, or null.
    virtual LevelRoot* levelRoot() const = 0;
    // The hand-over: the bridge is given, then the clip goes to "empty" and on to "start".
    virtual void handOver(CommonCode* bridge) = 0;

    // Full teardown: sounds, clock, inventory, settings, drag and navigation handlers.
    virtual void removel() = 0;
    // Short teardown: sounds, clock, drag and navigation handlers.
    virtual void removeAll() = 0;
    virtual void soundoff() = 0;
    // The player continues after the app was in the background.
    virtual void soundreset() = 0;
    // The level music again, if the sound switch is on.
    virtual void gamesound() = 0;
    // Removes every hint mark.
    virtual void GlowVisFalseFun() = 0;
};

}  // namespace qv::level
