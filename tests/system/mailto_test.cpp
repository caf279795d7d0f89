// Mailto links: what each part turns into, and that the body decodes back to the text.
#include "platform/system/mailto.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/system/link_check.h"

namespace qv::system {
namespace {

// Checks buildMailto from both ends. The table compares the whole link for a draft, character for
// character, and also requires isOpenableLink to accept it, so the builder and the link filter
// cannot drift apart. The last test takes a body out of a finished link, decodes it with
// percentDecode and compares it with the original text after line-break conversion.
struct MailCase {
    MailDraft draft;
    const char* link;
};

// Names a failing case by its expected link in GoogleTest's output.
std::ostream& operator<<(std::ostream& out, const MailCase& c) { return out << c.link; }

class Mailto : public ::testing::TestWithParam<MailCase> {};

TEST_P(Mailto, EncodesEveryPart) {
    const MailCase& c = GetParam();
    const std::string link = buildMailto(c.draft);
    EXPECT_EQ(link, c.link);
    EXPECT_TRUE(isOpenableLink(link)) << link;
}

// Empty fields leave no trace in the link, and a draft written with three values has no copies. A
// line break is treated differently in each field: dropped from the copies, turned into one space
// in a subject, and written as %0D%0A in a body, where \r\n counts as one break and not two.
INSTANTIATE_TEST_SUITE_P(
    Drafts, Mailto,
    ::testing::Values(
        MailCase{{"support@quorvane.example", "", ""}, "mailto:support@quorvane.example"},
        MailCase{{"support@quorvane.example", "Level 7", ""}, "mailto:support@quorvane.example?subject=Level%207"},
        MailCase{{"", "", "Hi"}, "mailto:?body=Hi"},
        MailCase{{"a@x.example,b@x.example", "", ""}, "mailto:a@x.example,b@x.example"},
        MailCase{{"help+game@x.example", "", ""}, "mailto:help%2Bgame@x.example"},
        // Copies come first, their ',' and '@' kept, anything that would split a field encoded.
        MailCase{{"s@x.example", "", "", "c1@x.example,c2@x.example"},
                 "mailto:s@x.example?cc=c1@x.example,c2@x.example"},
        MailCase{{"s@x.example", "Hi", "Body", "c+1@x.example&bcc=e@vil.example"},
                 "mailto:s@x.example?cc=c%2B1@x.example%26bcc%3De@vil.example&subject=Hi&body=Body"},
        MailCase{{"s@x.example", "", "", "c@x.example\nbcc: e@vil.example"},
                 "mailto:s@x.example?cc=c@x.examplebcc%3A%20e@vil.example"},
        // Line breaks of every kind become CR LF.
        MailCase{{"s@x.example", "", "one\ntwo\r\nthree\rfour"},
                 "mailto:s@x.example?body=one%0D%0Atwo%0D%0Athree%0D%0Afour"},
        MailCase{{"s@x.example", "", "\n\n"}, "mailto:s@x.example?body=%0D%0A%0D%0A"},
        // A subject is one line.
        MailCase{{"s@x.example", "two\nlines", ""}, "mailto:s@x.example?subject=two%20lines"},
        // The characters that would end or split a field.
        MailCase{{"s@x.example", "a&b?c", "100% #1 x=y+z"},
                 "mailto:s@x.example?subject=a%26b%3Fc&body=100%25%20%231%20x%3Dy%2Bz"},
        MailCase{{"s@x.example", "", "a/b:c;d,e'f\"g<h>"}, "mailto:s@x.example?body=a%2Fb%3Ac%3Bd%2Ce%27f%22g%3Ch%3E"},
        MailCase{{"s@x.example", "-._~", ""}, "mailto:s@x.example?subject=-._~"},
        // UTF-8, byte by byte.
        MailCase{{"s@x.example", "Grüße", "日本 — ok"},
                 "mailto:s@x.example?subject=Gr%C3%BC%C3%9Fe&body=%E6%97%A5%E6%9C%AC%20%E2%80%94%20ok"},
        MailCase{{"s@x.example", "", "مرحبا"}, "mailto:s@x.example?body=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7"}));

std::string percentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape needs two characters after the '%'; a '%' nearer the end is copied as it
        // stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            // The two characters must be hex digits, or std::stoi throws. For example "E2" gives
            // 226, stored as the single byte 0xE2, so UTF-8 text is rebuilt byte by byte.
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            // A '+' stays a '+', because the builder writes spaces as %20.
            out += s[i];
        }
    }
    return out;
}

TEST(MailtoBody, DecodesBackToTheTextWithCrLfLineBreaks) {
    const std::string body = "Device: phone\nLevel: 12 & coins: 40%\n? # = + \xe2\x82\xac\n\tend";
    const std::string link = buildMailto({"s@x.example", "", body});
    // The body is the only field set after the address, so everything behind "body=" belongs to
    // it.
    const std::string encoded = link.substr(link.find("body=") + 5);
    // '%' is absent from this list because the escapes themselves use it.
    EXPECT_EQ(encoded.find_first_of(" &?#=\n\t"), std::string::npos) << encoded;
    std::string expected;
    // The sample breaks lines with \n alone, so each one becomes \r\n and every other byte, the
    // tab included, must come back unchanged.
    for (const char c : body) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(percentDecode(encoded), expected);
}

}  // namespace
}  // namespace qv::system
