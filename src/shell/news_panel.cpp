// The news panel; see news_panel.h.
#include "shell/news_panel.h"

#include <algorithm>

#include "platform/display/event.h"
#include "services/offers/version_number.h"
#include "services/promotion/feed_link.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"

namespace qv::shell {
namespace {

using display::EventType;

// Going to page 3 always ends in build(1), because its script sends the clip straight on to page
// 1. That makes it the one way to rebuild, whichever layout stands now.
constexpr int kRebuildPage = 3;
constexpr double kDimmed = 0.3;
// Added to the campaign's store link, so that the store tells where the player came from.
constexpr const char* kNewsParameter = "Quorvane_news";

// Null both when nothing is found at the path and when the object there is not a Clip, so callers
// test one thing.
std::shared_ptr<display::Clip> part(display::Clip& holder, const char* path) {
    return std::dynamic_pointer_cast<display::Clip>(holder.findByPath(path));
}

}  // namespace

// Looks the panel up afresh at each call and adds the page scripts once per instance. When the old
// panel is gone, scripted_ locks to null, which never equals a found clip, so a new panel is
// always wired. The scripts hold `this`, so the NewsPanel must outlive the clip.
std::shared_ptr<display::Clip> NewsPanel::panel() {
    auto clip = std::dynamic_pointer_cast<display::Clip>(shell_.findByPath("news_panel"));
    if (!clip || scripted_.lock() == clip) return clip;
    // The panel is made anew with each screen that places it: its page scripts go with it.
    scripted_ = clip;
    // The script is stored in the clip itself. A shared_ptr captured there would make the clip own
    // itself and never be freed, hence the plain pointer.
    display::Clip* raw = clip.get();
    clip->addFrameScript(1, [this] { build(1); });
    clip->addFrameScript(2, [this] { build(2); });
    clip->addFrameScript(kRebuildPage, [raw] { raw->gotoAndStop(1); });
    return clip;
}

void NewsPanel::news_btnFun() {
    auto clip = panel();
    if (!clip) return;
    clip->setVisible(true);
    rebuild();
}

void NewsPanel::rebuild() {
    if (auto clip = panel()) clip->gotoAndStop(kRebuildPage);
}

// Brings both counters into 1 to their bar's item count: a restored 0 becomes 1, and a 25 in
// fpromonews1 becomes 20. Field and state record change together, and the record is written only
// when a value was really out of range.
void NewsPanel::keepCountersInRange() {
    StateFields& f = shell_.fields();
    const std::int32_t one = std::clamp(f.fpromonews1, 1, kBar1Items);
    const std::int32_t two = std::clamp(f.fpromonews2, 1, kBar2Items);
    if (one != f.fpromonews1) shell_.stateRecord()["fpromonews1"] = f.fpromonews1 = one;
    if (two != f.fpromonews2) shell_.stateRecord()["fpromonews2"] = f.fpromonews2 = two;
}

// Runs from the page scripts. The counters are clamped first because they then serve as frame
// numbers below. Every part is optional: a missing one is skipped and the rest is still built.
void NewsPanel::build(int page) {
    auto clip = panel();
    if (!clip) return;
    keepCountersInRange();
    const StateFields& f = shell_.fields();
    if (auto close = clip->getChildByName("btnClose")) {
        close->addEventListener(EventType::Press, "btnCloseFun", [this](const display::Event&) { btnCloseFun(); });
    }
    // Once bar 2 has reached its last item, page 1 gives way to page 2. The test on page 1 keeps
    // build(2) from sending the clip to page 2 again. The return matters, as the parts of page 1
    // are no longer the ones to fill.
    if (page == 1 && f.fpromonews2 >= kBar2Items) {
        clip->gotoAndStop(2);  // the second layout, built by its own page script
        return;
    }
    // The counter is the frame number of m1. openItem later reads that frame back, so the game
    // shown and the page opened stay the same.
    if (auto m1 = part(*clip, "gamebar1.m1")) m1->gotoAndStop(f.fpromonews1);
    if (auto m1 = part(*clip, "gamebar2.m1")) m1->gotoAndStop(f.fpromonews2);
    if (auto tap = clip->findByPath("gamebar1.N1")) {
        tap->addEventListener(EventType::Press, "gamebar1Fun", [this](const display::Event&) { gamebar1Fun(); });
    }
    if (auto tap = clip->findByPath("gamebar2.N1")) {
        tap->addEventListener(EventType::Press, "gamebar2Fun", [this](const display::Event&) { gamebar2Fun(); });
    }
    auto bar = part(*clip, "gamebar");
    // The campaign bar needs both: the player has not taken the game (get_now false) and the feed
    // says exactly "YES".
    const bool campaign = !f.get_now && shell_.newGamelaunch == "YES";
    if (bar) {
        bar->setVisible(campaign);
        if (campaign) {
            if (auto tap = bar->getChildByName("N1")) {
                tap->addEventListener(EventType::Tap, "newgamenavigate",
                                      [this](const display::Event&) { newgamenavigate(); });
            }
            auto holder = part(*bar, "ic");
            const auto& icon = shell_.promotion().iconmc();
            if (holder && icon) {
                // The holder is emptied first, so the art's own content or an earlier icon does
                // not stay beside the campaign's icon.
                holder->removeChildren();
                holder->addChild(icon);
            }
        }
    }
    setUpUpdateRow(*clip);
    auto reach = part(*clip, "reach");
    if (!reach) return;
    // The contact row and the campaign bar exclude each other: contacts show only when the bar is
    // hidden or absent. With a running campaign the method ends here and the contact buttons get
    // no handlers.
    const bool contact = !bar || !bar->visible();
    reach->setVisible(contact);
    if (!contact) return;
    struct Contact {
        const char* path;
        void (GameShell::*run)();
    };
    static constexpr Contact kContacts[] = {{"via.mailjrv", &GameShell::EmailJrv},
                                            {"via.fbjrv", &GameShell::FbJrv},
                                            {"via.instajrv", &GameShell::InstaJrv},
                                            {"via.tweetjrv", &GameShell::TweetJrv},
                                            {"via.watsappjrv", &GameShell::WatsappJrv}};
    for (const Contact& c : kContacts) {
        if (auto button = reach->findByPath(c.path)) {
            // The member pointer is copied into the handler, since the loop variable is gone when
            // the tap comes. The path doubles as the listener key, which keeps the five buttons'
            // keys distinct.
            button->addEventListener(EventType::Tap, c.path, [this, run = c.run](const display::Event&) {
                (shell_.*run)();
            });
        }
    }
}

// Chooses between three states. With a newer version the row shows text page 2 and a live button.
// Without one it stays hidden while bar 1 still has items, so at 19 it is hidden, and at 20 it
// shows text page 1 with a dimmed button that does nothing.
void NewsPanel::setUpUpdateRow(display::Clip& page) {
    auto row = part(page, "newupdate");
    if (!row) return;
    auto text = part(*row, "updtxt");
    auto button = row->getChildByName("updatemc");
    const bool newer = offers::isNewerVersion(shell_.version1, shell_.CurrentVer);
    if (!newer && shell_.fields().fpromonews1 < kBar1Items) {
        row->setVisible(false);
        return;
    }
    row->setVisible(true);
    if (text) {
        text->gotoAndStop(newer ? 2 : 1);
        showLanguagePage(text.get(), "txt", shell_.languge());
    }
    if (!button) return;
    button->setAlpha(newer ? 1.0 : kDimmed);
    if (newer) {
        button->addEventListener(EventType::Press, "updatenewversion",
                                 [this](const display::Event&) { updatenewversion(); });
    } else {
        // gamebar1Fun calls this again on a page that is already built, so a handler from an
        // earlier call may still be on the button.
        button->removeEventListener(EventType::Press, "updatenewversion");
    }
}

void NewsPanel::btnCloseFun() {
    if (auto clip = panel()) clip->setVisible(false);
    shell_.btnSoundFun();
}

// `counter` refers to the shell's own field, so the increment is seen by build when the rebuild
// sets the m1 frames. There is no upper check here: both callers return at the last item before
// they get this far.
void NewsPanel::advance(const char* key, std::int32_t& counter) {
    ++counter;
    shell_.stateRecord()[key] = counter;
    rebuild();
}

// Returns true once the item is logged, even when no openLink service is set, so the bar still
// advances then. The caller uses the result to decide whether the counter may move.
bool NewsPanel::openItem(const char* items, std::span<const promotion::StoreGame> games) {
    auto clip = panel();
    auto m1 = clip ? part(*clip, items) : nullptr;
    // The empty list must leave here: the clamp below would otherwise get an upper bound of 0
    // under its lower bound of 1.
    if (!m1 || games.empty()) return false;
    // Frames count from 1 and the list from 0. If the configuration holds 10 games and m1 stands
    // on frame 12, k becomes 10 and games[9] is opened.
    const int k = std::clamp(m1->currentFrame(), 1, static_cast<int>(games.size()));
    if (shell_.services().openLink) shell_.services().openLink(games[k - 1].link);
    shell_.logMoreGameNewsEvent(games[k - 1].name);
    return true;
}

// The item is opened before the counter moves, because advance rebuilds the page and puts m1 on
// the next item. A tap at item 18 opens 18 and leaves 19 showing. At item 20 the bar stays where
// it is and only the update row is set up again.
void NewsPanel::gamebar1Fun() {
    shell_.btnSoundFun();
    if (!openItem("gamebar1.m1", shell_.promotion().config().newsBar1)) return;
    if (shell_.fields().fpromonews1 >= kBar1Items) {
        if (auto clip = panel()) setUpUpdateRow(*clip);
        return;
    }
    advance("fpromonews1", shell_.fields().fpromonews1);
}

// Works like bar 1, but at item 14 it goes to page 2 instead of advancing, so later taps keep
// opening the last item.
void NewsPanel::gamebar2Fun() {
    shell_.btnSoundFun();
    if (!openItem("gamebar2.m1", shell_.promotion().config().newsBar2)) return;
    if (shell_.fields().fpromonews2 >= kBar2Items) {
        if (auto clip = panel()) clip->gotoAndStop(2);
        return;
    }
    advance("fpromonews2", shell_.fields().fpromonews2);
}

// A refused link is reported and nothing opens, yet the event is still logged, the badge still
// goes and the panel is still rebuilt.
void NewsPanel::newgamenavigate() {
    shell_.ClickSound();
    const NewGamePromotion& promo = shell_.promotion();
    // The link comes from the feed: only https or the store's own scheme leaves the game.
    if (promotion::isAllowedFeedLink(promo.newGamelaunchLink1(), promo.config().storeScheme)) {
        const std::string link = promotion::withParameter(promo.newGamelaunchLink1(), kNewsParameter);
        if (shell_.services().openLink) shell_.services().openLink(link);
    } else {
        shell_.notifyurl("The campaign's link was refused: " + promo.newGamelaunchLink1());
    }
    shell_.logMoreGameTitlePage(promo.NewgameNameId());
    const std::string screen = shell_.currentLabel();
    // The badge is looked up on these two screens only; elsewhere the path is not searched.
    if (screen == "title1" || screen == "gameselection1") {
        if (auto exm = shell_.findByPath("news_btn.exm")) exm->setVisible(false);
    }
    rebuild();
}

void NewsPanel::updatenewversion() {
    shell_.btnSoundFun();
    shell_.RateMe();
}

}  // namespace qv::shell
