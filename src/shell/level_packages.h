// The shell's level packages: where the package of the level being entered (`ssst`) comes
// from, its download onto the level page ("game page") with progress, fallback and retry,
// the per-level version table checked against the feed "LevelVersionCheck.xml", and the rules
// that delete cached packages. GameShell composes one and offers these members under the
// same names.
//
//   level 1            inside the app: the 55-page animation LoaderBar1, the load at its page 54
//   cached (2 to 30)   LoaderBar, the load at once
//   otherwise          the download: primary server, fallback after a 404, then the cached load
//
// Loading a package that is on hand (`gameload`) and the hand-over belong to entering a level;
// this area calls `gameload` on the shell and offers what the load step needs: the cached
// file (`strUrl`), the deletion of a cached package that failed to load, and abandoning the
// download when the player leaves the page.
#pragma once

#include <optional>
#include <string>

#include "platform/net/request_handle.h"
#include "shell/level_cache.h"
#include "shell/level_download.h"
#include "shell/version_feed.h"

namespace qv::shell {

class GameShell;

class LevelPackages {
public:
    static constexpr const char* kFeedName = "LevelVersionCheck.xml";

    explicit LevelPackages(GameShell& shell);

    // Start-up step "declaration": forgets any feed and requests it from the primary server
    // (no fallback, no retry). A failed request changes nothing for the launch.
    void levelVersionCheckFun();
    // The feed's text arrived: deletes every cached package whose stored version is below
    // the feed's. The stored versions stay as they are.
    void LevelUpdatecheck(std::string_view feedText);

    // Finds the package of level ssst and starts its load or its download.
    void CheckFileValidate();
    // Starts the download of level ssst (the fallback server's while load_error).
    void DownloadFile();
    // The download failed: the retry button, the message in the player's language and the
    // home button.
    void jusDownloadDisplayError();
    // The retry button: the primary server again.
    void refDownloadFun();

    // Deletes the cached package of level n (never level 1's, which ships inside the app).
    void DeleteFile(int n);
    // Deletes the cached packages of every completed level listed in DeleteCheckArray but n.
    void DeleteFileCheck(int n);

    // For the load step: a cached package that would not load is deleted, so that the next
    // try downloads it afresh.
    void discardCachedPackage(int level) { DeleteFile(level); }
    // For the home button: the download in flight is cancelled; nothing is written.
    void abandonDownload() { download_.cancel(); }
    // Any download has been started in this launch.
    bool downloadStarted() const { return download_.started(); }

    bool load_error() const { return download_.load_error; }
    // The feed as received; none until it arrives (and for the whole launch if it never does).
    const std::optional<VersionFeed>& LevelVersionCheck() const { return feed_; }
    const LevelCache& cache() const { return cache_; }
    LevelDownload& download() { return download_; }
    const LevelDownload& download() const { return download_; }

private:
    void DownloadComplete_handler(int level, LevelDownload::Source from);
    void displayDownloadprogress(std::uint64_t loaded, std::uint64_t total);
    // Algorithm of the feed after a download: the stored version takes the feed's when lower.
    void raiseStoredVersion(int level);
    void showBackground(int level);

    GameShell& shell_;
    LevelCache cache_;
    LevelDownload download_;
    std::optional<VersionFeed> feed_;
    net::RequestHandle feedRequest_;
};

}  // namespace qv::shell
