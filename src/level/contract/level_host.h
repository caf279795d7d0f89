// What a level (and the bridge on its behalf) may ask of the game shell that hosts it. The
// shell implements this; levels never see the shell's own headers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/record/value.h"

namespace qv::display {
class DisplayObject;
}
namespace qv::audio {
class AudioEngine;
}

namespace qv::level {

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // The number of the level being played, 1 to 30.
    virtual int ssst() const = 0;

    // A new instance of a class of the loaded packages (or of the program) by name, or null.
    virtual std::shared_ptr<display::DisplayObject> getClass(const std::string& name) = 0;

    // The shell's language name and position take these values (the in-level language panel).
    virtual void setLanguge(const std::string& languge, const std::string& str3) = 0;
    // Stores the shell's language name and position and saves.
    virtual void common_langsave() = 0;

    // Restart the level from scratch.
    virtual void reset_btnFun() = 0;
    // The contact page.
    virtual void ContactFun2() = 0;
    // The share sheet.
    virtual void share_btnFun() = 0;
    // Leave the level.
    virtual void MainMenu() = 0;
    // The earn-coins panel over the level.
    virtual void gameearn_reset() = 0;
    // The rating prompt.
    virtual void rateusFun() = 0;
    // The walkthrough page of the current level.
    virtual void GotoWalkthrough() = 0;
    // The video-solution page of one puzzle of a level.
    virtual void skippuzzlefun(int level, int part) = 0;
    // The shell's button sound.
    virtual void btnSoundFun() = 0;

    // ---- what a running level uses of its host. Each has the harmless answer of a host
    // that offers nothing, so a host that never runs a level need not spell them out.
    // The shell's own record of a level ("Game1" .. "Game30"), shared by reference: what the
    // level writes into it the shell sees at once. A new detached map for a number that is
    // no level.
    virtual record::Map levelRecord(int /*level*/) { return {}; }
    // Files `levelMap` as the record of the level being played (`ssst`) and saves the state.
    virtual void storeData1(const record::Map& /*levelMap*/) {}
    // Every sound stops.
    virtual void soundOff() {}
    // The sounds of the loaded packages, by class name; null for a host without sound.
    virtual audio::AudioEngine* soundEngine() { return nullptr; }
    // The shell's own panels take the language that the bridge has already given the shell.
    virtual void langChange() {}
    // The next-level button raises the number of the level being played.
    virtual void setSsst(int /*level*/) {}
    // The level number the shell handed over, first part of a hint key.
    virtual int WalkThrough_url_no() const { return ssst(); }
    // Paid hint keys: glows on a main-room hotspot, and all others.
    virtual record::Array SarrShownHint() { return {}; }
    virtual record::Array ZSarrShownHint() { return {}; }
    // Asks the hint service for a hint; answers through `done`: true once it is paid or found
    // paid (it may show), false when the player closes the panel.
    virtual void deductHintPuzzleCoinsNE(std::function<void(bool)> /*done*/, int /*level*/,
                                         int /*hintId*/, int /*kind*/) {}
    // Enters the level numbered `ssst`.
    virtual void GameLoadfun() {}
    // Hides the new-release corner.
    virtual void promoCloseFun() {}
    // The level reports that it took the hand-over.
    virtual void responseFun() {}
    // The level reached its level-complete screen.
    virtual void shared_object(int /*level*/) {}
};

}  // namespace qv::level
