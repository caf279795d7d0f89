// The promotion's configured values; see promotion_config.h.
#include "services/promotion/promotion_config.h"

#include <string_view>

namespace qv::promotion {
namespace {

// Builds the promotion's settings in two passes. promotionConfig first fills the game lists, tile
// pages, corner game and more-games page from the built-in names, then lays the "promotion" object
// of the configuration over them. The helpers text and games write only where they find a value of
// the right type, so each field is replaced on its own and a bad entry never spoils its
// neighbours.
constexpr std::string_view kStore = "https://play.google.com/store/apps/details?id=air.com.quorvane.";

// The maker's other games, by their store ids: bar 1 walks the first 20, bar 2 the next 14,
// the level-complete tile the first 12.
constexpr std::array<std::string_view, 34> kGames = {
    "lighthouse", "observatory", "clocktower", "greenhouse", "boathouse",  "windmill",   "library",
    "catacombs",  "orangery",    "belltower",  "foundry",    "chapel",     "vineyard",   "aviary",
    "mill",       "conservatory", "watchtower", "glasshouse", "stables",   "apothecary", "icehouse",
    "treehouse",  "bathhouse",   "gatehouse",  "printworks", "planetarium", "distillery", "pumphouse",
    "signalbox",  "toyshop",     "bakery",     "museum",     "theatre",    "monastery"};

// The checks come before the read because get throws on a value of another type. An empty string
// is still a string, so it does replace the default.
void text(const nlohmann::json& object, const char* key, std::string& out) {
    if (object.is_object() && object.contains(key) && object[key].is_string()) out = object[key].get<std::string>();
}

template <std::size_t N>
void games(const nlohmann::json& object, const char* key, std::array<StoreGame, N>& out) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) return;
    const nlohmann::json& list = object[key];
    // Stops at the shorter of list and table: 3 entries for a table of 20 change items 0 to 2 and
    // leave 3 to 19 as they were, and entries past the table are ignored.
    for (std::size_t i = 0; i < N && i < list.size(); ++i) {
        text(list[i], "link", out[i].link);
        text(list[i], "name", out[i].name);
    }
}

}  // namespace

PromotionConfig promotionConfig(const nlohmann::json& config) {
    PromotionConfig c;
    for (std::size_t i = 0; i < c.newsBar1.size(); ++i) {
        c.newsBar1[i] = {std::string(kStore) + std::string(kGames[i]), std::string(kGames[i])};
    }
    for (std::size_t i = 0; i < c.newsBar2.size(); ++i) {
        // Continues where bar 1 stopped: item 0 takes kGames[20], "icehouse", and item 13 takes
        // kGames[33], "monastery". The two bars use up the 34 names exactly, so a longer bar needs
        // more names in the table.
        const std::string_view game = kGames[c.newsBar1.size() + i];
        c.newsBar2[i] = {std::string(kStore) + std::string(game), std::string(game)};
    }
    for (std::size_t i = 0; i < c.tilePages.size(); ++i) c.tilePages[i] = std::string(kStore) + std::string(kGames[i]);
    c.cornerGame = "Quorvane Manor";
    c.cornerPage = std::string(kStore) + "manor";
    c.moreGamesPage = "https://play.google.com/store/apps/developer?id=Quorvane+Games";
    if (!config.is_object() || !config.contains("promotion")) return c;
    const nlohmann::json& p = config["promotion"];
    text(p, "base", c.base);
    text(p, "makerSite", c.makerSite);
    text(p, "storeScheme", c.storeScheme);
    games(p, "newsBar1", c.newsBar1);
    games(p, "newsBar2", c.newsBar2);
    if (p.is_object() && p.contains("tilePages") && p["tilePages"].is_array()) {
        const nlohmann::json& pages = p["tilePages"];
        for (std::size_t i = 0; i < c.tilePages.size() && i < pages.size(); ++i) {
            // An entry that is no string still uses up its position: with null at index 1, tile 1
            // keeps its default and index 2 still goes to tile 2.
            if (pages[i].is_string()) c.tilePages[i] = pages[i].get<std::string>();
        }
    }
    text(p, "cornerGame", c.cornerGame);
    text(p, "cornerPage", c.cornerPage);
    text(p, "moreGamesPage", c.moreGamesPage);
    return c;
}

}  // namespace qv::promotion
