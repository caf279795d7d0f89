// The drawn consent form; see consent_form_panel.h.
#include "platform/ads/consent_form_panel.h"

#include <memory>

#include "platform/ads/panel_text.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace qv::ads {
namespace {

// Builds a modal consent form from a backdrop, a card, two texts and two buttons, and reports one
// answer through a callback. The constructor lays everything out in fixed stage coordinates, and
// addButton ties each button to its ConsentAnswer. Both buttons share done_, so the first tap on
// either settles the form. The panel stays on the stage after answering; its owner removes it.
constexpr double kCardX = 192, kCardY = 110, kCardW = 640, kCardH = 380;
// Measured up from the card's bottom edge: 110 + 380 - 76 - 28 = 386.
constexpr double kButtonW = 260, kButtonH = 76, kButtonY = kCardY + kCardH - kButtonH - 28;

}  // namespace

ConsentFormPanel::ConsentFormPanel(const ConsentFormTexts& texts, Answered answered)
    : answered_(std::move(answered)) {
    setName("consentForm");
    auto backdrop = std::make_shared<display::Shape>();
    backdrop->setRect(0, 0, display::Stage::kWidth, display::Stage::kHeight, 0xB0101820);
    addChild(backdrop);
    auto card = std::make_shared<display::Shape>();
    card->setRect(kCardX, kCardY, kCardW, kCardH, 0xFFF7F3EA, 24);
    addChild(card);
    addChild(centredText(texts.title, texts.lang, kCardX + 40, kCardY + 30, kCardW - 80, 44, 32, 0x1F2A44, true));
    addChild(centredText(texts.message, texts.lang, kCardX + 40, kCardY + 92, kCardW - 80, 150, 22, 0x2E3440, false));
    addButton("agreeBtn", texts.agree, texts.lang, kCardX + 40, 0xFF2E8B57, ConsentAnswer::Agree);
    // Right-aligned with the same 40 margin as the agree button: x is 192 + 640 - 40 - 260 = 532,
    // while agree spans 232 to 492.
    addButton("refuseBtn", texts.refuse, texts.lang, kCardX + kCardW - 40 - kButtonW, 0xFF5C677D,
              ConsentAnswer::Refuse);
}

void ConsentFormPanel::addButton(const std::string& name, const std::string& label, const std::string& lang, double x,
                                 std::uint32_t face, ConsentAnswer answer) {
    auto button = std::make_shared<display::Clip>();
    button->setName(name);
    button->setMouseChildren(false);  // one control: the face and the label together
    auto shape = std::make_shared<display::Shape>();
    shape->setRect(0, 0, kButtonW, kButtonH, face, 18);
    button->addChild(shape);
    button->addChild(centredText(label, lang, 10, (kButtonH - 34) / 2, kButtonW - 20, 40, 26, 0xFFFFFF, true));
    button->setPosition(x, kButtonY);
    button->addEventListener(display::EventType::Tap, "consent", [this, answer](const display::Event&) {
        if (done_) return;
        // Set before the callback, so a tap arriving while it runs is already ignored.
        done_ = true;
        if (answered_) answered_(answer);
    });
    addChild(button);
}

}  // namespace qv::ads
