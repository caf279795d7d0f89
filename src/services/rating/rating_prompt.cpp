// The rating prompt and the feedback panel; see rating_prompt.h.
#include "services/rating/rating_prompt.h"

#include "platform/display/clip.h"
#include "platform/display/event.h"
#include "services/rating/panel_language.h"

namespace qv::services {
namespace {

// A null holder gives null, and so does a path that leads to nothing or to an object that is not a
// clip, so lookups can be chained without checks between them. The returned pointer owns nothing:
// it holds only while something else keeps the clip alive.
display::Clip* clipIn(display::Clip* holder, std::string_view path) {
    return holder ? dynamic_cast<display::Clip*>(holder->findByPath(path).get()) : nullptr;
}

// A missing control is skipped silently. The listener keeps the action, and the actions passed in
// this file capture `this`, so the prompt must outlive the controls it wires.
template <typename Action>
void onPress(display::Clip* holder, std::string_view path, const char* key, Action action) {
    if (!holder) return;
    if (auto control = holder->findByPath(path)) {
        control->addEventListener(display::EventType::Press, key, [action](const display::Event&) { action(); });
    }
}

}  // namespace

// The first test is there for level 1, which passes both remainder tests. Level 9 is odd but
// divisible by 3, so it does not ask; 25 leaves 1 in both divisions, so it does.
bool RatingPrompt::asksAfter(int level) { return level > 1 && level % 2 != 0 && level % 3 != 0; }

void RatingPrompt::RateStrategy(int level) {
    if (host_.rateNow() || !asksAfter(level)) return;
    askRate();
    if (display::Clip* panel = host_.shellClip("RatePanel")) panel->setVisible(true);
}

void RatingPrompt::askRate() {
    display::Clip* panel = host_.shellClip("RatePanel");
    if (!panel) return;
    const std::string languge = host_.language();
    display::Clip* first = clipIn(panel, "initRate");
    display::Clip* second = clipIn(panel, "playRate");
    for (const char* path : {"en_txt3", "no.txt", "yes.txt"}) showPage(first, path, languge);
    for (const char* path : {"yes_btn", "no_btn", "en_txt3"}) showPage(second, path, languge);
    // The yes button of an earlier prompt may have left the second step showing, so each prompt is
    // put back to the first.
    if (second) second->setVisible(false);
    if (first) first->setVisible(true);
    wireRatePanel(*panel);
}

void RatingPrompt::wireRatePanel(display::Clip& panel) {
    display::Clip* first = clipIn(&panel, "initRate");
    onPress(first, "yes", "rateYes", [this] {
        // The handlers look the panel up again by name, so no raw clip pointer is kept beyond this
        // call.
        display::Clip* p = host_.shellClip("RatePanel");
        if (display::Clip* step = clipIn(p, "initRate")) step->setVisible(false);
        if (display::Clip* step = clipIn(p, "playRate")) step->setVisible(true);
    });
    // Declining here does not settle the question, so the next level that qualifies asks again.
    onPress(first, "no", "rateNo", [this] {
        hide("RatePanel");
        askFeed();
    });
    display::Clip* second = clipIn(&panel, "playRate");
    onPress(second, "yes_btn", "rateNow", [this] {
        // Settling comes first, so the question stays closed even when RateMe finds no store page
        // to open.
        settle();
        RateMe();
    });
    onPress(second, "no_btn", "rateNever", [this] { settle(); });
}

void RatingPrompt::settle() {
    hide("RatePanel");
    host_.settleRating();
}

void RatingPrompt::askFeed() {
    display::Clip* panel = host_.shellClip("FeedPanel");
    if (!panel) return;
    const std::string languge = host_.language();
    for (const char* path : {"email_btn", "latr_btn", "en_txt2", "en_txt3"}) showPage(panel, path, languge);
    panel->setVisible(true);
    wireFeedPanel(*panel);
}

void RatingPrompt::wireFeedPanel(display::Clip& panel) {
    onPress(&panel, "email_btn", "feedMail", [this] {
        hide("FeedPanel");
        contact_.contact_Queries();
    });
    onPress(&panel, "latr_btn", "feedLater", [this] { hide("FeedPanel"); });
}

void RatingPrompt::RateMe() {
    // The event is logged before the address is checked, so it counts the wish to rate, not an
    // opened page.
    host_.logRatingEvent();
    if (storePage_.empty()) {
        host_.notify("No store page is configured; nothing opens");
        return;
    }
    host_.openLink(storePage_);
}

void RatingPrompt::hide(const char* name) {
    if (display::Clip* panel = host_.shellClip(name)) panel->setVisible(false);
}

}  // namespace qv::services
