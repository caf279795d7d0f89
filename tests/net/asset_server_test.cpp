// The asset server itself: fault rules and their precedence, the control file being
// re-read, and requests that try to leave the served directory.
#include <gtest/gtest.h>

#include <ostream>

#include "fault_server/fault_control.h"
#include "fault_server/fault_rules.h"
#include "net/local_asset_server.h"
#include "net/raw_peer.h"

namespace qv::assetserver {
namespace {

using namespace qv::faultserver;

// One rule text and what parsing must make of it. For a malformed text `mode` is only a filler,
// since it is compared only when a rule came back.
struct RuleCase {
    const char* text;
    std::optional<std::string> pattern;  // nullopt: malformed
    FaultMode mode;
};

// Lets GoogleTest name a failing case by its rule text instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << '"' << c.text << '"'; }

class FaultRuleParsing : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FaultRuleParsing, ReadsPatternAndMode) {
    const RuleCase c = GetParam();
    std::string error;
    const auto rule = parseFaultRule(c.text, &error);
    // Has to be an ASSERT: the branch below dereferences the expected pattern on the strength of
    // the parsed rule alone.
    ASSERT_EQ(rule.has_value(), c.pattern.has_value()) << c.text;
    if (rule) {
        EXPECT_EQ(rule->pattern, *c.pattern);
        EXPECT_EQ(rule->mode, c.mode);
    } else {
        EXPECT_FALSE(error.empty());
    }
}

// The text splits at its last '=', so "a=b=stall" keeps "a=b" as its pattern. A leading slash and
// the blanks around '=' are dropped. An empty pattern, an empty mode, an unknown mode and a
// missing '=' are each malformed.
INSTANTIATE_TEST_SUITE_P(
    Rules, FaultRuleParsing,
    ::testing::Values(RuleCase{"levels/*.qpk=half", "levels/*.qpk", FaultMode::Half},
                      RuleCase{"/feeds/news.xml = 404", "feeds/news.xml", FaultMode::NotFound},
                      RuleCase{"*=500", "*", FaultMode::ServerError},
                      RuleCase{"a=b=stall", "a=b", FaultMode::Stall},
                      RuleCase{"x=slow", "x", FaultMode::Slow},
                      RuleCase{"x=nolength", "x", FaultMode::NoLength},
                      RuleCase{"x=none", "x", FaultMode::None},
                      RuleCase{"levels/*.qpk", std::nullopt, FaultMode::None},
                      RuleCase{"=404", std::nullopt, FaultMode::None},
                      RuleCase{"x=teapot", std::nullopt, FaultMode::None},
                      RuleCase{"x=", std::nullopt, FaultMode::None}));

TEST(FaultRules, ControlFileTextSkipsCommentsAndNamesBadLines) {
    std::vector<std::string> errors;
    const auto rules = parseFaultRules("# faults for the download tests\n\nlevels/*=half\r\nbogus\n*.xml=404\n", &errors);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].pattern, "levels/*");
    EXPECT_EQ(rules[1].mode, FaultMode::NotFound);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 4"), std::string::npos) << errors[0];
}

TEST(FaultRules, FirstMatchWinsAndStarCrossesFolders) {
    // The first path also matches "*.qpk", so its exemption works only because it stands earlier.
    // '?' takes exactly one character: in "feeds/new.xml" it takes the 'n', and "ews.xml" then
    // fails against "ew.xml". No match gives nullopt, which is distinct from an explicit None.
    const std::vector<FaultRule> rules{{"levels/QGame2.qpk", FaultMode::None},
                                       {"*.qpk", FaultMode::Half},
                                       {"feeds/?ews.xml", FaultMode::Stall}};
    EXPECT_EQ(firstMatch(rules, "/levels/QGame2.qpk"), FaultMode::None);
    EXPECT_EQ(firstMatch(rules, "/levels/deep/QGame3.qpk"), FaultMode::Half);
    EXPECT_EQ(firstMatch(rules, "/feeds/news.xml"), FaultMode::Stall);
    EXPECT_EQ(firstMatch(rules, "/feeds/new.xml"), std::nullopt);
}

TEST(FaultControl, ControlFileComesFirstAndIsReReadWhenItChanges) {
    qv::testing::TempDir dir;
    // The control file does not exist yet when the object is built, which must leave the
    // command-line rules in force.
    FaultControl control({{"levels/*", FaultMode::Half}, {"feeds/*", FaultMode::Slow}}, dir / "faults.conf");
    EXPECT_EQ(control.faultFor("/levels/QGame2.qpk"), FaultMode::Half) << "no control file yet";

    dir.write("faults.conf", "levels/*=404\n");
    EXPECT_EQ(control.faultFor("/levels/QGame2.qpk"), FaultMode::NotFound);
    EXPECT_EQ(control.faultFor("/feeds/news.xml"), FaultMode::Slow) << "command-line rules still apply";

    // Both texts are 13 bytes long and are written in quick succession, so noticing changes by
    // size, or by a coarse timestamp, would miss this one.
    dir.write("faults.conf", "levels/*=500\n");  // same size, new content
    EXPECT_EQ(control.faultFor("/levels/QGame2.qpk"), FaultMode::ServerError);

    dir.write("faults.conf", "levels/*=none\n");
    EXPECT_EQ(control.faultFor("/levels/QGame2.qpk"), FaultMode::None) << "'none' lifts a command-line fault";

    // Removing the file must also drop the rules read from it, or the last "none" would go on
    // hiding the command-line fault.
    std::filesystem::remove(dir / "faults.conf");
    EXPECT_EQ(control.faultFor("/levels/QGame2.qpk"), FaultMode::Half);
}

struct PathCase {
    const char* target;
    int status;
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.target; }

// Each case gets a fresh server and a second directory outside its root. The text of the file out
// there serves as a marker: wherever it turns up in a reply, the request got out.
class ServedPaths : public ::testing::TestWithParam<PathCase> {
protected:
    ServedPaths() {
        server.addFile("levels/QGame2.qpk", "level two");
        outside.write("secret.txt", "not for the game");
        // A link inside the served directory that points out of it, and one that stays in.
        const auto root = server.rootDirectory();
        std::filesystem::create_symlink(outside / "secret.txt", root / "escape.txt");
        std::filesystem::create_symlink(root / "levels/QGame2.qpk", root / "alias.qpk");
    }

    // Declared before the server and therefore destroyed after it, so the target of the outward
    // link outlasts the directory holding the link.
    qv::testing::TempDir outside;
    qv::testing::LocalAssetServer server;
};

TEST_P(ServedPaths, StayInsideTheServedDirectory) {
    const PathCase c = GetParam();
    const auto reply = qv::testing::rawGet(server.port(), c.target);
    EXPECT_EQ(reply.status, c.status) << c.target;
    // Checked for every status, because an error reply that carried the outside text would be a
    // failure too.
    EXPECT_EQ(reply.body.find("not for the game"), std::string::npos) << c.target;
    if (c.status == 200) {
        EXPECT_EQ(reply.body, "level two");
    }
}

// 403 goes to targets that climb with "..", judged after percent-decoding and with backslashes
// counted as separators, and to an encoded NUL, which could otherwise cut the name down to the
// existing "QGame2.qpk". 404 goes to missing files, to directories and to the link that leads
// outside. The link that stays inside is served normally.
INSTANTIATE_TEST_SUITE_P(
    Requests, ServedPaths,
    ::testing::Values(PathCase{"/levels/QGame2.qpk", 200}, PathCase{"/alias.qpk", 200},
                      PathCase{"/levels/%51Game2.qpk", 200},  // percent-decoded 'Q'
                      PathCase{"/levels/QGame3.qpk", 404}, PathCase{"/levels/", 404},
                      PathCase{"/", 404}, PathCase{"/escape.txt", 404},
                      PathCase{"/../secret.txt", 403}, PathCase{"/levels/../../secret.txt", 403},
                      PathCase{"/%2e%2e/secret.txt", 403}, PathCase{"/levels/%2E%2E/%2E%2E/secret.txt", 403},
                      PathCase{"/..%2fsecret.txt", 403}, PathCase{"/levels\\..\\..\\secret.txt", 403},
                      PathCase{"/levels/QGame2.qpk%00.txt", 403}));

}  // namespace
}  // namespace qv::assetserver
