// The download of a level package; see level_download.h.
#include "shell/level_download.h"

#include <algorithm>

namespace qv::shell {

// Fetches a level package, has the cache check its bytes and saves them with a background write,
// whose end a repeating timer polls for. Starting, cancelling and failing each raise a generation
// number, and a callback that carries an older one is dropped. A finished save tells the listener
// which server the package came from. A separate helper turns byte counts into the page of a
// progress bar.
int progressPage(std::uint64_t loaded, std::uint64_t total, int lastPage) {
    if (lastPage < 1) return 1;
    if (total == 0) total = 1;
    // Wide enough that loaded * 100 cannot overflow, whatever a server announces.
    const unsigned __int128 percent = static_cast<unsigned __int128>(loaded) * 100 / total;
    // Compared while still wide, so that the cast below only sees values under lastPage.
    if (percent >= static_cast<unsigned __int128>(lastPage)) return lastPage;
    // With 100 pages, 1 of 300 bytes is 0 percent and shows page 1; 150 of 300 shows page 50.
    return std::max(1, static_cast<int>(percent));
}

namespace {
constexpr time::Millis kWritePollMs = 5;
}

LevelDownload::~LevelDownload() {
    // The timer's callback uses this object, so it must not outlive it.
    if (writePoll_ != 0) scheduler_.cancel(writePoll_);
}

void LevelDownload::DownloadFile(int level, const std::string& primary, const std::string& fallback) {
    const std::uint64_t generation = ++generation_;
    started_ = true;
    answered200_ = false;
    level_ = level;
    primary_ = primary;
    fallback_ = fallback;
    // A failure on the fallback leaves load_error set, so the next download starts there too; in
    // this class only a saved package clears it.
    const std::string url = (load_error ? fallback : primary) + levelFileName(level);
    net::HttpOptions options;
    options.maxBytes = kMaxPackageBytes;
    net::HttpCallbacks callbacks;
    callbacks.onStatus = [this, generation](int status) { onHTTPStatus(generation, status); };
    callbacks.onProgress = [this, generation](std::uint64_t loaded, std::uint64_t total) {
        displayDownloadprogress(generation, loaded, total);
    };
    callbacks.onComplete = [this, generation](net::HttpResponse response) {
        DownloadComplete_handler(generation, std::move(response));
    };
    callbacks.onError = [this, generation](const net::HttpError& error) {
        onDownloadError(generation, std::string(net::errorKindName(error.kind)) + ": " + error.message);
    };
    // Assigning the handle cancels the request before, if one still runs.
    downloadLoader = http_.get(url, std::move(options), std::move(callbacks));
}

void LevelDownload::cancel() {
    // A write under way is not stopped; finishWrite finds its generation out of date and deletes
    // the file.
    ++generation_;
    downloadLoader.cancel();
}

void LevelDownload::onHTTPStatus(std::uint64_t generation, int status) {
    if (!current(generation)) return;
    answered200_ = status == 200;
    if (status == 404 && !load_error) {
        // The primary has no such package: that request ends here and the fallback starts.
        load_error = true;
        // The flag is set before this call because the URL is chosen by it; it also keeps a 404
        // from the fallback from starting yet another request.
        DownloadFile(level_, primary_, fallback_);
    }
}

void LevelDownload::displayDownloadprogress(std::uint64_t generation, std::uint64_t loaded, std::uint64_t total) {
    // The body of an error answer is no progress of the package.
    if (!current(generation) || !answered200_) return;
    if (listener_.progress) listener_.progress(loaded, total);
}

void LevelDownload::DownloadComplete_handler(std::uint64_t generation, net::HttpResponse response) {
    if (!current(generation)) return;
    if (response.status != 200) {
        onDownloadError(generation, "the server answered " + std::to_string(response.status));
        return;
    }
    const LevelCache::Stored checked = cache_.check(level_, response.body);
    if (!checked) {
        onDownloadError(generation, checked.error);
        return;
    }
    if (write_) finishWrite();  // an abandoned one: one write of a package at a time
    // Kept apart from level_, which a new download may change while this write still runs.
    writeLevel_ = level_;
    writeGeneration_ = generation;
    writeSource_ = load_error ? Source::Fallback : Source::Primary;
    write_ = std::make_unique<storage::BackgroundWrite>(cache_.storage(), levelFileName(level_), std::move(response.body));
    if (writePoll_ == 0) writePoll_ = scheduler_.callEvery(kWritePollMs, [this] { pollWrite(); });
}

void LevelDownload::pollWrite() {
    if (write_ && write_->done()) finishWrite();
}

void LevelDownload::finishWrite() {
    const storage::IoResult result = write_->result();
    // Cleared before the listener is called, so that it finds no write under way and can start a
    // download itself.
    write_.reset();
    scheduler_.cancel(writePoll_);
    writePoll_ = 0;
    if (!current(writeGeneration_)) {
        if (result) cache_.remove(writeLevel_);  // the player left before it ended
        return;
    }
    if (!result) {
        onDownloadError(writeGeneration_, "the package " + levelPackageName(writeLevel_) +
                                              " could not be saved: " + result.error);
        return;
    }
    load_error = false;
    if (listener_.downloaded) listener_.downloaded(writeLevel_, writeSource_);
}

void LevelDownload::onDownloadError(std::uint64_t generation, const std::string& why) {
    if (!current(generation)) return;
    // Raised before the listener runs: a download started from inside it then keeps its own
    // generation.
    ++generation_;  // this request reports nothing more
    if (listener_.failed) listener_.failed(level_, why);
}

}  // namespace qv::shell
