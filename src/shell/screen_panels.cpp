// Building the shell's screens; see screen_panels.h.
#include "shell/screen_panels.h"

#include "shell/game_shell.h"

namespace qv::shell {

std::shared_ptr<display::Clip> replacePanel(GameShell& shell, const char* holderName, const std::string& className) {
    auto holder = shell.child<display::Clip>(holderName);
    if (!holder) return nullptr;
    auto panel = std::dynamic_pointer_cast<display::Clip>(shell.getClass(className));
    // The holder may outlive the screen (it spans several frames): a visit starts afresh.
    holder->removeChildren();
    if (panel) holder->addChild(panel);
    return panel;
}

std::shared_ptr<display::Clip> partOf(const display::Clip* holder, const char* path) {
    if (!holder) return nullptr;
    return std::dynamic_pointer_cast<display::Clip>(holder->findByPath(path));
}

void listen(display::DisplayObject* object, display::EventType type, const char* key, std::function<void()> handler) {
    if (!object) return;
    object->addEventListener(type, key, [handler = std::move(handler)](const display::Event&) { handler(); });
}

void setShown(display::DisplayObject* object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace qv::shell
