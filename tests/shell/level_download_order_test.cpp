// The order of a download's reports, scripted: which reports count after a 404 switched to
// the fallback or after a new download began, that an error answer's body is no progress,
// that a write under way when the player leaves leaves no file, and that a package which
// cannot be saved is a failure that starts nothing further.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/packages/behaviour_registry.h"
#include "platform/storage/private_storage.h"
#include "shell/level_download.h"
#include "shell/level_fixture.h"
#include "storage/temp_dir.h"

namespace qv::shell {
namespace {

// Keeps every request with its callbacks; the test plays the server.
class ScriptedHttp final : public net::HttpService, public net::RequestOwner,
                           public std::enable_shared_from_this<ScriptedHttp> {
public:
    // One call of get(), kept in the order of the calls. The callbacks stay here after a cancel,
    // so a test can still deliver the late reports of a cancelled transfer.
    struct Request {
        std::string url;
        net::HttpCallbacks callbacks;
        bool cancelled = false;
    };
    // The id is the request's position counted from 1: the first request is stored at index 0 and
    // gets id 1, which is why the two methods below subtract 1. Nothing is ever erased from the
    // list, so an id keeps pointing at its request.
    net::RequestHandle get(std::string url, net::HttpOptions, net::HttpCallbacks callbacks) override {
        requests.push_back({std::move(url), std::move(callbacks)});
        return net::RequestHandle(weak_from_this(), requests.size());
    }
    void cancelRequest(std::uint64_t id) override { requests[id - 1].cancelled = true; }
    // A request counts as active until it is cancelled, even after the test has called its
    // onComplete.
    bool requestActive(std::uint64_t id) const override { return !requests[id - 1].cancelled; }

    std::vector<Request> requests;
};

net::HttpResponse ok(std::vector<std::uint8_t> body) { return {200, std::move(body)}; }

// The write of a package ends on its own thread: scheduler steps until `done`, with a
// real-time bound that only keeps a broken build from hanging.
bool stepUntil(time::Scheduler& scheduler, const std::function<bool()>& done) {
    // Measured on the real clock, because the scheduler's time moves by 5 ms a step however long
    // the write takes.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // Gives the writing thread real time to get on; the step after it lets the scheduler run
        // what has become due on this thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scheduler.advanceBy(5);
    }
    return true;
}

class DownloadOrder : public ::testing::Test {
protected:
    DownloadOrder() : storage(dir.path()), cache(storage, behaviours), download(scheduler, *http, cache) {
        // Records the reports in the order they come, for the tests to compare. The announced
        // total is dropped, so progress holds loaded bytes only.
        download.setListener({[this](std::uint64_t loaded, std::uint64_t) { progress.push_back(loaded); },
                              [this](int level, LevelDownload::Source from) { done.emplace_back(level, from); },
                              [this](int level, const std::string&) { failed.push_back(level); }});
    }
    // at() throws for a request that was not made, so the test fails there instead of reading past
    // the list.
    ScriptedHttp::Request& request(std::size_t i) { return http->requests.at(i); }
    // Waits until the current level's package is no longer being written. When no write is under
    // way it returns true at the first look, without a step, so a test can also call it where no
    // write is expected.
    bool settle() {
        return stepUntil(scheduler, [&] { return !download.writing(download.level()); });
    }

    // Members are built in this order and destroyed in reverse. The download takes references to
    // the scheduler, the HTTP service and the cache, and the cache to the storage and the
    // behaviours, so each of them has to stay above its user.
    time::Scheduler scheduler;
    qv::testing::TempDir dir;
    storage::PrivateStorage storage;
    test::LevelBehaviours behaviours;
    LevelCache cache;
    // Has to be owned by a shared_ptr: weak_from_this() in get() would give an empty pointer for
    // an object that is not.
    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    LevelDownload download;
    std::vector<std::uint64_t> progress;
    std::vector<std::pair<int, LevelDownload::Source>> done;
    std::vector<int> failed;
};

TEST_F(DownloadOrder, AfterAPrimary404OnlyTheFallbackCounts) {
    download.DownloadFile(5, "http://a/", "http://b/");
    ASSERT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(request(0).url, "http://a/QGame5.qpk");
    // The status alone switches to the fallback; the download does not wait for the body of the
    // 404.
    request(0).callbacks.onStatus(404);
    ASSERT_EQ(http->requests.size(), 2u);
    EXPECT_TRUE(request(0).cancelled) << "the primary's transfer goes on after its 404";
    EXPECT_EQ(request(1).url, "http://b/QGame5.qpk");
    EXPECT_TRUE(download.load_error);

    // Reports the primary might still make change nothing.
    request(0).callbacks.onError({net::HttpErrorKind::ConnectionLost, "late"});
    request(0).callbacks.onComplete({404, {}});
    EXPECT_TRUE(failed.empty());

    request(1).callbacks.onStatus(200);
    request(1).callbacks.onProgress(10, 20);
    // A complete body is not yet a success: it is still to be written, and the listener hears of
    // it when the write has ended.
    request(1).callbacks.onComplete(ok(test::levelPackage(5)));
    EXPECT_TRUE(done.empty()) << "reported before the write ended";
    ASSERT_TRUE(settle());
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], std::make_pair(5, LevelDownload::Source::Fallback));
    // Set by the primary's 404 above and cleared again once the fallback's package is in the
    // cache.
    EXPECT_FALSE(download.load_error);
    EXPECT_TRUE(cache.has(5));
    // The 20 announced bytes are not recorded, and none of the primary's reports added an entry.
    EXPECT_EQ(progress, std::vector<std::uint64_t>{10});
}

TEST_F(DownloadOrder, ANewDownloadSilencesTheOneBefore) {
    download.DownloadFile(5, "http://a/", "http://b/");
    download.DownloadFile(6, "http://a/", "http://b/");
    EXPECT_TRUE(request(0).cancelled);
    // The superseded request answers with a perfectly good package for level 5, so nothing but its
    // being out of date can keep it out of the cache.
    request(0).callbacks.onStatus(200);
    request(0).callbacks.onComplete(ok(test::levelPackage(5)));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(cache.has(5)) << "a superseded download was written";
    EXPECT_TRUE(done.empty());

    download.cancel();
    request(1).callbacks.onStatus(200);
    request(1).callbacks.onComplete(ok(test::levelPackage(6)));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(cache.has(6)) << "an abandoned download was written";
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(failed.empty());
    // Giving up a download does not take back that one was started.
    EXPECT_TRUE(download.started());
}

TEST_F(DownloadOrder, AWriteUnderWayWhenThePlayerLeavesLeavesNothing) {
    download.DownloadFile(8, "http://a/", "http://b/");
    request(0).callbacks.onStatus(200);
    // The package is made with 3000000 bytes so that its write is still running when the next
    // lines look at it.
    request(0).callbacks.onComplete(ok(test::levelPackage(8, 3000000)));
    EXPECT_TRUE(download.writing(8));
    download.cancel();  // the home button, while the package is being written
    EXPECT_TRUE(download.writing(8)) << "the cache is trusted before the write has ended";
    // Waits for level 8 by number until the cancelled write is over; before that, a missing file
    // would prove nothing.
    ASSERT_TRUE(stepUntil(scheduler, [&] { return !download.writing(8); }));
    EXPECT_FALSE(cache.has(8));
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(failed.empty());
}

TEST_F(DownloadOrder, AnErrorAnswerIsNoProgressAndNoPackage) {
    download.DownloadFile(7, "http://a/", "http://b/");
    request(0).callbacks.onStatus(500);
    // The error page arrives in full, 300 of 300 bytes, which would put the bar on its last page
    // if it counted as progress.
    request(0).callbacks.onProgress(300, 300);
    request(0).callbacks.onComplete({500, std::vector<std::uint8_t>(300, 'x')});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(failed, std::vector<int>{7});
    EXPECT_EQ(http->requests.size(), 1u) << "a 500 is no reason to try the fallback";
    // One failure per attempt, however many reports follow.
    request(0).callbacks.onError({net::HttpErrorKind::Other, "again"});
    EXPECT_EQ(failed.size(), 1u);
}

TEST(DownloadOrderWrite, APackageThatCannotBeSavedFailsAndStartsNothing) {
    time::Scheduler scheduler;
    qv::testing::TempDir dir;
    // The package itself is good and the answer is a 200, so the folder that cannot be written is
    // the one cause of failure.
    storage::PrivateStorage storage(test::unwritableFolder(dir));
    test::LevelBehaviours behaviours;
    LevelCache cache(storage, behaviours);
    auto http = std::make_shared<ScriptedHttp>();
    LevelDownload download(scheduler, *http, cache);
    int failures = 0, successes = 0;
    download.setListener({{}, [&](int, LevelDownload::Source) { ++successes; }, [&](int, const std::string&) { ++failures; }});
    download.DownloadFile(4, "http://a/", "http://b/");
    http->requests[0].callbacks.onStatus(200);
    http->requests[0].callbacks.onComplete(ok(test::levelPackage(4)));
    // Ends on either kind of report, so a wrong success shows up at once in the counts below
    // instead of running into the time limit.
    ASSERT_TRUE(stepUntil(scheduler, [&] { return failures + successes > 0; }));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    // Still the primary's request alone: a failed write is no reason to fetch the package again
    // from the fallback.
    EXPECT_EQ(http->requests.size(), 1u);
}

}  // namespace
}  // namespace qv::shell
