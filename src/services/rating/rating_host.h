// What the rating prompt, the feedback panel and the contact page use of the shell that
// composes them: its language, its clips by name, the settled rating question, the analytics
// event of a rating, the link opener and the debug text. GameShell answers through an adapter
// of its own; tests answer with a small fake.
#pragma once

#include <string>
#include <string_view>

namespace qv::display {
class Clip;
}

namespace qv::services {

class RatingHost {
public:
    virtual ~RatingHost() = default;

    // The shell's language name: the label of every translated clip's page.
    virtual std::string language() const = 0;
    // The shell's clip of that instance name ("RatePanel", "FeedPanel", "contactPage"), or null.
    virtual display::Clip* shellClip(std::string_view name) = 0;
    // `Rate_Now`: the rating question is settled.
    virtual bool rateNow() const = 0;
    // `Rate_Now` becomes true in the shell and the record, and the state file is written.
    virtual void settleRating() = 0;
    // The "RATE" analytics event.
    virtual void logRatingEvent() = 0;
    // Hands a link to the system, which opens it outside the game.
    virtual void openLink(const std::string& link) = 0;
    // One line on the debug text.
    virtual void notify(std::string_view line) = 0;
};

// The configured addresses the panels open.
struct ContactLinks {
    std::string storePage;      // the game's own store page, for rating
    std::string supportTo;      // the support mail's recipient
    std::string supportCc1;     // and its two copies
    std::string supportCc2;
    std::string socialPage;     // the maker's social page
    std::string photoPage;      // photo-sharing page
    std::string microblogPage;  // microblog page
    std::string messagingLink;  // messaging link
};

}  // namespace qv::services
