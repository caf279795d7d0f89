// The account chooser of the desktop client, drawn on the stage: a card over a veil with a
// heading, one row per account ("account1", "account2", ...: an initial in a circle and the
// name) and the close button "closeBtn", which cancels. The panel is named "accountChooser".
// The first tap decides; later taps are ignored, so a double tap chooses once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/clip.h"
#include "platform/gameservices/dialog_texts.h"
#include "platform/gameservices/game_services.h"

namespace qv::gameservices {

class AccountChooserPanel : public display::Clip {
public:
    static constexpr std::size_t kMaxRows = 4;
    // nullopt: the player cancelled.
    using Chosen = std::function<void(std::optional<Player>)>;

    // Shows the first kMaxRows accounts.
    AccountChooserPanel(const std::vector<Player>& accounts, const DialogTexts& texts, Chosen chosen);

private:
    void decide(std::optional<Player> player);

    Chosen chosen_;
    bool done_ = false;
};

}  // namespace qv::gameservices
