// The download of one level package: an HTTP GET of "QGame<N>.qpk" from the primary level
// server, or from the fallback server after the primary answered 404 (`load_error`). Only a
// 200 answer is a package; its bytes are checked by the package loader and written through
// the atomic write before the download counts as done. The write runs beside the main loop
// (storage::BackgroundWrite), so that its fsync never holds up a frame; its end is polled
// from the scheduler like the transfer's. Everything else (another status, a
// broken transfer, a refused package, a failed write) is one failure report.
//
// One request counts at a time: a 404 from the primary cancels that request before the
// fallback starts, and a new download or cancel() silences the one before, so a late report
// of an old request never reaches the listener. A write that was under way when its download
// was abandoned still ends whole, and its file is then deleted: an abandoned download leaves
// nothing behind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_service.h"
#include "platform/storage/background_write.h"
#include "platform/time/scheduler.h"
#include "shell/level_cache.h"

namespace qv::shell {

// The page of a progress bar of `lastPage` pages for `loaded` of `total` bytes:
// floor(loaded / total * 100), a total of 0 counting as 1, kept within 1 and lastPage.
int progressPage(std::uint64_t loaded, std::uint64_t total, int lastPage);

class LevelDownload {
public:
    enum class Source { Primary, Fallback };
    struct Listener {
        std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;  // total 0: unknown
        std::function<void(int level, Source from)> downloaded;     // checked and cached
        std::function<void(int level, const std::string& why)> failed;
    };
    // Packages larger than this are refused while they arrive.
    static constexpr std::size_t kMaxPackageBytes = std::size_t{64} << 20;

    LevelDownload(time::Scheduler& scheduler, net::HttpService& http, const LevelCache& cache)
        : scheduler_(scheduler), http_(http), cache_(cache) {}
    ~LevelDownload();  // waits for a write under way
    LevelDownload(const LevelDownload&) = delete;
    LevelDownload& operator=(const LevelDownload&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Starts the download of `level` from `primary` (or `fallback` while load_error is true);
    // the bases end with "/". A download in flight is cancelled first.
    void DownloadFile(int level, const std::string& primary, const std::string& fallback);
    // Abandons the download in flight: nothing more is reported and nothing is written.
    void cancel();

    // True while the fallback server is tried after a 404 from the primary.
    bool load_error = false;
    // A download has been started in this launch (the download request exists).
    bool started() const { return started_; }
    // The current download is transferring or being written.
    bool inFlight() const { return downloadLoader.active() || (write_ && current(writeGeneration_)); }
    // A write of this level's package is under way (also one of an abandoned download, whose
    // file goes when it ends): the cache cannot be trusted for that level until it ends.
    bool writing(int level) const { return write_ && writeLevel_ == level; }
    bool writing() const { return write_ != nullptr; }
    // The level of the download in flight or the last one; 0 before any.
    int level() const { return level_; }

private:
    void onHTTPStatus(std::uint64_t generation, int status);
    void displayDownloadprogress(std::uint64_t generation, std::uint64_t loaded, std::uint64_t total);
    void DownloadComplete_handler(std::uint64_t generation, net::HttpResponse response);
    void onDownloadError(std::uint64_t generation, const std::string& why);
    bool current(std::uint64_t generation) const { return generation == generation_; }
    void pollWrite();
    void finishWrite();

    time::Scheduler& scheduler_;
    net::HttpService& http_;
    const LevelCache& cache_;
    Listener listener_;
    net::RequestHandle downloadLoader;
    std::uint64_t generation_ = 0;
    bool started_ = false;
    bool answered200_ = false;  // the current request's status was 200
    int level_ = 0;
    std::string primary_;
    std::string fallback_;
    std::unique_ptr<storage::BackgroundWrite> write_;
    int writeLevel_ = 0;
    std::uint64_t writeGeneration_ = 0;
    Source writeSource_ = Source::Primary;
    time::TimerId writePoll_ = 0;
};

}  // namespace qv::shell
