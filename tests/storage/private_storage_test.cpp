// Private storage: which names are allowed, whole-file round trips, read limits, replacing
// files and the default directory.
#include "platform/storage/private_storage.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>

#include "storage/temp_dir.h"

namespace qv::storage {
namespace {

using qv::testing::TempDir;

// Runs PrivateStorage against real directories and checks both what it returns and what is left on
// disk. Apart from the default-directory test, which works on environment variables, each test
// roots its storage in or below a fresh TempDir, so none depends on another's files. Reads give an
// optional byte vector, and this helper turns expected text into the same type, so a failed read
// can't pass for an empty file.
std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

struct NameCase {
    const char* name;
    bool valid;
};

// GoogleTest prints parameters through this operator, so a failing case shows its name instead of
// the raw bytes of the struct. It has to stay in the namespace of NameCase to be found.
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << '"' << c.name << '"'; }

class NameValidation : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameValidation, AcceptsOnlyNamesInsideTheDirectory) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    const NameCase c = GetParam();
    const auto path = storage.pathOf(c.name);
    EXPECT_EQ(path.has_value(), c.valid) << c.name;
    if (!c.valid) {
        // Each operation must refuse the name by itself, not just pathOf. Removing an absent file
        // counts as success, so the false from remove comes from the name.
        EXPECT_FALSE(storage.writeFileAtomic(c.name, std::string_view("x"))) << c.name;
        EXPECT_FALSE(storage.readFile(c.name, 100).has_value()) << c.name;
        EXPECT_FALSE(storage.remove(c.name)) << c.name;
    } else {
        EXPECT_EQ(*path, dir.path() / c.name);
    }
}

// A part of the path is refused when it is exactly "." or "..", so "..hidden" passes. "levels/.."
// fails although it would resolve to the directory itself, and empty parts fail too, as in
// "levels//QGame2.qpk" and "levels/".
INSTANTIATE_TEST_SUITE_P(Names, NameValidation,
                         ::testing::Values(NameCase{"Quorvane.conf", true},
                                           NameCase{"levels/QGame2.qpk", true},
                                           NameCase{"a/b/c.bin", true},
                                           NameCase{"..hidden", true},
                                           NameCase{"", false},
                                           NameCase{"/etc/passwd", false},
                                           NameCase{"../outside", false},
                                           NameCase{"levels/../../outside", false},
                                           NameCase{"levels/..", false},
                                           NameCase{"./state", false},
                                           NameCase{"levels\\QGame2.qpk", false},
                                           NameCase{"levels//QGame2.qpk", false},
                                           NameCase{"levels/", false}));

TEST(PrivateStorage, WritesCreateDirectoryAndSubfoldersAndReadBackWhole) {
    TempDir dir;
    // Neither "data" nor "quorvane" exists yet, so the first write has to create both as well as
    // "levels".
    PrivateStorage storage(dir.path() / "data" / "quorvane");
    std::vector<std::uint8_t> payload(70000);
    // 7 is odd, so the pattern runs through all 256 byte values before it repeats; index 37 gives
    // 259, stored as 3.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
    payload[5] = 0;  // binary content survives

    ASSERT_TRUE(storage.writeFileAtomic("levels/QGame2.qpk", payload));
    EXPECT_TRUE(storage.exists("levels/QGame2.qpk"));
    // The limit equals the file size, which must still be accepted.
    const auto back = storage.readFile("levels/QGame2.qpk", payload.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, payload);
}

TEST(PrivateStorage, ReplacingLeavesOnlyTheNewContentAndNoTemporaries) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    // The longer text goes first so that a tail left over from it would show up after "short".
    ASSERT_TRUE(storage.writeFileAtomic("state", std::string_view("a much longer first version")));
    ASSERT_TRUE(storage.writeFileAtomic("state", std::string_view("short")));
    EXPECT_EQ(storage.readFile("state", 100), bytesOf("short"));
    ASSERT_TRUE(storage.writeFileAtomic("state", std::string_view("")));
    EXPECT_EQ(storage.readFile("state", 100), bytesOf(""));

    int entries = 0;
    // Three writes went to one name, so a temporary left beside it would raise the count above 1.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(PrivateStorage, ReadRefusesFilesOverTheLimitAndMissingFiles) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeFileAtomic("ten", std::string_view("0123456789")));

    EXPECT_EQ(storage.readFile("ten", 10), bytesOf("0123456789"));
    std::string error;
    EXPECT_FALSE(storage.readFile("ten", 9, &error).has_value());
    EXPECT_NE(error.find("larger"), std::string::npos) << error;

    // Cleared so that the check below can't pass on the message of the previous read.
    error.clear();
    EXPECT_FALSE(storage.readFile("missing", 10, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(storage.exists("missing"));

    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(storage.readFile("folder", 1000).has_value());
}

TEST(PrivateStorage, AFileWhoseStatusCannotBeReadCountsAsThere) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    std::filesystem::create_symlink("loop", dir.path() / "loop");  // resolving it fails
    // A caller that creates a file when none exists would write over this one if an unreadable
    // status were reported as absence.
    EXPECT_TRUE(storage.exists("loop"));
    std::string error;
    EXPECT_FALSE(storage.readFile("loop", 1000, &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(PrivateStorage, RemoveIsFineWhenAlreadyAbsent) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeFileAtomic("x", std::string_view("1")));
    EXPECT_TRUE(storage.remove("x"));
    EXPECT_FALSE(storage.exists("x"));
    // Success means the file is gone afterwards, whether or not this call removed it.
    EXPECT_TRUE(storage.remove("x"));
}

TEST(PrivateStorage, WriteFailsWhenAFolderOnTheWayIsAFile) {
    TempDir dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeFileAtomic("levels", std::string_view("a file, not a folder")));
    const IoResult r = storage.writeFileAtomic("levels/QGame2.qpk", std::string_view("x"));
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    // The failed write must not have replaced the file in its way with a folder.
    EXPECT_EQ(storage.readFile("levels", 100), bytesOf("a file, not a folder"));
}

// Restores one environment variable when the scope ends, also when a test returns early. The
// environment belongs to the whole process, so a changed HOME would otherwise reach later tests.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~EnvironmentGuard() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive the guard; the string literals used here do.
    const char* name_;
    // Empty when the variable was unset, which the destructor restores with unsetenv; a variable
    // set to an empty string is kept apart from that.
    std::optional<std::string> saved_;
};

TEST(PrivateStorage, DefaultDirectoryFollowsXdgDataHomeElseHome) {
    // Both guards must come before the first setenv, or they would save the test's own values.
    EnvironmentGuard xdg("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    ::setenv("HOME", "/home/player", 1);

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(PrivateStorage::defaultDirectory(), std::filesystem::path("/data/xdg/quorvane"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over as if it were unset, so the path is built from HOME.
    EXPECT_EQ(PrivateStorage::defaultDirectory(),
              std::filesystem::path("/home/player/.local/share/quorvane"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrivateStorage::defaultDirectory(),
              std::filesystem::path("/home/player/.local/share/quorvane"));
}

TEST(PrivateStorage, EnsureDirectoryCreatesParentsAndRefusesAFile) {
    TempDir dir;
    EXPECT_TRUE(PrivateStorage(dir / "a/b/c").ensureDirectory());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    dir.write("plain", "x");
    // The path exists but is a regular file, so existence alone must not count as success.
    EXPECT_FALSE(PrivateStorage(dir / "plain").ensureDirectory());
}

}  // namespace
}  // namespace qv::storage
