// The contact page and the support mail's link; see contact_page.h.
#include "services/rating/contact_page.h"

#include <algorithm>
#include <cctype>

#include "platform/display/clip.h"
#include "platform/display/event.h"
#include "platform/system/link_check.h"
#include "services/rating/panel_language.h"

namespace qv::services {
namespace {

// Shows the contact page on the shell's clip and turns taps on its controls into links. The three
// entry methods go through open, which picks the frame, fills in the texts and wires the controls.
// Mail and web links both leave through the host, the web ones after a check of their form.
// ContactDetails fills mail_, which mailLink reads when the mail control is tapped, so it has to
// run before the mail can carry its texts.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The maker's pages open in a browser: a web address and nothing else.
bool isWebPage(std::string_view link) {
    // The prefix alone is not enough; the system's link check must pass as well. Plain http is
    // accepted here, unlike for links that come from the feed.
    return (startsWithNoCase(link, "https://") || startsWithNoCase(link, "http://")) && system::isOpenableLink(link);
}

}  // namespace

void ContactPage::contact_Queries() {
    // A missing feed panel is passed over, and the contact page opens all the same.
    if (display::Clip* feed = host_.shellClip("FeedPanel")) feed->setVisible(false);
    open(kSettingsPage);
}

void ContactPage::onShare() { open(kSettingsPage); }

void ContactPage::ContactFun2() { open(kSupportPage); }

void ContactPage::open(int page) {
    display::Clip* contact = host_.shellClip("contactPage");
    if (!contact) return;
    contact->setVisible(true);
    // The frame is set before the texts and the handlers, so that both work on the page as it
    // stands on that frame.
    contact->gotoAndStop(page);
    showPage(contact, "txt", host_.language());
    wire(*contact);
}

void ContactPage::wire(display::Clip& page) {
    using display::EventType;
    // A control the page does not have is skipped. The reference to page is used only while
    // wiring; the listener keeps a copy of the action, whose captured this must still be alive at
    // the tap.
    auto on = [&page](std::string_view path, const char* key, auto action) {
        if (auto control = page.findByPath(path)) {
            control->addEventListener(EventType::Tap, key, [action](const display::Event&) { action(); });
        }
    };
    on("btnClose", "closeContact", [this] {
        // The clip is looked up again at the tap, so the handler holds no reference to a page that
        // may be gone by then.
        if (display::Clip* contact = host_.shellClip("contactPage")) contact->setVisible(false);
    });
    if (auto mail = page.findByPath("via.mailjrv")) mail->setVisible(true);
    on("via.mailjrv", "EmailJrv", [this] { EmailJrv(); });
    on("via.fbjrv", "FbJrv", [this] { FbJrv(); });
    on("via.instajrv", "InstaJrv", [this] { InstaJrv(); });
    on("via.tweetjrv", "TweetJrv", [this] { TweetJrv(); });
    on("via.watsappjrv", "WatsappJrv", [this] { WatsappJrv(); });
}

void ContactPage::EmailJrv() {
    // Only the main address is required; the two copy addresses go into the link unchecked.
    if (links_.supportTo.empty()) {
        host_.notify("No support mail address is configured");
        return;
    }
    host_.openLink(mailLink());
}

void ContactPage::FbJrv() { openWebPage(links_.socialPage, "social page"); }
void ContactPage::InstaJrv() { openWebPage(links_.photoPage, "photo-sharing page"); }
void ContactPage::TweetJrv() { openWebPage(links_.microblogPage, "microblog page"); }
void ContactPage::WatsappJrv() { openWebPage(links_.messagingLink, "messaging link"); }

void ContactPage::openWebPage(const std::string& link, const char* what) {
    // The notice names the kind of link, not its text. An empty link fails the check too, so an
    // unset page ends here.
    if (!isWebPage(link)) {
        host_.notify(std::string("The ") + what + " is not a configured web address; nothing opens");
        return;
    }
    host_.openLink(link);
}

void ContactPage::ContactDetails(const content::TextTable* table, const std::string& languge) {
    // The qualifier is needed: inside the class the plain name finds this two-argument member and
    // hides the free function.
    services::ContactDetails(mail_, table, languge);
}

std::string ContactPage::mailLink() const {
    return supportMailLink(mail_, {links_.supportTo, links_.supportCc1, links_.supportCc2});
}

}  // namespace qv::services
