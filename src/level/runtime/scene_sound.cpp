// The scene clip's clock and sound: the one-second tick with its "MM:SS" text, the effects,
// the level music (one loop, never layered) and stopping every sound; see scene_clip.h.
#include "level/runtime/scene_clip.h"

#include "level/contract/level_host.h"
#include "level/runtime/level_rules.h"
#include "platform/audio/audio_engine.h"
#include "platform/display/text_field.h"

namespace qv::level::runtime {

void SceneClip::startClock() {
    stopClock();
    id = timers_.every(kClockInterval, [this] { timerfun(); });
}

void SceneClip::stopClock() { timers_.cancel(id); }

void SceneClip::timerfun() {
    if (currentLabel() == "cong" || bridge().pausevar) return;
    state_->timeCount += 1;
    // Once the end prompt was tapped the time still counts towards the score, but nothing of
    // the finished game is written any more.
    store("timeCount", state_->timeCount);
    store("saved", "saved");
    if (auto t = hudText("timeText")) t->setText(clockText(state_->timeCount));
    if (!state_->tutovar && autoHintOn()) hintSelection();
}

void SceneClip::playsound(const std::string& base) {
    if (!bridge().effctsound) return;
    // The level music starts only as the one loop, wherever it is asked for (the mute
    // button, the pause overlay): never a single copy layered over the loop.
    if (base == kMusic) {
        gamesound();
        return;
    }
    auto* h = host();
    if (auto* engine = h ? h->soundEngine() : nullptr) engine->play(base + "_2", 1, 1.0);
}

void SceneClip::gamesound() {
    auto* h = host();
    auto* engine = h ? h->soundEngine() : nullptr;
    // A paused level (its overlay on page 2) stays silent until the player taps the overlay.
    const bool paused = pauseMc && pauseMc->visible() && pauseMc->currentFrame() == 2;
    if (bridge().effctsound && !paused) {
        if (engine) {
            engine->stop(mySoundChanel);  // one music loop, never a second copy over it
            mySoundChanel = engine->play(std::string(kMusic) + "_2", audio::AudioEngine::kForever, 0.5);
        }
        return;
    }
    if (engine) engine->stop(mySoundChanel);
    mySoundChanel = {};
    soundoff();
}

void SceneClip::soundreset() {
    // The shell clears the pause flag before it calls this; a level paused by its own overlay
    // stays paused until the overlay is tapped.
    if (pauseMc && pauseMc->visible() && pauseMc->currentFrame() == 2) bridge().pausevar = true;
}

void SceneClip::soundoff() {
    if (auto* h = host()) h->soundOff();
    mySoundChanel = {};
}

}  // namespace qv::level::runtime
