// The shell's configured values, read once from the game's configuration with defaults for
// every one: the level servers, the address the network monitors probe, the game's store
// page, the maker's walkthrough site that the bridge's page buttons open, the maker's
// developer page in the store (the title's more-games button), the store pages of the
// maker's other games that the gallery's last four tiles open, and the support mail's
// recipient with its two copy addresses and the maker's four pages on the contact page.
//
//   "assetServer", "assetServerFallback"           the level servers' base addresses; a base
//                                                  without its final "/" gets one
//   "shell": {"networkProbe": ..., "storePage": ..., "walkthroughSite": ...,
//             "developerPage": ..., "playNowPage": ..., "otherGamePages": [m1, m2, m3],
//             "supportMail": ..., "supportCc1": ..., "supportCc2": ...,
//             "socialPage": ..., "photoPage": ..., "microblogPage": ..., "messagingLink": ...,
//             "developerControls": false}   the debug controls that empty the debug text
//                                            and clear the coins
//   "ads": {"rewardedUnitId": "quorvane-rewarded-coins"}   the rewarded-video unit's id
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::shell {

struct ShellConfig {
    // The local asset server's tree: the primary's folder and the fallback's path.
    std::string srcUrl = "http://127.0.0.1:8642/assets_new/";
    std::string newSrcUrl = "http://127.0.0.1:8642/jorvenhale/quorvane/androidassets/";
    std::string networkProbe;  // empty: the primary level server
    std::string storePage = "https://play.google.com/store/apps/details?id=air.com.quorvane.game";
    std::string walkthroughSite = "https://www.quorvane.com/walkthroughs/";
    std::string supportMail = "support@quorvane.com";
    std::string supportCc1 = "feedback@quorvane.com";
    std::string supportCc2 = "jrv@quorvane.com";
    // The maker's pages on the contact page.
    std::string socialPage = "https://www.facebook.com/quorvanegames";
    std::string photoPage = "https://www.instagram.com/quorvanegames";
    std::string microblogPage = "https://x.com/quorvanegames";
    std::string messagingLink = "https://whatsapp.com/channel/quorvanegames";
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Quorvane+Games";
    std::string playNowPage = "https://play.google.com/store/apps/details?id=air.com.quorvane.manor";
    std::array<std::string, 3> otherGamePages = {
        "https://play.google.com/store/apps/details?id=air.com.quorvane.lighthouse",
        "https://play.google.com/store/apps/details?id=air.com.quorvane.observatory",
        "https://play.google.com/store/apps/details?id=air.com.quorvane.clocktower"};
    bool developerControls = false;
    std::string rewardedUnitId = "quorvane-rewarded-coins";
};

// Missing or mistyped values keep their defaults.
ShellConfig shellConfig(const nlohmann::json& config);

}  // namespace qv::shell
