// The level side of the kit's settings panel, pause overlay and language chooser: opening
// the panel, pausing, the mute toggle, choosing and confirming a language and relabelling
// the texts on show; see scene_clip.h.
#include "level/runtime/scene_clip.h"

#include "level/contract/level_host.h"
#include "level/runtime/level_rules.h"

namespace qv::level::runtime {

using display::Clip;
using display::Event;
using display::EventType;

// Connects the settings panel, built beforehand by the game screen, to pausing, muting and
// language choice. Opening it adds the panel to the scene and wires its controls; pausing and
// confirming a language take it off again, but `mcSettings` keeps the instance for the next
// opening. The flows share the bridge's sound, pause and language values, which the clock and
// music code also read.
void SceneClip::settings_fun() {
    if (!mcSettings) return;
    addChild(mcSettings);
    GlowVisFalseFun();
    auto wire = [&](const char* name, EventType type, std::function<void()> fn) {
        if (auto control = mcSettings->findByPath(name)) {
            control->addEventListener(type, "level", [fn = std::move(fn)](const Event&) { fn(); });
        }
    };
    wire("lang_btn", EventType::Press, [this] { lang_fun(); });
    if (auto pause = mcSettings->findByPath("pause_btn")) {
        // Has a listener name of its own because `removel` removes the pause handler by that name.
        pause->addEventListener(EventType::Press, "pause", [this](const Event&) { pauseGame(); });
    }
    wire("btnMute", EventType::Tap, [this] { soundActions(); });
    // `close_sound` needs nothing here: the kit's settings panel takes itself off at the press.
}

void SceneClip::pauseGame() {
    // The clock tick returns early while this flag is set, so paused time is not counted.
    bridge().pausevar = true;
    if (pauseMc) {
        pauseMc->setVisible(true);
        setChildIndex(pauseMc.get(), numChildren() - 1);
    }
    if (mcSettings && mcSettings->parent()) mcSettings->parent()->removeChild(mcSettings.get());
    // A visible overlay on page 2 is what `gamesound` and `soundreset` take as paused, so the
    // music stays off even if the flag is cleared elsewhere.
    if (pauseMc) pauseMc->gotoAndStop(2);
    soundoff();
}

void SceneClip::soundActions() {
    CommonCode& b = bridge();
    // Flipped before anything is played, since `playsound` returns at once while the switch is
    // off.
    b.effctsound = !b.effctsound;
    auto mute = mcSettings ? mcSettings->child<Clip>("btnMute") : nullptr;
    if (b.effctsound) {
        if (mute) mute->gotoAndStop(1);
        playsound(kMusic);
    } else {
        if (mute) mute->gotoAndStop(2);
        soundoff();
    }
}

void SceneClip::lang_fun() {
    auto panel = child<Clip>("mcLanguagePanel");
    if (!panel) return;
    panel->setVisible(true);
    setChildIndex(panel.get(), numChildren() - 1);
    if (auto confirm = panel->findByPath("Titlecontinue")) {
        confirm->addEventListener(EventType::Tap, "confirm", [this](const Event&) { langChange(); });
    }
    auto list = panel->child<Clip>("mcLang");
    if (!list) return;
    if (auto name = list->child<Clip>("lang_btn")) name->gotoAndStop(bridge().languge);
    const int n = languageNumber(bridge().str3);
    // Zero means no entry to mark. `l1` is reset before the chosen entry is set, so the order
    // matters for 1: it goes to page 1, then to 2. For 3, `l1` ends on page 1 and `l3` on page 2.
    if (n != 0) {
        if (auto first = list->child<Clip>("l1")) first->gotoAndStop(1);
        if (auto chosen = list->child<Clip>("l" + std::to_string(n))) chosen->gotoAndStop(2);
    }
}

void SceneClip::langChange() {
    if (auto panel = child<Clip>("mcLanguagePanel")) panel->setVisible(false);
    // The host is called first, so the relabelling reads the bridge's language as it stands after
    // that call.
    if (auto* h = host()) h->langChange();
    gametext_langchange();
    if (mcSettings && mcSettings->parent()) mcSettings->parent()->removeChild(mcSettings.get());
}

void SceneClip::gametext_langchange() {
    const std::string& language = bridge().languge;
    auto relabel = [&](const std::shared_ptr<Clip>& in, const char* path) {
        if (!in) return;
        // The language string itself serves as the frame label, so each text clip needs a frame
        // labelled with it. Paths that are not found are skipped.
        if (auto text = std::dynamic_pointer_cast<Clip>(in->findByPath(path))) text->gotoAndStop(language);
    };
    for (const char* path : {"lang_btn", "pause_btn", "setting", "sound", "btnMute.r1", "btnMute.r2",
                             "walkthroughmc", "home_btn", "rate_btn"}) {
        relabel(mcSettings, path);
    }
    relabel(mcGamePlayUI, "walkthroughmc");
}

}  // namespace qv::level::runtime
