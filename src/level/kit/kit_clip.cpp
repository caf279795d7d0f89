// The kit's common ground; see kit_clip.h.
#include "level/kit/kit_clip.h"

#include <memory>


namespace qv::level::kit {
namespace {

// One key for every handler the kit wires: a control wired again keeps one handler.
constexpr const char* kHandlerKey = "kit";

}  // namespace

void KitClip::onPress(display::DisplayObject* target, Action action) {
    wire(target, display::EventType::Press, std::move(action));
}

void KitClip::onTap(display::DisplayObject* target, Action action) {
    wire(target, display::EventType::Tap, std::move(action));
}

void KitClip::wire(display::DisplayObject* target, display::EventType type, Action action) {
    if (!target || !action) return;
    std::weak_ptr<display::DisplayObject> self = weak_from_this();
    target->addEventListener(type, kHandlerKey, [self, action = std::move(action)](const display::Event& e) {
        const auto keep = self.lock();  // alive while its action runs, whatever the action removes
        if (!keep) return;
        action(e);
    });
}

display::Clip* KitClip::sceneOfHolder() const {
    display::Clip* holder = parent();
    return holder ? holder->parent() : nullptr;
}

void KitClip::showBridgeLanguage() {
    stop();
    const std::string& languge = bridge().languge;
    if (!languge.empty() && frameOfLabel(languge) > 0) gotoAndStop(languge);
}

void sendToGame(display::Clip* scene) {
    if (scene) scene->gotoAndStop("game");
}

std::shared_ptr<display::Clip> clipOf(const display::Clip& holder, std::string_view path) {
    return std::dynamic_pointer_cast<display::Clip>(holder.childByPath(path));
}

}  // namespace qv::level::kit
