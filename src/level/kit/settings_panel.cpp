// The in-level settings panel; see settings_panel.h.
#include "level/kit/settings_panel.h"

namespace qv::level::kit {

// Looks up the panel's controls by name and wires them once, at creation. A missing child is
// passed on as null, which `onPress` and `onTap` ignore, so art without one of these buttons still
// works.
void Settings_panel::onConstruct() {
    auto rate = childByPath("rate_btn");
    auto home = childByPath("home_btn");
    const bool mobile = bridge().isMobilePlatform;
    for (const auto& button : {rate, home}) {
        if (button) button->setVisible(mobile);
    }
    if (mobile) {
        onPress(rate.get(), [this](const display::Event& e) { bridge().funRateUs(e); });
        onPress(home.get(), [this](const display::Event& e) { bridge().funHome(e); });
    }
    onTap(childByPath("reset_btn").get(), [this](const display::Event& e) { bridge().ResetGameFun(e); });
    onPress(childByPath("support").get(), [this](const display::Event& e) { bridge().Contact(e); });
    onPress(childByPath("share_btn").get(), [this](const display::Event& e) { bridge().shareFun(e); });
    onPress(childByPath("close_sound").get(), [this](const display::Event&) {
        // Removing the panel may drop its holder's reference, but the handler made by `wire` keeps
        // the panel alive until this action ends.
        if (display::Clip* holder = parent()) holder->removeChild(this);
    });
}

}  // namespace qv::level::kit
