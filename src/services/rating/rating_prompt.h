// The rating prompt `RatePanel` after certain completed levels, in two steps, and the
// feedback panel `FeedPanel` for a player who declines the first.
//
//   RatePanel.initRate   yes (press): the second step     no (press): the feedback panel
//   RatePanel.playRate   yes_btn (press): settled, the store page   no_btn (press): settled
//   FeedPanel            email_btn (press): the contact page   latr_btn (press): closes
//
// The prompt comes after levels 5, 7, 11, 13, 17, 19, 23, 25 and 29 (neither 1 nor divisible
// by 2 or 3), at every completion, until either answer of the second step settles the question
// for good (`Rate_Now`, kept in the state file).
#pragma once

#include "services/rating/contact_page.h"
#include "services/rating/rating_host.h"

namespace qv::display {
class Clip;
}

namespace qv::services {

class RatingPrompt {
public:
    RatingPrompt(RatingHost& host, ContactPage& contact, std::string storePage)
        : host_(host), contact_(contact), storePage_(std::move(storePage)) {}

    // Whether completing `level` asks for a rating (while the question is not settled).
    static bool asksAfter(int level);

    // The level completion, with the completed level's number.
    void RateStrategy(int level);
    // The prompt's first step, in the current language.
    void askRate();
    // The feedback panel, in the current language.
    void askFeed();
    // The "RATE" event, then the game's store page.
    void RateMe();

private:
    void wireRatePanel(display::Clip& panel);
    void wireFeedPanel(display::Clip& panel);
    void hide(const char* name);
    // Either answer of the second step: the question is settled, the prompt closes.
    void settle();

    RatingHost& host_;
    ContactPage& contact_;
    std::string storePage_;
};

}  // namespace qv::services
