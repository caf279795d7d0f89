// The level packages area; see level_packages.h.
#include "shell/level_packages.h"

#include <algorithm>
#include <cstdio>

#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/state/field_conversion.h"
#include "shell/state/state_keys.h"

namespace qv::shell {
namespace {

// Routes the level in ssst to a source for its package and calls gameload on the shell once that
// package is at hand. CheckFileValidate is the hub: a finished download returns to it through the
// listener and then takes the cached branch, while a failed one ends at the retry button, whose
// tap starts DownloadFile again. Separately, the version feed removes outdated cached packages,
// and a stored version rises only after a download has completed.
constexpr int kLoaderBar1LoadPage = 54;  // the packaged level's load starts here
constexpr int kLoaderBar1LastPage = 55;

// Null both when nothing lies at the path and when the object there is not a Clip, so callers test
// the result before using it.
std::shared_ptr<display::Clip> part(GameShell& shell, const char* path) {
    return std::dynamic_pointer_cast<display::Clip>(shell.findByPath(path));
}

void setShown(GameShell& shell, const char* path, bool shown) {
    if (auto object = shell.findByPath(path)) object->setVisible(shown);
}

}  // namespace

LevelPackages::LevelPackages(GameShell& shell)
    : shell_(shell),
      cache_(shell.services().storage, shell.services().behaviours),
      download_(shell.services().scheduler, shell.services().http, cache_) {
    download_.setListener(LevelDownload::Listener{
        [this](std::uint64_t loaded, std::uint64_t total) { displayDownloadprogress(loaded, total); },
        [this](int level, LevelDownload::Source from) { DownloadComplete_handler(level, from); },
        [this](int level, const std::string& why) {
            std::fprintf(stderr, "quorvane: the download of level %d failed: %s\n", level, why.c_str());
            jusDownloadDisplayError();
        }});
}

void LevelPackages::levelVersionCheckFun() {
    // Until the new answer is parsed there is no feed, and raiseStoredVersion leaves the stored
    // versions alone.
    feed_.reset();
    net::HttpOptions options;
    options.maxBytes = VersionFeed::kMaxBytes;
    net::HttpCallbacks callbacks;
    callbacks.onComplete = [this](net::HttpResponse response) {
        if (response.status == 200) LevelUpdatecheck(response.text());
    };
    feedRequest_ = shell_.services().http.get(shell_.srcUrl + kFeedName, std::move(options), std::move(callbacks));
}

void LevelPackages::LevelUpdatecheck(std::string_view feedText) {
    auto feed = VersionFeed::parse(feedText);
    if (!feed) return;  // not a feed: nothing is deleted and nothing raised this launch
    feed_ = std::move(*feed);
    for (int level = 1; level <= kLevelCount; ++level) {
        // With 3 stored and 5 in the feed the package goes, but the 3 stays until a download
        // completes. Level 1 may pass this test too; DeleteFile turns it away.
        if (feed_->newerThan(level, shell_.fields().L[level])) DeleteFile(level);
    }
}

void LevelPackages::CheckFileValidate() {
    StateFields& f = shell_.fields();
    f.adsshow = true;
    shell_.stateRecord()["adsshow"] = true;
    const int level = shell_.ssst();
    if (!isLevelNumber(level)) return;
    auto bar = part(shell_, "LoaderBar");
    auto bar1 = part(shell_, "LoaderBar1");
    if (isPackagedLevel(level)) {
        if (bar) bar->setVisible(false);
        if (bar1) {
            bar1->setVisible(true);
            bar1->addFrameScript(kLoaderBar1LoadPage, [this] { shell_.gameload(); });
            // The script is held by the clip itself, so it captures a raw pointer: a shared one
            // would make the clip keep itself alive.
            bar1->addFrameScript(kLoaderBar1LastPage, [bar1 = bar1.get()] { bar1->stop(); });
            bar1->gotoAndPlay(2);
        } else {
            shell_.gameload();  // no animation to wait for
        }
        showBackground(level);
        return;
    }
    if (bar1) bar1->setVisible(false);
    if (bar) bar->setVisible(true);
    // A write still under way (of a download the player left) may be about to go.
    if (cache_.has(level) && !download_.writing(level)) {
        // Set before gameload, which loads from this path; the has() test above is what allows the
        // dereference.
        shell_.strUrl = cache_.pathOf(level)->string();
        showBackground(level);
        shell_.gameload();
        return;
    }
    // DownloadFile uses the fallback server while this flag is set, so clearing it makes a new
    // entry begin at the primary one.
    download_.load_error = false;
    DownloadFile();
}

void LevelPackages::DownloadFile() {
    if (!isDownloadedLevel(shell_.ssst())) return;  // the servers hold levels 2 to 30 only
    if (auto bar = part(shell_, "LoaderBar")) bar->gotoAndStop(1);
    download_.DownloadFile(shell_.ssst(), shell_.srcUrl, shell_.new_srcUrl);
}

void LevelPackages::displayDownloadprogress(std::uint64_t loaded, std::uint64_t total) {
    if (auto bar = part(shell_, "LoaderBar")) bar->gotoAndStop(progressPage(loaded, total, bar->totalFrames()));
}

void LevelPackages::DownloadComplete_handler(int level, LevelDownload::Source from) {
    const std::string levelName = "Level" + std::to_string(level);
    if (from == LevelDownload::Source::Fallback) {
        shell_.logGameCLOUDserver(levelName);
    } else {
        shell_.logGameZELserver(levelName);
    }
    // A download left behind for another level is cached but not loaded.
    if (level == shell_.ssst()) CheckFileValidate();
    raiseStoredVersion(level);
}

void LevelPackages::raiseStoredVersion(int level) {
    if (!feed_) return;
    const std::optional<int> version = feed_->version(level);
    StateFields& f = shell_.fields();
    // With 5 in the feed, a stored 3 becomes 5, while a stored 5 or 7 stays. Without a feed or an
    // entry nothing is raised, so a later feed can still find the package outdated and delete it.
    if (!version || f.L[level] >= *version) return;
    f.L[level] = *version;
    shell_.stateRecord()[levelVersionKey(level)] = *version;
}

void LevelPackages::jusDownloadDisplayError() {
    if (auto retry = shell_.findByPath("refresBtn")) {
        retry->setVisible(true);
        // The same button serves two kinds of retry under different keys; without the removal one
        // tap would run both.
        retry->removeEventListener(display::EventType::Tap, "refFun");  // a failed load's retry
        retry->addEventListener(display::EventType::Tap, "refDownloadFun",
                                [this](const display::Event&) { refDownloadFun(); });
    }
    if (auto note = part(shell_, "txtInfo2")) {
        showLanguagePage(note.get(), shell_.languge());
        note->setVisible(true);
    }
    setShown(shell_, "homebtn", true);
}

void LevelPackages::refDownloadFun() {
    download_.load_error = false;
    DownloadFile();
    setShown(shell_, "txtInfo2", false);
    if (auto retry = shell_.findByPath("refresBtn")) {
        retry->setVisible(false);
        retry->removeEventListener(display::EventType::Tap, "refDownloadFun");
    }
}

void LevelPackages::DeleteFile(int n) {
    if (isDownloadedLevel(n) && cache_.has(n)) cache_.remove(n);
}

void LevelPackages::DeleteFileCheck(int n) {
    const record::Array& completed = shell_.fields().DeleteCheckArray;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (level == n) continue;
        for (const record::Value& listed : completed) {
            // With 2, 3 and 5 listed and n = 3, levels 2 and 5 are deleted. The break keeps a
            // level listed twice from being handled twice.
            if (toFieldInt(listed) == level) {
                DeleteFile(level);
                break;
            }
        }
    }
}

void LevelPackages::showBackground(int level) {
    // A level beyond the last page shows the last one: level 30 on a 12-page clip stops at page
    // 12.
    if (auto bg = part(shell_, "bgmc.bg")) bg->gotoAndStop(std::min(level, bg->totalFrames()));
}

}  // namespace qv::shell
