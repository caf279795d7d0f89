// The desktop link opener, pointed at a fake opener script that records its arguments:
// links full of shell metacharacters arrive as ONE argument and run nothing; refused links
// start nothing; the opener does not wait for the program it started.
#include "platform/system/system_link_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "storage/temp_dir.h"

namespace qv::system {
namespace {

class FakeOpener : public ::testing::Test {
protected:
    FakeOpener() {
        std::filesystem::create_directories(dir / "calls");
        const std::string d = dir.path().string();
        dir.write("opener.sh",
                  "#!/bin/sh\n"
                  "if [ -e '" + d + "/gate' ]; then\n"
                  "  i=0; while [ ! -e '" + d + "/go' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                  "fi\n"
                  "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + d +
                      "/calls/.'$$ && mv '" + d + "/calls/.'$$ '" + d + "/calls/'$$\n");
        std::filesystem::permissions(dir / "opener.sh", std::filesystem::perms::owner_all);
    }

    // The argument lists of the finished calls of the fake opener.
    std::vector<std::vector<std::string>> calls() const {
        std::vector<std::vector<std::string>> all;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "calls")) {
            if (entry.path().filename().string().starts_with(".")) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::getline(in, line);
            std::vector<std::string> args(static_cast<std::size_t>(std::stoi(line)));
            for (auto& a : args) std::getline(in, a);
            all.push_back(std::move(args));
        }
        return all;
    }
    // Waits (bounded, never asserted on) until `n` calls have finished.
    std::vector<std::vector<std::string>> waitForCalls(std::size_t n) const {
        for (int i = 0; i < 1000 && calls().size() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return calls();
    }

    qv::testing::TempDir dir;
    SystemLinkOpener opener{(dir / "opener.sh").string()};
};

class Metacharacters : public FakeOpener, public ::testing::WithParamInterface<std::string> {};

TEST_P(Metacharacters, ArriveAsOneArgumentAndRunNothing) {
    const std::string pwned = (dir / "pwned").string();
    std::string link = GetParam();
    for (std::size_t at; (at = link.find("PWNED")) != std::string::npos;) link.replace(at, 5, pwned);

    ASSERT_TRUE(opener.open(link)) << link;
    const auto seen = waitForCalls(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::vector<std::string>{link});
    EXPECT_FALSE(std::filesystem::exists(pwned)) << "a shell ran part of " << link;
}

INSTANTIATE_TEST_SUITE_P(
    Links, Metacharacters,
    ::testing::Values("https://x.example/a;touch${IFS}PWNED", "https://x.example/?q=$(touch${IFS}PWNED)",
                      "https://x.example/`touch${IFS}PWNED`", "https://x.example/a|touch${IFS}PWNED",
                      "https://x.example/a&&touch${IFS}PWNED", "https://x.example/a>PWNED",
                      "https://x.example/'\"quoted\"'", "https://x.example/a%20b%3Bc%7Cd%24(e)",
                      "mailto:a@b.example?subject=$(touch${IFS}PWNED)&body=`touch${IFS}PWNED`",
                      "HTTPS://x.example/-n", "https://x.example/*"));

TEST_F(FakeOpener, RefusedLinksStartNothing) {
    const std::string pwned = (dir / "pwned").string();
    for (const std::string& link : std::vector<std::string>{"https://x.example/a b", "https://x.example/a;touch " + pwned,
                                   "file://" + pwned, "javascript:alert(1)", std::string("")})
        EXPECT_FALSE(opener.open(link)) << link;
    ASSERT_TRUE(opener.open("https://x.example/after"));
    waitForCalls(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // room for a stray call
    EXPECT_EQ(calls(), (std::vector<std::vector<std::string>>{{"https://x.example/after"}}));
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST_F(FakeOpener, DoesNotWaitForTheProgram) {
    dir.write("gate", "");  // the fake opener now waits for "go" before it records
    ASSERT_TRUE(opener.open("https://x.example/page"));
    // Had open() waited, the opener would have given up on "go" and recorded already.
    EXPECT_TRUE(calls().empty());
    dir.write("go", "");
    EXPECT_EQ(waitForCalls(1).size(), 1u);
}

TEST(SystemLinkOpener, MissingProgramFails) {
    SystemLinkOpener opener("/nonexistent/quorvane-opener");
    EXPECT_FALSE(opener.open("https://x.example/"));
}

}  // namespace
}  // namespace qv::system
