// The continue-or-new popup; see share_popup.h.
#include "level/kit/share_popup.h"

namespace qv::level::kit {

void Sharepop::onConstruct() {
    setVisible(false);
    onTap(childByPath("btnContinue").get(), [this](const display::Event&) {
        setVisible(false);
        sendToGame(parent());
    });
}

}  // namespace qv::level::kit
