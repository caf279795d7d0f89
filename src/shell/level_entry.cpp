// Entering and leaving a level; see level_entry.h.
#include "shell/level_entry.h"

#include <cstdio>
#include <filesystem>

#include "level/contract/common_code.h"
#include "level/contract/level_contract.h"
#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/packages/class_space.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/level_cache.h"

namespace qv::shell {

using display::EventType;

// The generator is seeded once here from random_device, so the tips picked in gamePage follow a
// different sequence on each run.
LevelEntry::LevelEntry(GameShell& shell) : shell_(shell), random_(std::random_device{}()) {}

LevelEntry::~LevelEntry() = default;

// Null means either that nothing is at the path or that the object there is not a Clip, so callers
// need just one test before using clip calls such as gotoAndStop.
std::shared_ptr<display::Clip> LevelEntry::pagePart(const char* path) {
    return std::dynamic_pointer_cast<display::Clip>(shell_.findByPath(path));
}

void LevelEntry::showPart(const char* path, bool shown) {
    if (auto object = shell_.findByPath(path)) object->setVisible(shown);
}

bool LevelEntry::onGamePage() const { return shell_.currentFrame() == kGamePage; }

// ---------------------------------------------------------------- entering

void LevelEntry::GameLoadfun() {
    const int level = shell_.ssst();
    if (!isLevelNumber(level)) {
        // A next-level request past the last level, or a bad number: there is no such level.
        shell_.notifyurl("There is no level " + std::to_string(level) + " to enter.");
        return;
    }
    StateFields& f = shell_.fields();
    // A reference, not a copy: the pop, the zeros and the push below change the shell's own array.
    // The state record is written separately.
    record::Array& marker = f.arrcurrentLevel;
    // The old level must come off first, because the loop below rewrites only indexes 0 to 40.
    // With 41 zeros and then 7, pop leaves 41 entries, the loop zeroes them and the later push
    // puts the new level at index 41. A level left behind would keep its gallery tile on the
    // in-progress page, since tilePage looks for the number anywhere in this array.
    marker.pop();
    for (std::size_t i = 0; i < kMarkerZeros; ++i) marker[i] = std::int32_t{0};
    shell_.stateRecord()["arrcurrentLevel"] = marker;
    shell_.storeData1();
    str_ = level;
    marker.push(std::int32_t{level});
    shell_.HidePromotion();
    // The test keeps each number in the list once, however often the level is entered or
    // restarted.
    if (!f.isAllreadyEnterArr.contains(std::int32_t{level})) f.isAllreadyEnterArr.push(std::int32_t{level});
    shell_.stateRecord()["isAllreadyEnterArr"] = f.isAllreadyEnterArr;
    // For a level that is not packaged the name starts empty. gamePage copies it to strUrl, and
    // gameload reports a strUrl that is still empty as a failed load.
    shell_.urlstr = isPackagedLevel(level) ? levelFileName(level) : std::string();
    shell_.soundOff();
    if (onGamePage()) {
        gamePage();  // already there (nothing held): the page builds itself again
    } else {
        shell_.gotoAndStop(kGamePage);
    }
    // The second save is needed because isAllreadyEnterArr went into the record after the first
    // one.
    shell_.storeData1();
}

void LevelEntry::gamePage() {
    shell_.HidePromotion();
    if (auto holder = pagePart("bgmc")) {
        if (auto panel = std::dynamic_pointer_cast<display::Clip>(shell_.getClass("bgpanel_mc"))) {
            // One panel per visit; its own `bg` is the page the level's number picks.
            while (auto old = holder->getChildByName("bgpanel_mc")) holder->removeChild(old.get());
            panel->setName("bgpanel_mc");
            holder->addChild(panel);
        }
    }
    if (auto tips = pagePart("tips_txt")) {
        // A page from 1 to 5: the tip page is never 0, which no tip has.
        tips->gotoAndStop(std::uniform_int_distribution<int>(1, kTipPages)(random_));
    }
    showPart("txtInfo2", false);
    showPart("LoaderBar", true);
    shell_.strUrl = shell_.urlstr;
    // A new number makes reports of earlier loads stale. If gameload captured 3 and this page
    // raises the counter to 4, the report carrying 3 is dropped when it arrives.
    ++loader_;
    loaderListening_ = true;
    showPart("refresBtn", false);
    // An earlier failed load may have left its retry handler on the button. ErrorOnLoading adds it
    // again if this page's load fails too.
    if (auto retry = shell_.findByPath("refresBtn")) retry->removeEventListener(EventType::Tap, "refFun");
    if (auto home = shell_.findByPath("homebtn")) {
        home->setVisible(false);
        home->addEventListener(EventType::Tap, "homefun", [this](const display::Event&) { homefun(); });
    }
    // One timer per page: an earlier page's never shows this page's button early.
    shell_.delayedCalls().cancel(homeButtonTimer_);
    homeButtonTimer_ = shell_.delayedCalls().after(kHomeButtonDelayMs, [this] {
        // The way out of a stalled load, never over a level that has been handed over.
        if (onGamePage() && !holdsLevel()) showPart("homebtn", true);
    });
    // A packaged level is read from the app's bundle, so being offline matters only for the
    // others.
    if (shell_.isNetworkFailed && !isPackagedLevel(shell_.ssst())) {
        if (auto note = pagePart("txtInfo2")) {
            showLanguagePage(note.get(), shell_.languge());
            note->setVisible(true);
        }
    }
    obj_ = record::Map();
    obj_["ycon"] = true;
    if (!holdsLevel()) shell_.CheckFileValidate();
    shell_.levelPackages().download().load_error = false;
    if (shell_.fields().SessionNumber >= 2) showPart("title_pic", false);
}

void LevelEntry::gameload() {
    shell_.soundOff();
    const std::uint64_t loader = loader_;
    std::filesystem::path file = shell_.strUrl;
    if (isPackagedLevel(shell_.ssst())) file = std::filesystem::path(shell_.services().bundleDir) / shell_.strUrl;
    // The file is loaded right here; only the report waits for the next turn. The result sits
    // behind a shared pointer because the callback moves the package out of it, which a plain
    // by-value capture in a non-mutable lambda would not allow.
    auto loaded = std::make_shared<Result<packages::Package>>(
        shell_.strUrl.empty() ? Result<packages::Package>::fail("no package to load")
                              : packages::loadPackageFile(file, shell_.services().behaviours));
    // The load's report comes as the next event, as every load's does.
    shell_.delayedCalls().after(0, [this, loader, loaded] {
        // The number rejects a load from an earlier page. The flag also rejects a second report
        // with the same number, because loadComple turns it off at the first package it receives.
        if (loader != loader_ || !loaderListening_) return;  // left behind by homefun or a new page
        if (!*loaded) {
            ErrorOnLoading(loaded->error());
            return;
        }
        loadComple(std::move(**loaded));
    });
}

// The checks that change nothing come first, so a package with bad contents, the wrong name or no
// bridge to go to leaves the class space as it was. Only then is the old layer replaced and the
// root created.
bool LevelEntry::takeLevel(packages::Package package, std::string& why) {
    if (auto checked = level::checkLevelPackage(package); !checked) {
        why = checked.error();
        return false;
    }
    if (package.name != levelPackageName(shell_.ssst())) {
        why = "the package " + package.name + " is not the package of level " + std::to_string(shell_.ssst());
        return false;
    }
    if (!shell_.commonObj()) {
        why = "the kit CommonUi1 is not loaded, so no level can be handed over";
        return false;
    }
    // Copied before the package is moved into the class space, because the name is still needed to
    // create the root, to undo the layer and to fill layer_.
    const std::string name = package.name;
    packages::ClassSpace& classes = shell_.services().classes;
    // A layer of the same level left from before (an older version) goes first.
    if (classes.hasPackage(name)) classes.remove(name);
    if (auto added = classes.add(std::move(package)); !added) {
        why = added.error();
        return false;
    }
    auto root = level::createLevelRoot(classes, name);
    if (!root) {
        // The layer was added just above and layer_ does not name it yet, so dropLevel would never
        // remove it. It has to be undone here.
        classes.remove(name);
        why = root.error();
        return false;
    }
    // root_ and layer_ are set together and only on full success, so holdsLevel is true only when
    // the classes behind the root are in place.
    root_ = std::move(*root);
    layer_ = name;
    return true;
}

void LevelEntry::loadComple(packages::Package package) {
    shell_.soundOff();
    loaderListening_ = false;
    auto holder = pagePart("MC");
    std::string why;
    // The holder is tested before takeLevel runs, so a page without one never gets a class layer
    // or a root that could not be shown.
    if (!holder) {
        why = "the level page has no holder MC";
    } else if (!takeLevel(std::move(package), why)) {
        // takeLevel said why
    }
    // An empty text stands for success here, so every false return of takeLevel has to come with a
    // reason in why.
    if (!why.empty()) {
        ErrorOnLoading(why);
        return;
    }
    // The page's own controls go: the level owns the screen from here.
    for (const char* part : {"homebtn", "txtInfo2", "refresBtn"}) showPart(part, false);
    if (auto home = shell_.findByPath("homebtn")) home->removeEventListener(EventType::Tap, "homefun");
    holder->addChild(root_);
    if (!obj_.has("ycon")) obj_["ycon"] = true;
    // The order matters: the root gets its bridge and the lifecycle its callbacks before getAccess
    // passes control to the level.
    fillBridge();
    shell_.lifecycle().levelLoaded(playingLevel());
    root_->getAccess(&shell_, obj_, shell_.languge(), str_);
    // root_ is tested again because getAccess runs the level's own code, which has the shell at
    // hand and may already have left the level; dropLevel empties root_.
    if (root_ && root_->gameMc) {
        root_->gameMc->gotoAndStop("start");
        root_->gameMc->gotoAndStop("game");
    }
}

void LevelEntry::fillBridge() {
    // Dereferenced without a test: takeLevel has already refused a level when commonObj is null,
    // so this must run after it.
    level::CommonCode& bridge = *shell_.commonObj();
    const StateFields& f = shell_.fields();
    root_->objCommon = &bridge;
    // A level handed over while the pause popup is up stays paused until the player continues.
    auto popup = shell_.findByPath("popupMc");
    const bool paused = popup && popup->visible();
    bridge.pausevar = paused;
    // The popup alone pauses through pausevar. The frame rate drops to 0 only when the app is
    // inactive as well.
    if (paused && !shell_.appActive()) shell_.services().stage.setFrameRate(0);
    bridge.dontshow_hintvar = f.dontshow_hintvar;
    bridge.dontshow_videovar = f.dontshow_videovar;
    bridge.dontshow_skipvar = f.dontshow_skipvar;
    bridge.REQUIRED_SKIP_PUZZLE_COINS = shell_.REQUIRED_SKIP_PUZZLE_COINS;
    bridge.REQUIRED_HINT_PUZZLE_COINS = shell_.REQUIRED_HINT_PUZZLE_COINS;
    bridge.REQUIRED_VIDEO_PUZZLE_COINS = shell_.REQUIRED_VIDEO_PUZZLE_COINS;
    // MainMenu copies this one back into the fields, so a change made during the level outlasts
    // it.
    bridge.effctsound = f.effctsound;
    bridge.bgsoundon = f.bgsoundon;
    bridge.languge = f.languge;
    bridge.str3 = f.str3;
    bridge.coins = f.totalCoins;
    bridge.rootAccess = &shell_;
    bridge.isMobilePlatform = true;
}

void LevelEntry::saveWithRecord() {
    level::LevelSceneClip* scene = root_ ? root_->gameMc.get() : nullptr;
    // Each link may be missing. MainMenu relies on this for a completed level: it resets data
    // first, so the save falls through to the state alone.
    if (scene && scene->sharedobj && scene->sharedobj->data) {
        shell_.storeData1(*scene->sharedobj->data);
    } else {
        shell_.storeData1();  // no record attached: the state as it is
    }
}

PlayingLevel LevelEntry::playingLevel() {
    // The callbacks look the scene up when they are called instead of keeping a pointer. After
    // dropLevel they find null and do nothing, even if the lifecycle still holds them.
    auto scene = [this]() -> level::LevelSceneClip* { return root_ ? root_->gameMc.get() : nullptr; };
    PlayingLevel level;
    level.stopMusic = [this, scene] {
        if (auto* s = scene()) shell_.services().audio.stop(s->mySoundChanel);
    };
    level.saveRecord = [this] { saveWithRecord(); };
    level.soundreset = [scene] {
        if (auto* s = scene()) s->soundreset();
    };
    level.gamesound = [scene] {
        if (auto* s = scene()) s->gamesound();
    };
    return level;
}

// ---------------------------------------------------------------- a failed load

void LevelEntry::ErrorOnLoading(const std::string& why) {
    const int level = shell_.ssst();
    const std::string message = "Level " + std::to_string(level) + " could not be loaded: " + why;
    std::fprintf(stderr, "quorvane: %s\n", message.c_str());
    shell_.notifyurl(message);
    // A cached package that does not load is damaged: it goes, so the retry downloads it anew.
    if (isDownloadedLevel(level)) shell_.levelPackages().discardCachedPackage(level);
    if (auto retry = shell_.findByPath("refresBtn")) {
        retry->setVisible(true);
        // The button may carry a download handler under another key. It is removed so that one tap
        // does not start both.
        retry->removeEventListener(EventType::Tap, "refDownloadFun");
        retry->addEventListener(EventType::Tap, "refFun", [this](const display::Event&) { refFun(); });
    }
    if (auto note = pagePart("txtInfo2")) {
        showLanguagePage(note.get(), shell_.languge());
        note->setVisible(true);
    }
    // Shown at once, without waiting for the 1600 ms timer of gamePage, because the load is known
    // to have failed.
    showPart("homebtn", true);
}

void LevelEntry::refFun() {
    showPart("refresBtn", false);
    showPart("txtInfo2", false);
    if (auto retry = shell_.findByPath("refresBtn")) retry->removeEventListener(EventType::Tap, "refFun");
    // loader_ stays as it is: gameload captures the current number, so its report is heard again
    // once this flag is on.
    loaderListening_ = true;
    const int level = shell_.ssst();
    // A packaged level, or a downloaded one whose file is in the cache, skips this branch and is
    // loaded again from the same strUrl.
    if (isDownloadedLevel(level) && !shell_.levelPackages().cache().has(level)) {
        shell_.CheckFileValidate();  // the damaged copy is gone: download it afresh
        return;
    }
    gameload();
}

// ---------------------------------------------------------------- leaving

void LevelEntry::MainMenu() {
    shell_.soundOff();
    shell_.closeLevelPanels();  // the help panels the level opened, and its hint request
    if (root_) {
        level::LevelSceneClip* scene = root_->gameMc.get();
        const std::string label = scene ? scene->currentLabel() : std::string();
        // On this label the level's record is cleared and detached before the save below, so its
        // old progress is not stored again. On "start" and "inst" neither branch runs.
        if (scene && label == "cong") {
            if (scene->sharedobj) {
                if (scene->sharedobj->clear) scene->sharedobj->clear();
                scene->sharedobj->data.reset();
            }
        } else if (scene && label != "start" && label != "inst") {
            scene->removel();
        }
        // The save, the sound setting and the coins all come before dropLevel, because the record
        // is reached through root_.
        saveWithRecord();
        if (level::CommonCode* bridge = shell_.commonObj()) {
            bridge->pausevar = true;
            shell_.fields().effctsound = bridge->effctsound;
        }
        shell_.coins().takeCoinsBack();
        if (scene) scene->removegame = true;
        dropLevel();
        shell_.mainplaysound();
        shell_.CheckNetBeforeSave();
    }
    // Outside the root_ test, so the page is left even when no level is held: 11 - 1 is frame 10,
    // the gallery. Called from any other page, this does not move the shell.
    if (onGamePage()) shell_.gotoAndStop(kGamePage - 1);
}

void LevelEntry::dropLevel() {
    // Needs a held level, as root is used without a test. Moving it to a local first makes
    // holdsLevel false before the removal and levelLeft run, while the object itself stays alive.
    std::shared_ptr<level::LevelRoot> root = std::move(root_);
    root_.reset();
    if (root->parent()) root->parent()->removeChild(root.get());
    shell_.lifecycle().levelLeft();
    // The level may be leaving from inside one of its own handlers: it stays alive until the
    // next scheduler turn, so that handler finishes on a live object.
    leaving_.push_back(std::move(root));
    // One clear frees every root waiting in the list, including one added by a second leave in the
    // same turn.
    shell_.delayedCalls().after(0, [this] { leaving_.clear(); });
    if (!layer_.empty()) shell_.services().classes.remove(layer_);
    layer_.clear();
}

void LevelEntry::homefun() {
    for (const char* bar : {"LoaderBar", "LoaderBar1"}) {
        if (auto clip = pagePart(bar)) clip->gotoAndStop(1);
    }
    // The load in flight (and any retry of it) is no longer heard.
    ++loader_;
    loaderListening_ = false;
    const int level = shell_.ssst();
    // Only a download that has begun is given up and its file deleted. Packaged levels and those
    // with no download started keep their files.
    if (isDownloadedLevel(level) && shell_.levelPackages().downloadStarted()) {
        shell_.levelPackages().abandonDownload();
        shell_.DeleteFile(level);
    }
    // Removed before the 500 ms wait, so a second tap in that time cannot run homefun again and
    // queue another page change.
    if (auto home = shell_.findByPath("homebtn")) home->removeEventListener(EventType::Tap, "homefun");
    shell_.delayedCalls().after(kHomeLeaveDelayMs, [this] { shell_.gotoAndStop("gameselection1"); });
}

void LevelEntry::reset_btnFun() {
    shell_.soundOff();
    if (root_ && root_->gameMc) {
        level::LevelSceneClip& scene = *root_->gameMc;
        scene.removeAll();
        if (scene.sharedobj) {
            // The record is emptied before MainMenu is called, because MainMenu saves it. Done
            // afterwards, the old progress would already be stored.
            if (scene.sharedobj->clear) scene.sharedobj->clear();
            if (scene.sharedobj->data) scene.sharedobj->data->erase("saved");
        }
    }
    // MainMenu moves from the level page to frame 10, so GameLoadfun then enters frame 11 anew.
    // The level number in ssst is untouched, so the same level comes back.
    MainMenu();
    GameLoadfun();
}

void LevelEntry::playagnfn() {
    if (!root_ || !root_->gameMc) return;
    level::LevelSceneClip& scene = *root_->gameMc;
    scene.soundoff();
    scene.removeAll();
    // Only this entry goes; unlike reset_btnFun, the record's clear is not called and its other
    // entries stay.
    if (scene.sharedobj && scene.sharedobj->data) scene.sharedobj->data->erase("saved");
    // The same two steps as at the end of loadComple, but with the root, the class layer and the
    // bridge kept.
    scene.gotoAndStop("start");
    scene.gotoAndStop("game");
}

// ---------------------------------------------------------------- the network monitor

void LevelEntry::startNetworkMonitor() {
    const std::string& configured = shell_.config().networkProbe;
    // The configured address wins and srcUrl is the fallback. With both empty no monitor is made,
    // and onConnection gets no reports from one.
    std::string probe = configured.empty() ? shell_.srcUrl : configured;
    if (probe.empty()) return;
    monitor_ = std::make_unique<net::ReachabilityMonitor>(
        shell_.services().scheduler, shell_.services().http, std::move(probe), net::ReachabilityOptions{},
        [this](bool available) { onConnection(available); });
    monitor_->start();
}

void LevelEntry::onConnection(bool available) {
    if (available) {
        if (onGamePage()) showPart("txtInfo2", false);
        shell_.isNetworkFailed = false;
    } else {
        // Losing the connection only sets the flag. The note is not raised over the current page;
        // gamePage reads the flag when it next builds a page for a level that is not packaged.
        shell_.isNetworkFailed = true;
    }
}

}  // namespace qv::shell
