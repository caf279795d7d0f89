// The contact page `contactPage`: a shell clip with two pages (page 1 opened from the
// settings and the feedback panel, page 2 from the support buttons), its close button `btnClose`,
// its text `txt`, and in the group `via` the mail button `mailjrv` and the four buttons to the
// maker's pages (`fbjrv` social page, `instajrv` photo sharing, `tweetjrv` microblog,
// `watsappjrv` messaging). It keeps the support mail, composed in advance in the player's
// language.
//
// Only configured addresses open: the mail button the support mail's link, the four buttons
// their configured page when it is a web address (http or https); an empty or other address
// opens nothing and says so on the debug text.
#pragma once

#include "services/rating/rating_host.h"
#include "services/rating/support_mail.h"

namespace qv::display {
class Clip;
}

namespace qv::services {

class ContactPage {
public:
    static constexpr int kSettingsPage = 1;
    static constexpr int kSupportPage = 2;

    ContactPage(RatingHost& host, ContactLinks links) : host_(host), links_(std::move(links)) {}

    // The feedback panel hides; the page opens on page 1.
    void contact_Queries();
    // The settings' Contact_Us: the page on page 1.
    void onShare();
    // The support buttons: the page on page 2.
    void ContactFun2();

    // The contact page's buttons.
    void EmailJrv();
    void FbJrv();
    void InstaJrv();
    void TweetJrv();
    void WatsappJrv();

    SupportMail& supportMail() { return mail_; }
    const SupportMail& supportMail() const { return mail_; }
    // The support mail in `languge`; a language without mail texts keeps it as it was.
    void ContactDetails(const content::TextTable* table, const std::string& languge);
    // The link the mail button opens.
    std::string mailLink() const;
    const ContactLinks& links() const { return links_; }

private:
    void open(int page);
    void wire(display::Clip& page);
    void openWebPage(const std::string& link, const char* what);

    RatingHost& host_;
    ContactLinks links_;
    SupportMail mail_;
};

}  // namespace qv::services
