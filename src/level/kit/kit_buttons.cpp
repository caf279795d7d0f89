// The kit's single buttons; see kit_buttons.h.
#include "level/kit/kit_buttons.h"

namespace qv::level::kit {
// Wires each button to a press on itself at creation. Seven of the classes forward the event to a
// bridge method, while BtnLoad and btnNext move the scene clip themselves.
void BtnZel::onConstruct() {
    setPosition(-47.45, -22.5);
    onPress(this, [this](const display::Event& e) { bridge().funZelgame(e); });
}

void BtnHome::onConstruct() {
    setVisible(false);
    onPress(this, [this](const display::Event& e) { bridge().funHome(e); });
}

void BtnLoad::onConstruct() {
    // The scene is looked up at the press, because at creation the button may not be inside a
    // holder yet; a null scene makes the press do nothing.
    onPress(this, [this](const display::Event&) { sendToGame(sceneOfHolder()); });
}

void btnNext::onConstruct() {
    onPress(this, [this](const display::Event&) { sendToGame(sceneOfHolder()); });
}

void moreBtn::onConstruct() {
    onPress(this, [this](const display::Event& e) { bridge().funMoreBtnAction(e); });
}

void btnFeedBack::onConstruct() {
    onPress(this, [this](const display::Event& e) { bridge().funFeedBack(e); });
}

void WalkthroughButton::onConstruct() {
    showBridgeLanguage();
    // The plain variant skips this and keeps whatever visibility it already has.
    if (mobileOnly_) setVisible(bridge().isMobilePlatform);
    onPress(this, [this](const display::Event& e) { bridge().funWalkThrough(e); });
}

void RateButton::onConstruct() {
    onPress(this, [this](const display::Event& e) { bridge().funRateUs(e); });
}

void HomeButton::onConstruct() {
    setVisible(true);
    onPress(this, [this](const display::Event& e) { bridge().funHome(e); });
}

}  // namespace qv::level::kit
