// Which links may leave the game: http, https and mailto in any letter case, nothing else,
// and nothing carrying spaces, control characters or bytes beyond ASCII.
#include "platform/system/link_check.h"

#include <gtest/gtest.h>

#include "platform/system/link_opener.h"

namespace qv::system {
namespace {

// Runs two tables of links through isOpenableLink and through RecordingLinkOpener, which must
// agree. An accepted link is recorded once and unchanged; a refused one makes open() return false
// and leaves the record empty. A separate test covers length.
class OpenableLinks : public ::testing::TestWithParam<const char*> {};
// Takes std::string where the other suite takes const char*, since one refused link holds a NUL
// byte at which a C string would end.
class RefusedLinks : public ::testing::TestWithParam<std::string> {};

TEST_P(OpenableLinks, AreAccepted) {
    EXPECT_TRUE(isOpenableLink(GetParam())) << GetParam();
    RecordingLinkOpener opener;
    EXPECT_TRUE(opener.open(GetParam()));
    EXPECT_EQ(opener.opened, std::vector<std::string>{GetParam()});
}

TEST_P(RefusedLinks, AreRefusedAndNotRecorded) {
    EXPECT_FALSE(isOpenableLink(GetParam())) << GetParam();
    RecordingLinkOpener opener;
    EXPECT_FALSE(opener.open(GetParam()));
    EXPECT_TRUE(opener.opened.empty());
}

// Shell characters such as ; | $ and quotes are expected to pass, as are a port, a user name, an
// IPv6 host and a mailto without an address.
INSTANTIATE_TEST_SUITE_P(
    Links, OpenableLinks,
    ::testing::Values("https://quorvane.example/levels", "http://quorvane.example", "HTTPS://QUORVANE.EXAMPLE/",
                      "HtTp://quorvane.example:8080/a?b=c#d", "https://user@quorvane.example/",
                      "https://[::1]:8443/", "mailto:support@quorvane.example",
                      "MAILTO:support@quorvane.example?subject=Hi%20there", "mailto:?subject=x",
                      "https://quorvane.example/a;b|c$(d)`e`'f'\"g\"&h"));

// The NUL case needs its explicit length: 25 characters of ordinary link, the NUL and the x make
// 27. Without it the string would stop after the 25 and be an acceptable link.
INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLinks,
    ::testing::Values("", "file:///etc/passwd", "FILE:///etc/passwd", "javascript:alert(1)",
                      "data:text/html,<script>x</script>", "ftp://quorvane.example/", "tel:+123456",
                      "intent://scan/#Intent;scheme=zxing;end", "quorvane.example/levels", "/relative/path",
                      "levels/QGame2.qpk", "http:quorvane.example", "http:/quorvane.example", "http://",
                      "https:///path", "https://?q", "https://#x", "http ://quorvane.example",
                      " https://quorvane.example", "https://quorvane.example/a b", "https://quorvane.example/\t",
                      "https://quorvane.example/\n", "https://quorvane.example/\r\nX: y", "https://quorvane.example/\x7f",
                      std::string("https://quorvane.example/\0x", 27), "https://quorvane.example/\xc3\xbc",
                      "https://quorvane.example/\xc2\xa0", "-https://quorvane.example", "1http://quorvane.example",
                      "https//quorvane.example", ":https://quorvane.example"));

TEST(LinkCheck, RefusesAbsurdlyLongLinks) {
    // The prefix is 25 characters, so a link of 1025 must pass and one of 40025 must fail; where
    // the limit lies between them is left open.
    EXPECT_TRUE(isOpenableLink("https://quorvane.example/" + std::string(1000, 'a')));
    EXPECT_FALSE(isOpenableLink("https://quorvane.example/" + std::string(40000, 'a')));
}

}  // namespace
}  // namespace qv::system
