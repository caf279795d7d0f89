// The shell's sounds; see shell_sounds.h.
#include "shell/shell_sounds.h"

#include "platform/packages/class_space.h"

namespace qv::shell {

ShellSounds::ShellSounds(audio::AudioEngine& audio, const packages::ClassSpace& classes,
                         std::function<bool()> soundOn, std::function<void(const std::string&)> report)
    : audio_(audio), classes_(classes), soundOn_(std::move(soundOn)), report_(std::move(report)) {}

bool ShellSounds::held(const std::string& className) {
    if (classes_.sound(className)) return true;
    // A missing sound is a fault of the content, not of the player's tap: say it once.
    if (reported_.insert(className).second && report_) report_("Playsound: no loaded package holds the sound " + className);
    return false;
}

void ShellSounds::Playsound(const std::string& className) {
    if (!soundOn_()) return;
    if (!held(className)) return;
    audio_.play(className, 1, kVolume);
}

void ShellSounds::mainplaysound() {
    stopTitleMusic();  // one title music at a time, never two layered
    if (!soundOn_()) {
        audio_.stopAll();
        return;
    }
    if (!held(kTitleMusic)) return;
    // The game loops it 2^31 - 1 times: forever, for any player.
    mySoundChanel1 = audio_.play(kTitleMusic, audio::AudioEngine::kForever, kVolume);
}

void ShellSounds::stopTitleMusic() {
    audio_.stop(mySoundChanel1);
    mySoundChanel1 = {};
}

void ShellSounds::soundOff() {
    audio_.stopAll();
    mySoundChanel1 = {};
}

}  // namespace qv::shell
