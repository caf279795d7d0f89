// The download of the promotion package into private storage: an HTTP GET of
// "newGamepromotionsize1new.qpk" from the maker site's source, or from the promotion base
// after the maker site answered 404 (`promo_load_error`). Only a 200 answer is a package; its
// bytes are checked as the promotion package (loadPromotionPackage) and written through the
// atomic write (beside the main loop, polled from the scheduler) before the download counts
// as done, so the caller changes its keys only then. Any other status, a broken or stalled
// transfer, a refused package and a failed write end the download with nothing reported to
// the player.
//
// One download at a time: a start while one is under way is refused.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_service.h"
#include "platform/storage/background_write.h"
#include "platform/time/scheduler.h"

namespace qv::promotion {

class PromotionDownload {
public:
    enum class Source { MakerSite, PromotionBase };
    struct Listener {
        std::function<void(Source from)> downloaded;           // checked and cached
        std::function<void(const std::string& why)> failed;    // for the debug text only
    };
    static constexpr std::size_t kMaxPackageBytes = std::size_t{8} << 20;
    // A stalled transfer would hold the one download slot for the rest of the launch.
    static constexpr time::Millis kTimeoutMs = 120000;

    PromotionDownload(time::Scheduler& scheduler, net::HttpService& http, const storage::PrivateStorage& storage)
        : scheduler_(scheduler), http_(http), storage_(storage) {}
    ~PromotionDownload();  // waits for a write under way
    PromotionDownload(const PromotionDownload&) = delete;
    PromotionDownload& operator=(const PromotionDownload&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Starts the download from `makerSiteUrl`, and from `promotionUrl` after a 404 there:
    // each is the full address of the file. False, and nothing starts, while one is under way.
    bool start(const std::string& makerSiteUrl, const std::string& promotionUrl);
    bool inFlight() const { return request_.active() || write_ != nullptr; }

    // True while the second source is tried after a 404 from the first.
    bool promo_load_error = false;

private:
    void request();
    void onStatus(int status);
    void onComplete(net::HttpResponse response);
    void fail(const std::string& why);
    void pollWrite();

    time::Scheduler& scheduler_;
    net::HttpService& http_;
    const storage::PrivateStorage& storage_;
    Listener listener_;
    net::RequestHandle request_;
    std::string makerSiteUrl_;
    std::string promotionUrl_;
    bool retrying_ = false;  // the 404 of the first source is being answered
    std::unique_ptr<storage::BackgroundWrite> write_;
    Source writeSource_ = Source::MakerSite;
    time::TimerId writePoll_ = 0;
};

}  // namespace qv::promotion
