// A save that runs out of room fails, says so, leaves the last good file readable and
// leaves no temporary behind: on a tiny tmpfs when one can be mounted, and under a
// file-size limit (RLIMIT_FSIZE with SIGXFSZ ignored) in a child process.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/private_storage.h"
#include "storage/forked_child.h"
#include "storage/save_record.h"
#include "storage/temp_dir.h"

namespace qv::storage {
namespace {

using qv::testing::makeSaveRecord;
using qv::testing::SaveRecordId;

int directoryEntries(const std::filesystem::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(dir)) ++n;
    return n;
}

// What both variants check after the failed save; returns a description of what is wrong.
std::string checkAfterFailedSave(const PrivateStorage& storage, const IoResult& result,
                                 SaveRecordId good) {
    if (result.ok) return "the oversized save reported success";
    if (result.error.empty()) return "the failure carries no message";
    const auto bytes = storage.readFile("save.bin", 1 << 20);
    if (!bytes) return "the last good file is gone";
    const auto id = qv::testing::parseSaveRecord(*bytes);
    if (!id || !(*id == good)) return "the last good file changed";
    if (directoryEntries(storage.directory()) != 1) return "a temporary file was left behind";
    return {};
}

class TmpfsMount {
public:
    explicit TmpfsMount(const std::filesystem::path& at) : at_(at) {
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TmpfsMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

TEST(FullDisk, SaveOnAFullFilesystemFailsAndKeepsTheLastGoodFile) {
    qv::testing::TempDir dir;
    std::filesystem::create_directory(dir / "mnt");
    TmpfsMount mount(dir / "mnt");
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << std::strerror(errno);

    PrivateStorage storage(dir / "mnt");
    const SaveRecordId good{1, 3};  // one byte of payload
    ASSERT_TRUE(storage.writeFileAtomic("save.bin", makeSaveRecord(good)));
    const IoResult result = storage.writeFileAtomic("save.bin", makeSaveRecord({1, 0}));  // 300 kB
    EXPECT_EQ(checkAfterFailedSave(storage, result, good), "");
    EXPECT_TRUE(storage.writeFileAtomic("save.bin", makeSaveRecord({2, 1})))  // 512 bytes
        << "a save that fits must still work after a failed one";
}

TEST(FullDisk, SaveOverTheFileSizeLimitFailsAndKeepsTheLastGoodFile) {
    qv::testing::TempDir dir;
    PrivateStorage storage(dir.path());
    const SaveRecordId good{1, 3};
    ASSERT_TRUE(storage.writeFileAtomic("save.bin", makeSaveRecord(good)));

    const auto child = qv::testing::forkWithPipe([&](int problemFd) {
        std::signal(SIGXFSZ, SIG_IGN);  // writes past the limit then fail with EFBIG
        const rlimit limit{8192, 8192};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        const IoResult result = storage.writeFileAtomic("save.bin", makeSaveRecord({1, 0}));
        const std::string problem = checkAfterFailedSave(storage, result, good);
        (void)!::write(problemFd, problem.data(), problem.size());
    });
    ASSERT_TRUE(child.has_value());
    std::string problem;
    char buffer[256];
    for (ssize_t n; (n = ::read(child->readFd, buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    ::close(child->readFd);
    int status = 0;
    ASSERT_EQ(::waitpid(child->pid, &status, 0), child->pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(checkAfterFailedSave(storage, IoResult{false, "from the child"}, good), "");
}

}  // namespace
}  // namespace qv::storage
