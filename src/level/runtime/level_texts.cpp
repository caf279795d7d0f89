// The level's translated texts and home panel; see level_texts.h.
#include "level/runtime/level_texts.h"

#include "level/contract/level_host.h"
#include "level/runtime/scene_clip.h"

namespace qv::level::runtime {

// Picks the frame for a translated text and for the home panel, each in a script on frame 1 that
// looks up its scene when it runs and copes with having none.
void LanguageText::onConstruct() {
    if (noTouch_) {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
    addFrameScript(1, [this] {
        stop();
        auto* scene = sceneOf(*this);
        auto* root = scene ? scene->levelRoot() : nullptr;
        if (handedOver_ && root) {
            gotoAndStop(root->languge);
            return;
        }
        // Reached when the text isn't handed over or there is no level root; without a scene, the
        // shared CommonCode instance supplies languge.
        gotoAndStop(scene ? scene->bridge().languge : CommonCode::getInstance().languge);
    });
}

void HomePanel::onConstruct() {
    addFrameScript(1, [this] {
        auto* scene = sceneOf(*this);
        if (!scene || !scene->bridge().isMobilePlatform) {
            gotoAndStop(2);
            return;
        }
        stop();
        if (auto home = findByPath("homebtn")) {
            home->addEventListener(display::EventType::Press, "home", [this](const display::Event&) {
                // Scene and host are looked up at the press, so a press without either does
                // nothing.
                if (auto* s = sceneOf(*this); s && s->host()) {
                    s->keepUntilNextTurn();
                    s->host()->MainMenu();
                }
            });
        }
    });
}

}  // namespace qv::level::runtime
