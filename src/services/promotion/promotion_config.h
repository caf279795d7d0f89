// The configured values of the promotion and the outbound links, read once from the game's
// configuration with a default for each: where the promotion feed and package come from, the
// store scheme a feed's link may use besides https, the news panel's two lists of other
// games, the level-complete tile's store pages, the new-release corner's game and the
// more-games icon's page.
//
//   "promotion": {"base": ..., "makerSite": ..., "storeScheme": "market",
//                 "newsBar1": [{"link": ..., "name": ...}, ... 20], "newsBar2": [... 14],
//                 "tilePages": [... 12], "cornerGame": ..., "cornerPage": ...,
//                 "moreGamesPage": ...}
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::promotion {

struct StoreGame {
    std::string link;  // its store page
    std::string name;  // the analytics name
};

struct PromotionConfig {
    static constexpr int kBar1Items = 20;
    static constexpr int kBar2Items = 14;
    static constexpr int kTilePages = 12;

    std::string base = "http://127.0.0.1:8642";       // the feed, and the package's second source
    std::string makerSite = "http://127.0.0.1:8642";  // the package's first source
    std::string storeScheme = "market";
    std::array<StoreGame, kBar1Items> newsBar1;  // items 1 to 20 at 0 to 19
    std::array<StoreGame, kBar2Items> newsBar2;  // items 1 to 14 at 0 to 13
    std::array<std::string, kTilePages> tilePages;
    std::string cornerGame;  // PromoGameName
    std::string cornerPage;
    std::string moreGamesPage;
};

// Missing or mistyped values keep their defaults; a list may be shorter than its table.
PromotionConfig promotionConfig(const nlohmann::json& config);

}  // namespace qv::promotion
