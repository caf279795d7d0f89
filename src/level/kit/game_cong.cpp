// The level-complete panel; see game_cong.h.
#include "level/kit/game_cong.h"

#include <string>

#include "level/contract/level_host.h"
#include "platform/display/text_field.h"

namespace qv::level::kit {

// Each page gets its own script, so the number is written at every entry to the panel; without a
// `rootAccess`, `Lnum` is left as it was.
void fgameCong::onConstruct() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kPanelPage, [this] {
        stop();
        if (LevelHost* host = bridge().rootAccess) {
            display::setTextOf(childByPath("Lnum").get(), std::to_string(host->ssst()));
        }
    });
}

}  // namespace qv::level::kit
