// The new-game promotion in the shell; see new_game_promotion.h.
#include "shell/new_game_promotion.h"

#include <chrono>
#include <cmath>

#include "platform/net/http_service.h"
#include "platform/packages/class_space.h"
#include "platform/time/scheduler.h"
#include "services/promotion/promotion_package.h"
#include "shell/game_shell.h"

namespace qv::shell {
namespace {

using promotion::Variant;

// A stalled feed ends: a campaign is worth nothing to a launch that waits for ever.
constexpr time::Millis kFeedTimeoutMs = 20000;

// Wall-clock time, because the day counter needs calendar days rather than time since launch. A
// double holds present-day millisecond counts exactly.
double systemCalendar() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}


}  // namespace

NewGamePromotion::NewGamePromotion(GameShell& shell)
    : shell_(shell),
      config_(promotion::promotionConfig(shell.services().config)),
      calendar_(systemCalendar),
      download_(shell.services().scheduler, shell.services().http, shell.services().storage) {
    // Runs when the package has arrived. The keys are read again here, not kept from the start of
    // the download, so changes made by feeds processed meanwhile survive. The version recorded is
    // downloadVersion_, the one this download was started for. A failure is only reported and
    // leaves the keys as they were.
    download_.setListener({[this](promotion::PromotionDownload::Source from) {
                               if (from == promotion::PromotionDownload::Source::PromotionBase) {
                                   shell_.logGameCLOUDserver("ingamepromotion");
                               } else {
                                   shell_.logGameZELserver("ingamepromotion");
                               }
                               promotion::PromotionKeys keys = readKeys();
                               keys.FullPromotion = downloadVersion_;
                               keys.PromotionDownloaded = 1;
                               writeKeys(keys);
                           },
                           [this](const std::string& why) { shell_.notifyurl("The promotion package: " + why); }});
}

void NewGamePromotion::newGamePromotion1() { fetch(Variant::Preloader); }

void NewGamePromotion::newgamepromotionHandler() {
    promotion::PromotionKeys keys = readKeys();
    const Variant variant = promotion::dayCounter(keys, calendar_());
    promotion::pendingNotice(keys, progress());
    // Written before the fetch because processFeed reads the keys afresh when the answer comes;
    // changes left in this local copy would be lost to it.
    writeKeys(keys);
    fetch(variant);
}

void NewGamePromotion::newGamePromotion() { fetch(Variant::Quit); }

int NewGamePromotion::fetchesInFlight() const {
    int n = 0;
    // The list may still hold finished requests, which fetch() sweeps out only when the next one
    // starts, so its size would count too many.
    for (const net::RequestHandle& h : fetches_) n += h.active() ? 1 : 0;
    return n;
}

void NewGamePromotion::fetch(Variant variant) {
    fetches_.remove_if([](const net::RequestHandle& h) { return !h.active(); });
    net::HttpOptions options;
    options.maxBytes = promotion::kPromotionFeedMaxBytes;
    options.timeoutMs = kFeedTimeoutMs;
    net::HttpCallbacks callbacks;
    // The variant is captured by value, so when fetches overlap each answer is processed under the
    // rules of the fetch that asked for it, in whatever order they arrive.
    callbacks.onComplete = [this, variant](net::HttpResponse response) {
        // Only a 200 answer is the feed: an error page is no campaign.
        if (response.status == 200) processFeed(variant, response.text());
    };
    // A failed request changes nothing.
    const std::string url = promotion::promotionFeedUrl(config_.base, shell_.services().scheduler.now());
    fetches_.push_back(shell_.services().http.get(url, std::move(options), std::move(callbacks)));
}

void NewGamePromotion::processFeed(Variant variant, std::string_view text) {
    auto read = promotion::readPromotionFeed(text);
    // An unreadable feed leaves feed_, the keys and the icon from an earlier fetch untouched.
    if (!read) {
        shell_.notifyurl("The promotion feed was not read: " + read.error());
        return;
    }
    // The first two days keep the PromoID of an earlier fetch.
    if (promotion::readsPromoId(variant)) PromoAirIDFullProm_ = read->PromoAirIDFullProm;
    feed_ = std::move(*read);
    shell_.newGamelaunch = feed_.newGamelaunch;
    // The preloader fetch ends here: it may load the icon, but it neither changes the keys nor
    // starts a package download.
    if (variant == Variant::Preloader) {
        if (promotion::gateHolds(variant, feed_, PromoAirIDFullProm_, shell_.MyAirID, progress())) loadIcon();
        return;
    }
    promotion::PromotionKeys keys = readKeys();
    // Decided before the gate, so the stored package is brought up to date even when the gate then
    // stops the campaign. The version must be set first, since downloadFullPromotionString takes
    // it from the member.
    if (promotion::downloads(variant)) {
        FullPromotionVersion_ = promotion::packageVersionFor(variant, feed_);
        if (promotion::needsDownload(keys, FullPromotionVersion_)) downloadFullPromotionString();
    }
    // Leaving here skips writeKeys, so a closed gate changes nothing in the record.
    if (!promotion::gateHolds(variant, feed_, PromoAirIDFullProm_, shell_.MyAirID, progress())) return;
    // The rules work in turn on one local copy: the reset for a new campaign comes first, so that
    // the version and reminder rules see the keys after it. A single writeKeys then stores the
    // combined result.
    promotion::resetForNewCampaign(keys, feed_);
    if (variant == Variant::Day1) promotion::versionRule(keys, shell_.CurrentVer);
    promotion::reminderRule(keys, variant, feed_, progress());
    writeKeys(keys);
    if (feed_.campaignOn()) loadIcon();
}

std::string NewGamePromotion::packageUrl(const std::string& base, std::string_view folder) const {
    return promotion::joinBase(base, folder) + std::string(promotion::kPromotionPackageFile) + "?";
}

void NewGamePromotion::downloadFullPromotionString() {
    // The version this download is for, whatever a later feed reads before it ends.
    if (download_.inFlight()) return;
    // If version 7 is downloading and a later feed reads 8, FullPromotionVersion_ becomes 8 but
    // this stays 7, and 7 is what the listener records. The request for 8 is dropped while the
    // download runs, so it takes a later fetch to ask again.
    downloadVersion_ = FullPromotionVersion_;
    download_.start(packageUrl(config_.makerSite, promotion::kMakerSiteFolder),
                    packageUrl(config_.base, promotion::kPromotionFolder));
}

// Fetches the package over its own request and opens it from memory, independently of the download
// into private storage; neither waits for the other.
void NewGamePromotion::loadIcon() {
    net::HttpOptions options;
    options.maxBytes = promotion::PromotionDownload::kMaxPackageBytes;
    options.timeoutMs = promotion::PromotionDownload::kTimeoutMs;
    net::HttpCallbacks callbacks;
    callbacks.onComplete = [this](net::HttpResponse response) {
        if (response.status != 200) return;  // a failed load leaves the icon there was
        auto package = promotion::loadPromotionPackage(response.body);
        if (!package) {
            shell_.notifyurl("The promotion icon: " + package.error());
            return;
        }
        graphicsLoaded1(std::move(*package));
    };
    // The newest fetch's load is the one that counts.
    iconRequest_ = shell_.services().http.get(packageUrl(config_.base, promotion::kPromotionFolder),
                                              std::move(options), std::move(callbacks));
}

void NewGamePromotion::graphicsLoaded1(packages::Package package) {
    packages::ClassSpace& classes = shell_.services().classes;
    const std::string layer(promotion::kPromotionPackageName);
    // The icon made before keeps its symbol; its layer makes room for the new one.
    if (classes.hasPackage(layer)) classes.remove(layer);
    // The package is moved into the class space, so it must not be used after this call. If adding
    // fails, or the icon class cannot be instantiated, iconmc_ keeps the earlier icon.
    if (auto added = classes.add(std::move(package)); !added) {
        shell_.notifyurl("The promotion icon: " + added.error());
        return;
    }
    if (auto icon = getClassA(std::string(promotion::kIconClass))) {
        icon->setName("iconmc");
        iconmc_ = std::move(icon);
    }
}

std::shared_ptr<display::DisplayObject> NewGamePromotion::getClassA(const std::string& className) {
    return shell_.services().classes.instantiateClip(className);
}

promotion::Progress NewGamePromotion::progress() const {
    const StateFields& f = shell_.fields();
    return {static_cast<std::int64_t>(f.SessionNumber), static_cast<std::int64_t>(f.LearderValue)};
}

// Returns a snapshot: the promotion rules change this copy, and nothing reaches the shell's fields
// or the record until writeKeys is called with it.
promotion::PromotionKeys NewGamePromotion::readKeys() const {
    const StateFields& f = shell_.fields();
    promotion::PromotionKeys k;
    k.stvalue = f.stvalue;
    k.entry = f.entry;
    k.FullPromotion = f.FullPromotion;
    k.PromotionDownloaded = f.PromotionDownloaded;
    k.lastVer = f.lastVer;
    k.get_now = f.get_now;
    k.dont_showN = f.dont_showN;
    k.remindLater = f.remindLater;
    k.remind_me = f.remind_me;
    k.promoshowed = f.promoshowed;
    k.SessionCheckFull = f.SessionCheckFull;
    k.ChangeIdNewCheck = f.ChangeIdNewCheck;
    return k;
}

void NewGamePromotion::writeKeys(const promotion::PromotionKeys& k) {
    // Into the record only, and only what changed: they reach the state file with the next save.
    const promotion::PromotionKeys before = readKeys();
    StateFields& f = shell_.fields();
    record::Map& rec = shell_.stateRecord();
    // Sets the field and its record entry together so that the two cannot drift apart.
    // PromotionDownloaded going from 0 to 1 is written to both; 1 to 1 touches neither, so an
    // unchanged key is not added to the record.
    auto put = [&rec](const char* key, auto& field, const auto& was, const auto& now) {
        if (was == now) return;
        field = now;
        rec[key] = now;
    };
    put("stvalue", f.stvalue, before.stvalue, k.stvalue);
    // An unset entry is not a number: two of them are the same, unchanged entry.
    if (!(before.entry == k.entry) && !(std::isnan(before.entry) && std::isnan(k.entry))) {
        f.entry = k.entry;
        rec["entry"] = k.entry;
    }
    put("FullPromotion", f.FullPromotion, before.FullPromotion, k.FullPromotion);
    put("PromotionDownloaded", f.PromotionDownloaded, before.PromotionDownloaded, k.PromotionDownloaded);
    put("lastVer", f.lastVer, before.lastVer, k.lastVer);
    put("get_now", f.get_now, before.get_now, k.get_now);
    put("dont_showN", f.dont_showN, before.dont_showN, k.dont_showN);
    put("remindLater", f.remindLater, before.remindLater, k.remindLater);
    put("remind_me", f.remind_me, before.remind_me, k.remind_me);
    put("promoshowed", f.promoshowed, before.promoshowed, k.promoshowed);
    put("SessionCheckFull", f.SessionCheckFull, before.SessionCheckFull, k.SessionCheckFull);
}

}  // namespace qv::shell
