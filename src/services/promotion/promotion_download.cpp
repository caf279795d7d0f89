// The promotion package's download; see promotion_download.h.
#include "services/promotion/promotion_download.h"

#include "services/promotion/promotion_feed.h"
#include "services/promotion/promotion_package.h"

namespace qv::promotion {
namespace {
// Fetches the promotion package from one of two sources, checks it and saves it. start records
// both addresses and request issues the GET; the status callback may switch to the second source,
// and onComplete hands an accepted body to a background write. A timer polls that write, and
// success is reported only from pollWrite, while errors leave through fail.
constexpr time::Millis kWritePollMs = 5;
}

PromotionDownload::~PromotionDownload() {
    // The timer's callback captures this, so it must not outlive the object. An id of 0 means that
    // no timer is running.
    if (writePoll_ != 0) scheduler_.cancel(writePoll_);
}

bool PromotionDownload::start(const std::string& makerSiteUrl, const std::string& promotionUrl) {
    if (inFlight()) return false;
    promo_load_error = false;  // every download tries the maker site first
    makerSiteUrl_ = makerSiteUrl;
    promotionUrl_ = promotionUrl;
    request();
    return true;
}

void PromotionDownload::request() {
    net::HttpOptions options;
    options.maxBytes = kMaxPackageBytes;
    options.timeoutMs = kTimeoutMs;
    net::HttpCallbacks callbacks;
    callbacks.onStatus = [this](int status) { onStatus(status); };
    callbacks.onComplete = [this](net::HttpResponse response) { onComplete(std::move(response)); };
    callbacks.onError = [this](const net::HttpError& error) {
        fail(std::string(net::errorKindName(error.kind)) + ": " + error.message);
    };
    // Assigning the handle ends the request before, if one still runs.
    request_ = http_.get(promo_load_error ? promotionUrl_ : makerSiteUrl_, std::move(options), std::move(callbacks));
}

void PromotionDownload::onStatus(int status) {
    // The flag limits the switch to one: a 404 from the second source starts no further request.
    if (status == 404 && !promo_load_error) {
        // The maker site has no package: that request ends here and the second source starts.
        promo_load_error = true;
        // request picks its address by the flag, so the flag has to be set before this call.
        request();
    }
}

void PromotionDownload::onComplete(net::HttpResponse response) {
    if (response.status != 200) {
        fail("the server answered " + std::to_string(response.status));
        return;
    }
    // The loaded package serves only as a verdict; what gets saved is the raw body. Checking first
    // keeps refused bytes from being written.
    auto package = loadPromotionPackage(response.body);
    if (!package) {
        fail("the promotion package was refused: " + package.error());
        return;
    }
    // The source is noted here because pollWrite clears promo_load_error before it tells the
    // listener where the package came from.
    writeSource_ = promo_load_error ? Source::PromotionBase : Source::MakerSite;
    write_ = std::make_unique<storage::BackgroundWrite>(storage_, std::string(kPromotionPackageFile),
                                                        std::move(response.body));
    writePoll_ = scheduler_.callEvery(kWritePollMs, [this] { pollWrite(); });
}

void PromotionDownload::pollWrite() {
    if (!write_ || !write_->done()) return;
    // The result is copied out before the write is destroyed. Write and timer are both cleared
    // before the listener is called, so it finds neither still in place.
    const storage::IoResult result = write_->result();
    write_.reset();
    scheduler_.cancel(writePoll_);
    writePoll_ = 0;
    if (!result) {
        fail("the promotion package could not be saved: " + result.error);
        return;
    }
    promo_load_error = false;
    if (listener_.downloaded) listener_.downloaded(writeSource_);
}

void PromotionDownload::fail(const std::string& why) {
    if (listener_.failed) listener_.failed(why);
}

}  // namespace qv::promotion
