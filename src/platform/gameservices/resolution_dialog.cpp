// The drawn resolution dialog; see resolution_dialog.h.
#include "platform/gameservices/resolution_dialog.h"

#include "platform/display/stage.h"
#include "platform/gameservices/panel_kit.h"

namespace qv::gameservices {

// Builds the whole dialog at once, centred on the stage, and from then on only passes taps to
// `retry` and `close`; it never removes itself, so that is left to those callbacks. Children are
// added from back to front, the veil first.
ResolutionDialog::ResolutionDialog(Availability problem, const DialogTexts& texts, std::function<void()> retry,
                                   std::function<void()> close) {
    setName("resolutionDialog");
    constexpr double w = 600, h = 330;
    const double x = (display::Stage::kWidth - w) / 2, y = (display::Stage::kHeight - h) / 2;
    // Problems other than the two named here get the "missing" text.
    const std::string& message = problem == Availability::UpdateRequired    ? texts.resolveUpdate
                                 : problem == Availability::ServiceDisabled ? texts.resolveDisabled
                                                                            : texts.resolveMissing;
    addChild(kit::veil());
    addChild(kit::card(x, y, w, h));
    addChild(kit::text(texts.resolveTitle, texts.lang, x + 60, y + 30, w - 120, 44, 34, kit::kInk, true));
    addChild(kit::text(message, texts.lang, x + 48, y + 92, w - 96, 110, 24, kit::kInk, false));
    auto again = kit::button("retryBtn", x + (w - 300) / 2, y + h - 104, 300, 72, kit::kTeal, kit::kTealEdge,
                             std::move(retry));
    // Placed in the button's coordinates: 10 in from each side of its 300 leaves 280.
    again->addChild(kit::text(texts.retry, texts.lang, 10, 18, 280, 40, 28, kit::kCream, true));
    addChild(again);
    // With its radius of 34, the button reaches 26 past the card's top and right edges.
    addChild(kit::closeButton("closeBtn", x + w - 8, y + 8, std::move(close)));
}

}  // namespace qv::gameservices
