// The heads-up display; see game_play_ui.h.
#include "level/kit/game_play_ui.h"

#include <string>

#include "level/contract/level_host.h"
#include "platform/display/text_field.h"

namespace qv::level::kit {

void fGamePlayUI::onConstruct() {
    CommonCode& common = bridge();
    if (common.isMobilePlatform) {
        for (const char* part : {"load_panel", "mcNewGameInfotxt"}) {
            if (auto child = childByPath(part)) child->setVisible(false);
        }
        onPress(childByPath("coinT.earn_btn").get(), [this](const display::Event& e) { bridge().earnvisible(e); });
    }
    // Without a shell the art's own number stays.
    if (common.rootAccess) {
        display::setTextOf(childByPath("Lnum").get(), std::to_string(common.rootAccess->ssst()));
    }
}

}  // namespace qv::level::kit
