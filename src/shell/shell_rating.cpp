// The rating and contact area's view of the shell; see shell_rating.h.
#include "shell/shell_rating.h"

#include "shell/game_shell.h"

namespace qv::shell {
namespace {

// Lets the rating prompt and the contact page work on the shell through host calls that forward to
// GameShell. ContactDetails fills in the support mail before the contact area builds its details.
services::ContactLinks contactLinks(const ShellConfig& c) {
    // The values are matched by position, so their order must follow the fields of ContactLinks.
    return {c.storePage, c.supportMail, c.supportCc1, c.supportCc2,
            c.socialPage, c.photoPage, c.microblogPage, c.messagingLink};
}

}  // namespace

// The prompt receives contact_, so contact_ must stay declared before prompt_ in the class.
ShellRating::ShellRating(GameShell& shell, const ShellConfig& config)
    : shell_(shell), contact_(*this, contactLinks(config)), prompt_(*this, contact_, config.storePage) {}

void ShellRating::ContactDetails() {
    services::SupportMail& mail = contact_.supportMail();
    mail.version = shell_.version;
    mail.bit = shell_.bit;
    contact_.ContactDetails(shell_.services().texts, shell_.languge());
}

std::string ShellRating::language() const { return shell_.languge(); }

display::Clip* ShellRating::shellClip(std::string_view name) {
    return shell_.child<display::Clip>(name).get();
}

bool ShellRating::rateNow() const { return shell_.fields().Rate_Now; }

// The typed field is what rateNow() reads; the record entry must change with it, and both before
// storeData1 runs.
void ShellRating::settleRating() {
    shell_.fields().Rate_Now = true;
    shell_.stateRecord()["Rate_Now"] = true;
    shell_.storeData1();
}

void ShellRating::logRatingEvent() { shell_.logRatingEvent(); }

void ShellRating::openLink(const std::string& link) {
    if (shell_.services().openLink) shell_.services().openLink(link);
}

void ShellRating::notify(std::string_view line) { shell_.notifyurl(line); }

}  // namespace qv::shell
