// The desktop's analytics log: the line format, the sequence across launches, the bound on
// its size, a full disk, and events whose texts are too long or not UTF-8.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include <nlohmann/json.hpp>

#include "platform/analytics/json_lines_sink.h"
#include "storage/forked_child.h"
#include "storage/temp_dir.h"

namespace qv::analytics {
namespace {

using qv::testing::TempDir;

// Writes events through the sink into real files in a temporary directory and reads them back, as
// raw lines or through the sink's own reader. A second sink on the same directory stands for the
// next launch and has only the files to go by. The sequence number runs through the tests: it
// starts at 1 and grows by one for each event written, across launches, rotation and failed
// writes.
AnalyticsEvent levelStart(const std::string& level) {
    return {"LEVEL_START", {{kLevelName, level}, {kContentType, "LEVEL_STARTED"}}};
}

// The line ends are dropped, and a last line without one is returned like any other, so this alone
// cannot show that the file ends properly.
std::vector<std::string> fileLines(const TempDir& dir, const std::string& name) {
    std::vector<std::string> out;
    std::istringstream in(dir.read(name));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(JsonLinesSink, WritesOneJsonObjectALineWithSequenceClockTimeNameAndParameters) {
    TempDir dir;
    time::Scheduler clock;
    JsonLinesAnalyticsSink sink(dir.path(), clock);
    // Moved away from 0 first, so the logged value can be told from a clock that was never read.
    clock.advanceTo(5230);
    sink.logEvent(levelStart("1"));
    sink.logEvent({"RATE", {{kItemId, "RATE"}, {kContentType, "RATING_EVENT"}}});

    const auto lines = fileLines(dir, JsonLinesAnalyticsSink::kLogFile);
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["seq"], 1);
    EXPECT_EQ(first["clock"], 5230);
    EXPECT_EQ(first["name"], "LEVEL_START");
    EXPECT_EQ(first["params"], (nlohmann::json{{"level_name", "1"}, {"content_type", "LEVEL_STARTED"}}));
    ASSERT_TRUE(first["time"].is_string());
    EXPECT_EQ(first["time"].get<std::string>().size(), 20u) << "YYYY-MM-DDTHH:MM:SSZ";
    EXPECT_EQ(nlohmann::json::parse(lines[1])["seq"], 2);

    struct stat st {};
    ASSERT_EQ(::stat((dir / JsonLinesAnalyticsSink::kLogFile).c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "what the player did is private";
}

TEST(JsonLinesSink, NextLaunchCountsOnFromTheLastLineAndReadsBackInOrder) {
    TempDir dir;
    time::Scheduler clock;
    { JsonLinesAnalyticsSink(dir.path(), clock).logEvent(levelStart("1")); }
    {
        // The first sink is gone by now, so this one can learn the number only from the file: the
        // last line has 1, and the next is 2.
        JsonLinesAnalyticsSink sink(dir.path(), clock);
        EXPECT_EQ(sink.nextSeq(), 2u);
        sink.logEvent(levelStart("2"));
    }
    // A file of another name in the directory must not turn up among the events read back.
    dir.write("garbage", "");
    const auto back = JsonLinesAnalyticsSink(dir.path(), clock).readBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].seq, 1u);
    EXPECT_EQ(back[1].seq, 2u);
    EXPECT_EQ(back[1].event, levelStart("2"));
}

TEST(JsonLinesSink, StaysWithinTwoFilesOfTheBoundAndKeepsTheNewestEvents) {
    TempDir dir;
    time::Scheduler clock;
    JsonLinesLimits limits;
    limits.maxFileBytes = 2000;
    JsonLinesAnalyticsSink sink(dir.path(), clock, limits);
    // 500 events need far more room than two files of 2000 bytes, so the log rotates many times
    // and the oldest events are lost.
    for (int i = 0; i < 500; ++i) sink.logEvent(levelStart(std::to_string(i)));

    for (const char* name : {JsonLinesAnalyticsSink::kLogFile, JsonLinesAnalyticsSink::kOlderLogFile})
        EXPECT_LE(std::filesystem::file_size(dir / name), limits.maxFileBytes) << name;
    const auto back = sink.readBack();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back().event, levelStart("499"));
    // Unbroken numbers also show that the older file is read before the current one and that
    // nothing is lost between them.
    for (std::size_t i = 1; i < back.size(); ++i) EXPECT_EQ(back[i].seq, back[i - 1].seq + 1) << "no gap";
    // The sequence goes on across the rotation, also for the next launch.
    EXPECT_EQ(JsonLinesAnalyticsSink(dir.path(), clock, limits).nextSeq(), 501u);
}

TEST(JsonLinesSink, CutsLongTextsAtTheServiceLimitsAndReplacesBytesThatAreNotUtf8) {
    TempDir dir;
    time::Scheduler clock;
    JsonLinesAnalyticsSink sink(dir.path(), clock);
    AnalyticsEvent e;
    e.name = std::string(60, 'N');
    // The two bytes of é are the 100th and 101st. A cut at 100 bytes would keep only the first of
    // them, so the cut moves back to 99.
    e.params[kItemId] = std::string(99, 'a') + "\xc3\xa9" + std::string(50, 'b');  // é across byte 100
    // In UTF-8 this byte opens a sequence that never comes. It is replaced by U+FFFD, the three
    // bytes ef bf bd expected below.
    e.params[kLevelName] = "caf\xe9";                                              // Latin-1, not UTF-8
    // Together with the two texts above this makes 42 parameters, of which 25 are kept, both texts
    // among them.
    for (int i = 0; i < 40; ++i) e.params["p" + std::to_string(100 + i)] = "x";
    sink.logEvent(e);

    const auto back = sink.readBack();
    ASSERT_EQ(back.size(), 1u) << "the event is logged, not thrown over";
    EXPECT_EQ(back[0].event.name, std::string(40, 'N'));
    EXPECT_EQ(back[0].event.params.at(kItemId), std::string(99, 'a')) << "cut before a split character";
    EXPECT_EQ(back[0].event.params.at(kLevelName), "caf\xef\xbf\xbd");
    EXPECT_EQ(back[0].event.params.size(), 25u);
}

TEST(JsonLinesSink, AFullDiskCostsEventsButNeverLeavesHalfALine) {
    TempDir dir;
    // A child under a file-size limit logs past it: some writes fall short or fail.
    const auto child = qv::testing::forkWithPipe([&](int) {
        std::signal(SIGXFSZ, SIG_IGN);  // writes past the limit then fail with EFBIG
        // The limit holds for a whole process, and an ordinary process cannot raise its hard limit
        // again, so it is set in the child and not in the test runner. Thirty events do not fit
        // into 1000 bytes. Exit status 2 tells a limit that could not be set from a fault in the
        // logging.
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        time::Scheduler clock;
        JsonLinesAnalyticsSink sink(dir.path(), clock);
        for (int i = 0; i < 30; ++i) sink.logEvent(levelStart(std::to_string(i)));
    });
    ASSERT_TRUE(child.has_value());
    ::close(child->readFd);
    int status = 0;
    // The file is read only after the child has ended, so no write can still be under way.
    ASSERT_EQ(::waitpid(child->pid, &status, 0), child->pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

    const auto lines = fileLines(dir, JsonLinesAnalyticsSink::kLogFile);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_TRUE(parseLogLine(line)) << "half a line: " << line;
    // Splitting into lines would hide a missing last line end, so the final byte is checked on its
    // own.
    EXPECT_EQ(dir.read(JsonLinesAnalyticsSink::kLogFile).back(), '\n');
    // The sequence has no gap: an event that was not written took no number.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(parseLogLine(lines[i])->seq, i + 1);
}

TEST(JsonLinesSink, LineParserRefusesWhatIsNotALogLine) {
    // In turn: nothing at all, not an object, fields missing, a negative sequence number, a
    // parameter that is not a string, and a line cut off half-way.
    for (const char* line : {"", "[]", "{\"seq\":1}", "{\"seq\":-1,\"clock\":0,\"name\":\"a\",\"params\":{}}",
                             "{\"seq\":1,\"clock\":0,\"name\":\"a\",\"params\":{\"k\":1}}", "{\"seq\":1,"})
        EXPECT_FALSE(parseLogLine(line)) << line;
    // The shortest line accepted here: the parameters may be empty, and "time" may be missing.
    EXPECT_TRUE(parseLogLine("{\"seq\":1,\"clock\":0,\"name\":\"a\",\"params\":{}}"));
}

}  // namespace
}  // namespace qv::analytics
