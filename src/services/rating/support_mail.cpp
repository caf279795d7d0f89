// Composing the support mail and its link; see support_mail.h.
#include "services/rating/support_mail.h"

#include <array>

#include "content/text_table.h"
#include "platform/system/mailto.h"

namespace qv::services {
namespace {

constexpr const char* kGameName = "Quorvane";

// The mail's lines by their keys in the translation table, with the English text used when
// the game runs without a table. The table stores labels without their trailing space.
enum Line { Subject, Greeting, Game, Version, Issue, Level, Comment, DeviceOs, Manufacturer, Model, kLines };
// The entries must stand in the order of `Line`, because the enum values index this array. A new
// line needs its enumerator before kLines and its pair at the same position.
constexpr std::array<std::pair<const char*, const char*>, kLines> kMailLines = {{
    {"mail.subject", "Regarding Issue/Feedback"},
    {"mail.greeting", "Hello JRV,"},
    {"mail.game", "Game:"},
    {"mail.version", "For Version:"},
    {"mail.issue", "Write Your Issue :"},
    {"mail.level", "For Level:"},
    {"mail.comment", "Comment :"},
    {"mail.deviceos", "Device OS :"},
    {"mail.manufacturer", "Device Manufacturer :"},
    {"mail.model", "Device Model :"},
}};

}  // namespace

// All lines are gathered in a local array before the mail is touched, so a single missing text
// returns false and leaves the earlier mail whole, never half translated.
bool ContactDetails(SupportMail& mail, const content::TextTable* table, std::string_view languge) {
    std::array<std::string, kLines> line;
    for (std::size_t i = 0; i < kLines; ++i) {
        if (!table) {
            if (languge != "english") return false;
            line[i] = kMailLines[i].second;
        } else if (table->hasText(kMailLines[i].first, languge)) {
            line[i] = table->text(kMailLines[i].first, languge);
        } else {
            return false;
        }
    }
    mail.GameName = kGameName;
    // The version and build tag must already be in the mail. With "1.0.7" and "-(64)" the English
    // line reads "For Version: 1.0.7-(64)". The spaces after the labels are added here because the
    // table stores none.
    mail.MyMess = line[Greeting] + "\n\n" + line[Game] + " " + mail.GameName + "\n" + line[Version] + " " +
                  mail.version + mail.bit + "\n\n" + line[Issue] + " \n" + line[Level] + " \n" + line[Comment] + " ";
    mail.subj = line[Subject];
    // This has to follow MyMess, which it embeds. An empty device value still leaves its label in
    // place.
    mail.MySpecs = line[DeviceOs] + " " + mail.MyOS + "\n" + line[Manufacturer] + " " + mail.MyManufacturer + "\n" +
                   line[Model] + " " + mail.MyModel + "\n\n" + mail.MyMess;
    return true;
}

std::string supportMailLink(const SupportMail& mail, const SupportAddresses& addresses) {
    system::MailDraft draft;
    draft.to = addresses.to;
    for (const std::string* copy : {&addresses.cc1, &addresses.cc2}) {
        if (copy->empty()) continue;
        // The comma goes in only when an address is already there, so an empty first copy does not
        // leave a leading comma.
        if (!draft.cc.empty()) draft.cc += ",";
        draft.cc += *copy;
    }
    draft.subject = mail.subj;
    // MySpecs already ends with MyMess, so adding MyMess here would send the message twice.
    draft.body = mail.MySpecs;
    return system::buildMailto(draft);
}

}  // namespace qv::services
