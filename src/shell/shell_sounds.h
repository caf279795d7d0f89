// The shell's sounds: effects played once by class name at half volume, the title music
// looped on its own channel, and stopping every sound. One switch, the stored `effctsound`,
// governs them all; inside a level the bridge's copy governs the level's own sounds.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/audio/audio_engine.h"

namespace qv::packages {
class ClassSpace;
}

namespace qv::shell {

class ShellSounds {
public:
    static constexpr const char* kTitleMusic = "mainBgsound";
    static constexpr double kVolume = 0.5;  // effects and title music alike

    // `soundOn` reads the switch at every call; `report` takes a line for the debug text.
    ShellSounds(audio::AudioEngine& audio, const packages::ClassSpace& classes, std::function<bool()> soundOn,
                std::function<void(const std::string&)> report);

    // Plays the sound class once from the start; nothing when the switch is off. A class no
    // loaded package holds plays nothing and is reported once.
    void Playsound(const std::string& className);
    void ClickSound() { Playsound("click"); }
    void btnSoundFun() { Playsound("arrowsnd"); }
    // The title music from the start, looped, when the switch is on; otherwise it and every
    // other sound stop.
    void mainplaysound();
    void stopTitleMusic();
    void soundOff();

private:
    bool held(const std::string& className);

    audio::AudioEngine& audio_;
    const packages::ClassSpace& classes_;
    std::function<bool()> soundOn_;
    std::function<void(const std::string&)> report_;
    std::set<std::string> reported_;
    audio::ChannelId mySoundChanel1;
};

}  // namespace qv::shell
