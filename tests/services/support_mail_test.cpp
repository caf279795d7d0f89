// The support mail: its exact English text and link, its lines in every language of the
// table, a language without mail texts, and addresses that try to add fields of their own.
#include <gtest/gtest.h>

#include "content/text_table.h"
#include "services/rating/support_mail.h"

namespace qv::services {
namespace {

// Builds the mail each test starts from, with only version and bit filled in. ContactDetails then
// writes the subject and texts for one language into it, and supportMailLink turns the result into
// a mailto link. Version and bit are joined without a space, so the default pair appears in the
// text as 1.0.7-(64).
SupportMail mailOf(const std::string& version = "1.0.7") {
    SupportMail mail;
    mail.version = version;
    mail.bit = "-(64)";
    return mail;
}

const content::TextTable& table() {
    // Built on the first call and shared by the tests after that. It is const, so no test can
    // change the texts another one compares with.
    static const content::TextTable t = *content::TextTable::builtIn();
    return t;
}

TEST(SupportMail, TheEnglishMailLineByLine) {
    // English must come out the same with no table at all, so the second pass hands in a null one.
    // The cast gives both list elements one type, without which the loop's list would not compile.
    for (const content::TextTable* t : {&table(), static_cast<const content::TextTable*>(nullptr)}) {
        SupportMail mail = mailOf();
        ASSERT_TRUE(ContactDetails(mail, t, "english"));
        EXPECT_EQ(mail.GameName, "Quorvane");
        EXPECT_EQ(mail.subj, "Regarding Issue/Feedback");
        // The spaces before the line ends are part of the text, and the last line has no line feed
        // after it.
        EXPECT_EQ(mail.MySpecs,
                  "Device OS : \n"
                  "Device Manufacturer : \n"
                  "Device Model : \n"
                  "\n"
                  "Hello JRV,\n"
                  "\n"
                  "Game: Quorvane\n"
                  "For Version: 1.0.7-(64)\n"
                  "\n"
                  "Write Your Issue : \n"
                  "For Level: \n"
                  "Comment : ");
        // MyMess is the tail of MySpecs from the greeting on, so the device lines come in front of
        // the message and the two must not drift apart.
        EXPECT_EQ(mail.MySpecs.substr(mail.MySpecs.find("Hello")), mail.MyMess);
    }
}

TEST(SupportMail, TheFullLinkInEnglishAndFrench) {
    // The first address is the recipient, the other two become the cc list in this order.
    const SupportAddresses to{"support@quorvane.com", "feedback@quorvane.com", "jrv@quorvane.com"};
    const struct {
        const char* languge;
        const char* link;
    } cases[] = {
        {"english",
         "mailto:support@quorvane.com?cc=feedback@quorvane.com,jrv@quorvane.com"
         "&subject=Regarding%20Issue%2FFeedback"
         "&body=Device%20OS%20%3A%20%0D%0ADevice%20Manufacturer%20%3A%20%0D%0ADevice%20Model%20%3A%20%0D%0A%0D%0A"
         "Hello%20JRV%2C%0D%0A%0D%0AGame%3A%20Quorvane%0D%0AFor%20Version%3A%201.0.7-%2864%29%0D%0A%0D%0A"
         "Write%20Your%20Issue%20%3A%20%0D%0AFor%20Level%3A%20%0D%0AComment%20%3A%20"},
        {"french",
         "mailto:support@quorvane.com?cc=feedback@quorvane.com,jrv@quorvane.com"
         "&subject=Concernant%20un%20probl%C3%A8me%2Favis"
         // French sets a no-break space (U+00A0) before its colons.
         "&body=Syst%C3%A8me%20de%20l%27appareil%C2%A0%3A%20%0D%0AFabricant%20de%20l%27appareil%C2%A0%3A%20%0D%0A"
         "Mod%C3%A8le%20de%20l%27appareil%C2%A0%3A%20%0D%0A%0D%0ABonjour%20JRV%2C%0D%0A%0D%0A"
         "Jeu%C2%A0%3A%20Quorvane%0D%0AVersion%C2%A0%3A%201.0.7-%2864%29%0D%0A%0D%0A"
         "D%C3%A9cris%20ton%20probl%C3%A8me%C2%A0%3A%20%0D%0ANiveau%C2%A0%3A%20%0D%0ACommentaire%C2%A0%3A%20"},
    };
    for (const auto& c : cases) {
        SupportMail mail = mailOf();
        ASSERT_TRUE(ContactDetails(mail, &table(), c.languge));
        // Each line feed of the text is expected as %0D%0A and each space as %20, never as a plus
        // sign. Letters outside ASCII are escaped byte by byte from UTF-8, so one é gives %C3%A9.
        EXPECT_EQ(supportMailLink(mail, to), c.link) << c.languge;
    }
}

// Every language the player can choose has a mail of its own: the table's lines in that
// language, the name and version untouched, twelve lines as in English.
TEST(SupportMail, EveryLanguageGivesTheSameLinesInItsOwnWords) {
    for (const content::Language& language : table().languages()) {
        const std::string label(language.label);
        SCOPED_TRACE(label);
        SupportMail mail = mailOf("2.10.3");
        ASSERT_TRUE(ContactDetails(mail, &table(), label));
        EXPECT_EQ(mail.subj, table().text("mail.subject", label));
        // Eleven line feeds make twelve lines, so a translation that holds a line feed of its own
        // fails here.
        EXPECT_EQ(std::count(mail.MySpecs.begin(), mail.MySpecs.end(), '\n'), 11);
        // rfind with position 0 can match only at the start, which makes this a starts-with test.
        // The space and the line feed come from the mail code, not from the table's text.
        EXPECT_EQ(mail.MySpecs.rfind(std::string(table().text("mail.deviceos", label)) + " \n", 0), 0u);
        EXPECT_NE(mail.MyMess.find(" Quorvane\n"), std::string::npos);
        EXPECT_NE(mail.MyMess.find(" 2.10.3-(64)\n"), std::string::npos);
        EXPECT_EQ(mail.MyMess.rfind(std::string(table().text("mail.greeting", label)) + "\n\n", 0), 0u);
        // Catches a language that quietly falls back to the English subject.
        if (label != "english") EXPECT_NE(mail.subj, "Regarding Issue/Feedback");
    }
}

TEST(SupportMail, ALanguageWithoutMailTextsKeepsTheMailAsItWas) {
    SupportMail mail = mailOf();
    ASSERT_TRUE(ContactDetails(mail, &table(), "german"));
    // The mail already holds the German texts, so a refused call that cleared or half rewrote it
    // would show against this copy.
    const SupportMail before = mail;
    // Labels are matched by exact case: "english" is accepted elsewhere, "English" is not.
    for (const char* languge : {"hindi", "", "English", "klingon"}) {
        EXPECT_FALSE(ContactDetails(mail, &table(), languge)) << languge;
        EXPECT_EQ(mail.subj, before.subj);
        EXPECT_EQ(mail.MySpecs, before.MySpecs);
    }
    SupportMail noTable = mailOf();
    // Only English can do without a table; French is refused and the new mail stays empty.
    EXPECT_FALSE(ContactDetails(noTable, nullptr, "french"));
    EXPECT_TRUE(noTable.MySpecs.empty());
}

TEST(SupportMail, AddressesCannotAddFieldsAndEmptyCopiesAreLeftOut) {
    SupportMail mail = mailOf();
    ASSERT_TRUE(ContactDetails(mail, &table(), "english"));
    const std::string onlyOne = supportMailLink(mail, {"support@quorvane.com", "", "jrv@quorvane.com"});
    // The skipped first copy leaves no stray comma behind cc=.
    EXPECT_EQ(onlyOne.rfind("mailto:support@quorvane.com?cc=jrv@quorvane.com&subject=", 0), 0u);
    const std::string none = supportMailLink(mail, {"support@quorvane.com", "", ""});
    // With no copies the cc field goes altogether, and subject takes over the question mark.
    EXPECT_EQ(none.rfind("mailto:support@quorvane.com?subject=", 0), 0u);
    // The first address tries to open a field list of its own, the second to start a new header
    // line. The checks below hold whether such characters are escaped or dropped.
    const std::string hostile = supportMailLink(mail, {"a@b.c?bcc=evil@x.y&body=hi", "c@d.e\r\nbcc: e@f.g", ""});
    EXPECT_EQ(hostile.find("bcc="), std::string::npos) << hostile;
    EXPECT_EQ(hostile.find('\n'), std::string::npos);
    // The one question mark left is the link's own, in front of its fields.
    EXPECT_EQ(std::count(hostile.begin(), hostile.end(), '?'), 1);
}

}  // namespace
}  // namespace qv::services
