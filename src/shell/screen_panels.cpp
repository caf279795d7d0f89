// Building the shell's screens; see screen_panels.h.
#include "shell/screen_panels.h"

namespace qv::shell {

// The null holder is accepted so that lookups can be nested, as in a part of a part, with one
// check at the end.
std::shared_ptr<display::Clip> partOf(const display::Clip* holder, const char* path) {
    if (!holder) return nullptr;
    return std::dynamic_pointer_cast<display::Clip>(holder->findByPath(path));
}

// The wrapper drops the event, so handlers set this way cannot learn where the touch was.
void listen(display::DisplayObject* object, display::EventType type, const char* key, std::function<void()> handler) {
    if (!object) return;
    object->addEventListener(type, key, [handler = std::move(handler)](const display::Event&) { handler(); });
}

void setShown(display::DisplayObject* object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace qv::shell
