// The support mail: composed in advance in the player's language from the translation table,
// with the game's name and version and blank lines for the player's issue, and turned into the
// mailto: link that the contact page's mail button hands to the system.
#pragma once

#include <string>
#include <string_view>

namespace qv::content {
class TextTable;
}

namespace qv::services {

struct SupportMail {
    std::string GameName;
    std::string MyMess;   // greeting, game, version and the three blank-answer lines
    std::string subj;     // the subject
    std::string MySpecs;  // the body: three device lines, an empty line, then MyMess
    // The device values: empty on every device the game knows (set at start-up, never filled).
    std::string MyOS;
    std::string MyManufacturer;
    std::string MyModel;
    std::string version;  // the app's version number, "1.0.7"
    std::string bit;      // the build tag, "-(64)"
};

// The recipient of the support mail and its two copies.
struct SupportAddresses {
    std::string to;
    std::string cc1;
    std::string cc2;
};

// Composes GameName, MyMess, subj and MySpecs in `languge` (a language label of the table).
// A language the table has no texts for leaves the mail as it was and answers false. Without a
// table the mail is composed in English.
bool ContactDetails(SupportMail& mail, const content::TextTable* table, std::string_view languge);

// mailto:<to>?cc=<cc1>,<cc2>&subject=<subj>&body=<MySpecs>, percent-encoded; an empty copy
// address is left out.
std::string supportMailLink(const SupportMail& mail, const SupportAddresses& addresses);

}  // namespace qv::services
