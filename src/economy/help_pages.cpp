// The walkthrough and video-solution pages; see help_pages.h.
#include "economy/help_pages.h"

#include <cmath>

#include "platform/display/clip.h"
#include "shell/state/state_keys.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

bool isLevel(int level) { return level >= 1 && level <= shell::kLevelCount; }

// A stored entry as a level number; a non-number counts as 0 (no level).
int levelOf(const record::Value& v) {
    // A fraction such as 2.5 gives 0 instead of being cut to 2, so it cannot pass for level 2.
    // Finiteness and range are tested before the cast, because casting a double that int cannot
    // hold is undefined.
    if (!v.isNumber()) return 0;
    const double d = v.asReal(0);
    return std::isfinite(d) && d == std::trunc(d) && d >= 1 && d <= shell::kLevelCount ? static_cast<int>(d) : 0;
}

}  // namespace

// Levels 1 to 5 have one part, 6 to 10 two, and so on up to six for 26 to 28: level 28 gives 27 /
// 5 + 1 = 6. The last two levels break the pattern, as the formula would give them 6 as well.
int HelpPages::partsOf(int level) {
    if (!isLevel(level)) return 0;
    if (level <= 28) return (level - 1) / 5 + 1;
    return level == 29 ? 7 : 8;
}

std::string HelpPages::siteOf(const std::string& address) {
    // The search for the path starts after "://", otherwise the scheme's own slashes would end the
    // site. An address without a scheme is searched from its start, so "a.b/c" gives "a.b".
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t path = address.find_first_of("/?#", hostStart);
    return path == std::string::npos ? address : address.substr(0, path);
}

HelpPages::HelpPages(EconomyHost& host, CoinBalance& coins, const std::string& siteAddress)
    : host_(host), coins_(coins), site_(siteOf(siteAddress)) {
    buildTables();
}

void HelpPages::fillHelpPages(display::Clip* skipContainer) {
    buildTables();
    if (skipContainer) {
        skipContainer->addFrameScript(2, [skipContainer] { skipContainer->gotoAndStop(1); });
    }
}

void HelpPages::buildTables() {
    // Both tables restart with one placeholder, so a level is its own index and a rebuild replaces
    // the old entries instead of adding to them.
    arrWalkthroughUrl.assign(1, "");
    arrskipvideoUrl.assign(1, {""});
    for (int level = 1; level <= shell::kLevelCount; ++level) {
        const std::string l = std::to_string(level);
        arrWalkthroughUrl.push_back(site_ + "/tovrenna/game/qv-" + l);
        std::vector<std::string> parts{""};
        for (int part = 1; part <= partsOf(level); ++part) {
            parts.push_back(site_ + "/tovrenna/game/qv-l" + l + "p" + std::to_string(part));
        }
        arrskipvideoUrl.push_back(std::move(parts));
    }
}

// The part check covers the level too: partsOf gives 0 for an unknown level, and no part lies
// between 1 and 0. Past it, both indexes fit the flags and the address table.
void HelpPages::skippuzzlefun(int level, int part) {
    // Numbers from a level package: a page the table does not hold is no request.
    if (part < 1 || part > partsOf(level)) return;
    gameIdNum = level;
    skippuzzleNum = part;
    if (host_.state().fields().puzzlevideo_var[level][part]) {
        gotoskipvideoPage();
    } else {
        deductvideoPuzzleCoins();
    }
}

void HelpPages::deductvideoPuzzleCoins() {
    if (host_.levelNumber() == 1) {
        // Set before deductCoins1, which spends whatever this field holds; the ledger still grows
        // by kLedgerPerVideo.
        REQUIRED_VIDEO_PUZZLE_COINS = 0;
        deductCoins1();
    } else {
        REQUIRED_VIDEO_PUZZLE_COINS = kVideoPrice;  // the price is shown to levels, never taken
    }
    gotoskipvideoPage();
}

void HelpPages::deductCoins1() {
    coins_.spendCoins(REQUIRED_VIDEO_PUZZLE_COINS);
    coins_.CalculateCoinsSpent(kLedgerPerVideo);
    // The refresh stores `tcoin`, saves and rewrites the level's copy and its counter.
    coins_.updateCoins();
}

void HelpPages::gotoskipvideoPage() {
    // Checked again because this method can be called without skippuzzlefun; with the initial 0
    // and 0 it returns here.
    if (skippuzzleNum < 1 || skippuzzleNum > partsOf(gameIdNum)) return;
    shell::StateStore& state = host_.state();
    state.fields().puzzlevideo_var[gameIdNum][skippuzzleNum] = true;
    state.stateRecord()[shell::videoFlagKey(gameIdNum, skippuzzleNum)] = true;
    state.storeData1();
    host_.openLink(arrskipvideoUrl[gameIdNum][skippuzzleNum]);
}

bool HelpPages::walkthroughEnabled(int level) const {
    // Callers check the level first: an unreadable entry counts as 0 and would match a level of 0.
    for (const record::Value& v : host_.state().fields().arrWalkthroughEnabled) {
        if (levelOf(v) == level) return true;
    }
    return false;
}

void HelpPages::GotoWalkthrough() {
    const int level = host_.levelNumber();
    if (!isLevel(level)) return;
    // Both branches reach gotoWalkthroughPage and neither moves coins.
    if (walkthroughEnabled(level)) {
        gotoWalkthroughPage();
    } else {
        deductWalkthroughCoins();
    }
}

void HelpPages::gotoWalkthroughPage() {
    const int level = host_.levelNumber();
    if (!isLevel(level)) return;
    shell::StateStore& state = host_.state();
    record::Array& list = state.fields().arrWalkthroughEnabled;
    // A level already listed is not pushed again, so repeated visits do not lengthen the saved
    // list.
    if (!walkthroughEnabled(level)) list.push(level);
    state.stateRecord()[shell::kWalkthroughKey] = list;
    state.storeData1();
    host_.openLink(arrWalkthroughUrl[level]);
}

}  // namespace qv::economy
