// The free help a level asks for besides hints: the walkthrough page of a level and the
// video-solution page of one puzzle part, both on the maker's site, opened in the browser.
// The address tables are built at each title visit from the configured site; a page once
// opened is remembered (`arrWalkthroughEnabled`, the flags `puzzlevideo_var_1<L><P>`) and
// saved before it opens. Puzzle skips are granted by the bridge itself and need nothing here.
//
// Level and part numbers come from a level package: a pair outside the table (levels 1 to
// 30, each with its own number of parts) touches nothing and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "economy/coin_balance.h"
#include "economy/economy_host.h"

namespace qv::display {
class Clip;
}

namespace qv::economy {

class HelpPages {
public:
    static constexpr int kVideoPrice = 5;      // the price a video decision sets (never taken)
    static constexpr int kLedgerPerVideo = 20;  // level 1's ledger entry grows by this

    // `siteAddress`: the configured walkthrough site; its scheme and host lead every page.
    HelpPages(EconomyHost& host, CoinBalance& coins, const std::string& siteAddress);

    // The number of puzzle parts with a video page on `level` (0 for no level).
    static int partsOf(int level);
    // Scheme and host of a configured address ("https://a.b/c/" gives "https://a.b").
    static std::string siteOf(const std::string& address);

    // ---- fields, under the game's names
    std::vector<std::string> arrWalkthroughUrl;              // "" then levels 1 to 30
    std::vector<std::vector<std::string>> arrskipvideoUrl;  // [level][part], slot 0 of each ""
    int gameIdNum = 0;      // the current video request's level
    int skippuzzleNum = 0;  // and part
    int REQUIRED_VIDEO_PUZZLE_COINS = 20;
    int REQUIRED_SKIP_PUZZLE_COINS = 25;

    // The title visit: the tables built afresh, and the skip container's second page sent
    // back to its first.
    void fillHelpPages(display::Clip* skipContainer);

    // ---- video-solution pages
    void skippuzzlefun(int level, int part);
    void gotoskipvideoPage();
    void deductvideoPuzzleCoins();
    void deductCoins1();

    // ---- walkthrough pages of the level being played (`ssst`)
    void GotoWalkthrough();
    void gotoWalkthroughPage();
    void deductWalkthroughCoins() { gotoWalkthroughPage(); }
    bool walkthroughEnabled(int level) const;

private:
    void buildTables();

    EconomyHost& host_;
    CoinBalance& coins_;
    std::string site_;
};

}  // namespace qv::economy
