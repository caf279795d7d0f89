// The heads-up display's small symbols; see hud_symbols.h.
#include "level/kit/hud_symbols.h"

#include <string>

#include "platform/display/text_field.h"
namespace qv::level::kit {

// Gives five small symbols their starting state as each is created. The coin texts are copied from
// the bridge once, so a later change of `coins` does not reach them from here. Only CoinFloat
// leaves a script behind for later frames.
void ProgressMeter::onConstruct() {
    setVisible(false);
    if (auto bar = clipOf(*this, "lbar")) bar->stop();
}

void HintButtonFace::onConstruct() { setVisible(false); }

void CoinCounter::onConstruct() {
    if (!bridge().isMobilePlatform) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (auto coins = childByPath("txtCoins")) coins->setVisible(true);
    display::setTextOf(childByPath("txtCoins").get(), std::to_string(bridge().coins));
}

void CoinTotal::onConstruct() {
    display::setTextOf(childByPath("txtCoins").get(), std::to_string(bridge().coins));
}

void CoinFloat::onConstruct() {
    stop();
    setMouseEnabled(false);
    // The float's children are switched off too, since disabling the clip alone would leave them
    // open to touches.
    setMouseChildren(false);
    addFrameScript(kLastFrame, [this] { stop(); });
}

}  // namespace qv::level::kit
