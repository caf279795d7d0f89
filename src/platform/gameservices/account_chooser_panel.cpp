// The drawn account chooser; see account_chooser_panel.h.
#include "platform/gameservices/account_chooser_panel.h"

#include "platform/display/stage.h"
#include "platform/gameservices/panel_kit.h"

namespace qv::gameservices {
namespace {

// Lays out the chooser in its constructor and reports one decision through the callback. The row
// count sets the card's height, which centres the card on the stage, and the rows are placed from
// the card's corner. Row buttons and the close button all end in decide(), which lets only the
// first call through.
constexpr double kCardW = 520, kRowH = 68, kRowGap = 12, kTop = 124;

// The first letter of a UTF-8 name, for the circle.
std::string initialOf(const std::string& name) {
    if (name.empty()) return "?";
    // Takes the lead byte and then each continuation byte (10xxxxxx), so a letter is not cut in
    // half: "É" is C3 89 and gives n = 2.
    std::size_t n = 1;
    while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
    return name.substr(0, n);
}

}  // namespace

AccountChooserPanel::AccountChooserPanel(const std::vector<Player>& accounts, const DialogTexts& texts,
                                         Chosen chosen)
    : chosen_(std::move(chosen)) {
    setName("accountChooser");
    const std::size_t rows = std::min(accounts.size(), kMaxRows);
    // No rows still reserve one row's height for the empty message, and rows - 1 is never taken
    // from an unsigned zero. Three rows give 3 * 68 + 2 * 12 = 228, so the card is 392 high and y
    // is 104.
    const double listH = rows == 0 ? kRowH : rows * kRowH + (rows - 1) * kRowGap;
    const double cardH = kTop + listH + 40;
    const double x = (display::Stage::kWidth - kCardW) / 2, y = (display::Stage::kHeight - cardH) / 2;
    addChild(kit::veil());
    addChild(kit::card(x, y, kCardW, cardH));
    addChild(kit::text(texts.chooserTitle, texts.lang, x + 60, y + 26, kCardW - 120, 44, 32, kit::kInk, true));
    addChild(kit::text(texts.chooserSubtitle, texts.lang, x + 40, y + 72, kCardW - 80, 32, 22, kit::kMistDark, false));
    if (rows == 0) {
        addChild(kit::text(texts.chooserEmpty, texts.lang, x + 40, y + kTop + 6, kCardW - 80, kRowH, 22, kit::kInk,
                           false));
    }
    // Right to left, the circle leads on the right.
    const bool rtl = texts.lang == "ar";
    // Offsets are within the 440-wide row. The 48-wide circle starts at 12, or at 380 from right
    // to left, which leaves 12 on the outer side either way.
    const double rowW = kCardW - 80, dotX = rtl ? rowW - kRowH + 8 : 12, nameX = rtl ? 20 : kRowH + 10;
    for (std::size_t i = 0; i < rows; ++i) {
        const Player& p = accounts[i];
        // The player is captured by value because `p` refers into the caller's list, which may be
        // gone by the time of a tap.
        auto row = kit::button("account" + std::to_string(i + 1), x + 40, y + kTop + i * (kRowH + kRowGap), rowW,
                               kRowH, kit::kDusk, kit::kDuskEdge, [this, p] { decide(p); });
        auto avatar = std::make_shared<display::Shape>();
        avatar->setEllipse(dotX, 10, kRowH - 20, kRowH - 20, kit::kTeal);
        row->addChild(avatar);
        row->addChild(kit::text(initialOf(p.displayName), texts.lang, dotX, 18, kRowH - 20, 36, 26, kit::kCream, true));
        row->addChild(kit::text(p.displayName, texts.lang, nameX, 18, rowW - kRowH - 30, 36, 26, kit::kCream, true,
                                rtl ? display::TextAlign::Right : display::TextAlign::Left));
        addChild(row);
    }
    addChild(kit::closeButton("closeBtn", x + kCardW - 8, y + 8, [this] { decide(std::nullopt); }));
}

void AccountChooserPanel::decide(std::optional<Player> player) {
    if (done_) return;
    // Set before the callback runs, so a decision made from inside it is ignored too.
    done_ = true;
    if (chosen_) chosen_(std::move(player));
}

}  // namespace qv::gameservices
