// The new-game promotion in the shell: the promotion feed fetched at start-up (the preloader
// fetch), by the day counter's handler and on quitting a level; the campaign's keys of the
// state record; the promotion package kept up to date in private storage; and its icon
// `newgame1`, loaded into a layer of the class space of its own for the news panel's
// new-release bar. Nothing here is shown to the player but through the news badge and the
// news panel, and nothing blocks a screen: fetches, the icon load and the download end later.
//
// The addresses and links are configured (services/promotion/promotion_config.h).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/net/request_handle.h"
#include "platform/packages/package.h"
#include "services/promotion/promotion_config.h"
#include "services/promotion/promotion_download.h"
#include "services/promotion/promotion_feed.h"
#include "services/promotion/promotion_rules.h"

namespace qv::shell {

class GameShell;

class NewGamePromotion {
public:
    // Milliseconds since the epoch: the day counter's calendar.
    using Calendar = std::function<double()>;

    explicit NewGamePromotion(GameShell& shell);

    const promotion::PromotionConfig& config() const { return config_; }
    void setCalendar(Calendar calendar) { calendar_ = std::move(calendar); }

    // The preloader fetch: the icon only, for a campaign of another game.
    void newGamePromotion1();
    // The day counter, then the day-1, day-2 or later-days fetch.
    void newgamepromotionHandler();
    // The quit fetch.
    void newGamePromotion();
    // The package download from the maker site, or the promotion base after a 404 there.
    void downloadFullPromotionString();
    // The icon's package has loaded: it replaces the layer before, and `iconmc` is a new icon.
    void graphicsLoaded1(packages::Package package);
    std::shared_ptr<display::DisplayObject> getClassA(const std::string& className);

    // The feed's values as last read (empty and 0 until a fetch of this launch completes).
    const promotion::PromotionFeed& feed() const { return feed_; }
    const std::string& newGamelaunchLink1() const { return feed_.newGamelaunchLink1; }
    const std::string& NewgameNameId() const { return feed_.NewgameNameId; }
    const std::string& PromoAirIDFullProm() const { return PromoAirIDFullProm_; }
    std::int32_t FullPromotionVersion() const { return FullPromotionVersion_; }
    // The icon instance, none until loaded.
    const std::shared_ptr<display::DisplayObject>& iconmc() const { return iconmc_; }
    bool promo_load_error() const { return download_.promo_load_error; }
    bool downloading() const { return download_.inFlight(); }
    // Fetches of the feed still waiting for their answer.
    int fetchesInFlight() const;

    // A feed's text as the variant reads it (the fetch's completion).
    void processFeed(promotion::Variant variant, std::string_view text);

private:
    void fetch(promotion::Variant variant);
    void loadIcon();
    promotion::PromotionKeys readKeys() const;
    void writeKeys(const promotion::PromotionKeys& keys);
    promotion::Progress progress() const;
    std::string packageUrl(const std::string& base, std::string_view folder) const;

    GameShell& shell_;
    promotion::PromotionConfig config_;
    Calendar calendar_;
    promotion::PromotionFeed feed_;
    std::string PromoAirIDFullProm_;
    std::int32_t FullPromotionVersion_ = 0;
    std::int32_t downloadVersion_ = 0;
    std::shared_ptr<display::DisplayObject> iconmc_;
    // Two fetches may overlap (the preloader's and the title's): each keeps its own request.
    std::list<net::RequestHandle> fetches_;
    net::RequestHandle iconRequest_;
    promotion::PromotionDownload download_;
};

}  // namespace qv::shell
