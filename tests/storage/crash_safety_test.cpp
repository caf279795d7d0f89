// A save killed at any moment leaves the file whole: a child process saves records in a
// loop and reports each finished save through a pipe; the parent kills it with SIGKILL at
// random moments and checks that the file holds the last reported record or the one after.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/private_storage.h"
#include "storage/forked_child.h"
#include "storage/save_record.h"
#include "storage/temp_dir.h"

namespace qv::storage {
namespace {

using qv::testing::SaveRecordId;

[[noreturn]] void saveForever(const PrivateStorage& storage, std::uint32_t run, int reportFd) {
    for (std::uint32_t index = 0;; ++index) {
        if (!storage.writeFileAtomic("state/save.bin", qv::testing::makeSaveRecord({run, index})))
            ::_exit(3);
        if (::write(reportFd, &index, sizeof index) != sizeof index) ::_exit(4);
    }
}

// Reads one report; false at end of stream.
bool readReport(int fd, std::uint32_t* index) {
    std::size_t got = 0;
    auto* out = reinterpret_cast<char*>(index);
    while (got < sizeof *index) {
        const ssize_t n = ::read(fd, out + got, sizeof *index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(CrashSafety, KilledSavesNeverLeaveATornFile) {
    qv::testing::TempDir dir;
    PrivateStorage storage(dir.path());
    SaveRecordId onDisk{0, 0};
    ASSERT_TRUE(storage.writeFileAtomic("state/save.bin", qv::testing::makeSaveRecord(onDisk)));

    std::mt19937 random(20240611);
    int killedMidSave = 0;
    for (std::uint32_t run = 1; run <= 250; ++run) {
        const auto forked = qv::testing::forkWithPipe([&](int reportFd) { saveForever(storage, run, reportFd); });
        ASSERT_TRUE(forked.has_value());
        const pid_t child = forked->pid;
        const int reports = forked->readFd;

        // Let 0 to 2 saves finish, then strike at a random point of the next ones.
        std::optional<std::uint32_t> lastReported;
        const int waitFor = static_cast<int>(random() % 3);
        for (int i = 0; i < waitFor; ++i) {
            std::uint32_t index = 0;
            ASSERT_TRUE(readReport(reports, &index)) << "saving child died on its own";
            lastReported = index;
        }
        ::usleep(static_cast<useconds_t>(random() % 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        for (std::uint32_t index = 0; readReport(reports, &index);) lastReported = index;
        ::close(reports);

        std::string error;
        const auto bytes = storage.readFile("state/save.bin", 1 << 20, &error);
        ASSERT_TRUE(bytes.has_value()) << "run " << run << ": " << error;
        const auto id = qv::testing::parseSaveRecord(*bytes);
        ASSERT_TRUE(id.has_value()) << "run " << run << ": torn file of " << bytes->size() << " bytes";

        if (id->run != run) {
            // No save of this run got as far as the rename.
            EXPECT_EQ(*id, onDisk) << "run " << run;
            EXPECT_FALSE(lastReported.has_value()) << "run " << run << ": a reported save was lost";
        } else {
            // The last reported save, or the next one when the kill fell between its
            // rename and its report.
            const std::uint32_t expected = lastReported ? *lastReported : 0;
            const bool nextOne = lastReported && id->index == *lastReported + 1;
            EXPECT_TRUE(id->index == expected || nextOne)
                << "run " << run << ": file holds save " << id->index << ", last reported "
                << (lastReported ? std::to_string(*lastReported) : "none");
            if (nextOne) ++killedMidSave;
        }
        onDisk = *id;
    }
    RecordProperty("killed_between_rename_and_report", killedMidSave);
}

}  // namespace
}  // namespace qv::storage
