// The desktop client's resolution dialog for game services that are not available: a card
// over a veil that says what is wrong and offers "retryBtn" (check again; the dialog goes
// when the services are there) and the close button "closeBtn". Named "resolutionDialog".
#pragma once

#include <functional>

#include "platform/display/clip.h"
#include "platform/gameservices/dialog_texts.h"
#include "platform/gameservices/game_services.h"

namespace qv::gameservices {

class ResolutionDialog : public display::Clip {
public:
    ResolutionDialog(Availability problem, const DialogTexts& texts, std::function<void()> retry,
                     std::function<void()> close);
};

}  // namespace qv::gameservices
