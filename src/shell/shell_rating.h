// The shell's rating and contact area: the rating prompt, the feedback panel, the contact page
// and the support mail (src/services/rating/), and what they use of the shell, through the
// adapter below: its language, its clips `RatePanel`, `FeedPanel` and `contactPage`, the
// `Rate_Now` switch of the state record, the "RATE" event, the link opener and the debug text.
#pragma once

#include <string>
#include <string_view>

#include "services/rating/contact_page.h"
#include "services/rating/rating_host.h"
#include "services/rating/rating_prompt.h"

namespace qv::shell {

class GameShell;
struct ShellConfig;

class ShellRating final : public services::RatingHost {
public:
    ShellRating(GameShell& shell, const ShellConfig& config);

    services::RatingPrompt& prompt() { return prompt_; }
    services::ContactPage& contact() { return contact_; }
    // The support mail in the shell's language, with the app's version and build tag.
    void ContactDetails();

    std::string language() const override;
    display::Clip* shellClip(std::string_view name) override;
    bool rateNow() const override;
    void settleRating() override;
    void logRatingEvent() override;
    void openLink(const std::string& link) override;
    void notify(std::string_view line) override;

private:
    GameShell& shell_;
    services::ContactPage contact_;
    services::RatingPrompt prompt_;
};

}  // namespace qv::shell
