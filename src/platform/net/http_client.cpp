// The multi handle, the poll timer and the reporting of every request's events.
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <unordered_map>
#include <vector>

#include "platform/net/http_failure.h"
#include "platform/net/http_transfer.h"

namespace qv::net {

class HttpClient::Core final : public RequestOwner, public std::enable_shared_from_this<Core> {
public:
    Core(time::Scheduler& scheduler, HttpClientOptions options)
        : scheduler_(scheduler), options_(std::move(options)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);  // counted; paired with the cleanup below
        multi_ = curl_multi_init();
    }
    ~Core() override {
        disarm();
        for (auto& [id, t] : transfers_)
            if (t->easy()) curl_multi_remove_handle(multi_, t->easy());
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    RequestHandle start(std::string url, HttpOptions options, HttpCallbacks callbacks) {
        const std::uint64_t id = nextId_++;
        auto transfer = std::make_shared<HttpTransfer>(id, std::move(options), std::move(callbacks));
        std::string error;
        if (!multi_ || !transfer->prepare(url, options_, &error) ||
            curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
            // Reported from the next poll like any other failure, never from inside get().
            failedAtStart_.emplace(id, error.empty() ? "cannot start the transfer" : error);
        }
        transfers_.emplace(id, std::move(transfer));
        arm();
        return RequestHandle(weak_from_this(), id);
    }

    void cancelRequest(std::uint64_t id) override {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) return;
        it->second->cancelled = true;
        detach(*it->second);
        transfers_.erase(it);
        failedAtStart_.erase(id);
        if (transfers_.empty()) disarm();
    }

    // The client is gone: every request ends silently. The core itself may live on until
    // a poll in progress (whose callback dropped the client) has unwound.
    void cancelAll() {
        for (auto& [id, t] : transfers_) {
            t->cancelled = true;
            detach(*t);
        }
        transfers_.clear();
        failedAtStart_.clear();
        disarm();
    }

    bool requestActive(std::uint64_t id) const override { return transfers_.count(id) != 0; }
    std::size_t activeCount() const { return transfers_.size(); }

    void waitForActivity(int maxMs) {
        if (transfers_.empty() || !multi_) return;
        int ready = 0;
        curl_multi_poll(multi_, nullptr, 0, maxMs, &ready);
    }

    void poll() {
        // A callback may drop the last HttpClient; keep the core alive until we are done.
        auto self = shared_from_this();
        int running = 0;
        if (multi_) curl_multi_perform(multi_, &running);

        std::vector<std::pair<std::uint64_t, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            finished.emplace_back(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv)),
                                  msg->data.result);
        }

        // Callbacks may start or cancel requests: work from a snapshot of ids and look
        // each one up again before every report.
        std::vector<std::uint64_t> ids;
        ids.reserve(transfers_.size());
        for (const auto& [id, t] : transfers_) ids.push_back(id);
        for (const auto id : ids) reportProgress(id);
        for (const auto& [id, code] : finished) finish(id, code);
        const auto startFailures = std::move(failedAtStart_);
        failedAtStart_.clear();
        for (const auto& [id, message] : startFailures) fail(id, HttpError{HttpErrorKind::Other, message});

        if (transfers_.empty()) disarm();
    }

private:
    std::shared_ptr<HttpTransfer> find(std::uint64_t id) const {
        auto it = transfers_.find(id);
        return it == transfers_.end() ? nullptr : it->second;
    }

    // Status once the final headers are in, then progress when more body arrived. The
    // transfer is held by a local pointer so a callback cancelling it cannot pull the
    // callbacks out from under us.
    void reportProgress(std::uint64_t id) {
        auto t = find(id);
        if (!t) return;
        if (t->headersDone() && !t->statusReported) {
            t->statusReported = true;
            if (t->callbacks().onStatus) t->callbacks().onStatus(t->status());
            if (t->cancelled) return;
        }
        if (t->bodySize() != t->reportedBytes) {
            t->reportedBytes = t->bodySize();
            if (t->callbacks().onProgress) t->callbacks().onProgress(t->bodySize(), t->announcedLength());
        }
    }

    void finish(std::uint64_t id, CURLcode code) {
        reportProgress(id);
        auto t = find(id);
        if (!t) return;
        if (code != CURLE_OK) return fail(id, classifyFailure(*t, code));
        HttpResponse response;
        response.status = t->headersDone() ? t->status() : 0;
        if (response.status == 0) {
            long status = 0;
            curl_easy_getinfo(t->easy(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        }
        response.body = t->takeBody();
        if (!t->statusReported) {
            t->statusReported = true;
            if (t->callbacks().onStatus) t->callbacks().onStatus(response.status);
            if (t->cancelled) return;
        }
        end(*t);
        if (t->callbacks().onComplete) t->callbacks().onComplete(std::move(response));
    }

    void fail(std::uint64_t id, const HttpError& error) {
        auto t = find(id);
        if (!t) return;
        end(*t);
        if (t->callbacks().onError) t->callbacks().onError(error);
    }

    // Takes the transfer out before its final callback, so nothing can report it twice.
    void end(HttpTransfer& t) {
        detach(t);
        transfers_.erase(t.id());
    }

    void detach(HttpTransfer& t) {
        if (t.easy() && multi_) curl_multi_remove_handle(multi_, t.easy());
    }

    void arm() {
        if (timer_ != 0) return;
        std::weak_ptr<Core> weak = weak_from_this();
        timer_ = scheduler_.callEvery(options_.pollIntervalMs, [weak] {
            if (auto core = weak.lock()) core->poll();
        });
    }
    void disarm() {
        if (timer_ != 0) scheduler_.cancel(timer_);
        timer_ = 0;
    }

    time::Scheduler& scheduler_;
    HttpClientOptions options_;
    CURLM* multi_ = nullptr;
    std::unordered_map<std::uint64_t, std::shared_ptr<HttpTransfer>> transfers_;
    std::unordered_map<std::uint64_t, std::string> failedAtStart_;
    std::uint64_t nextId_ = 1;
    time::TimerId timer_ = 0;
};

HttpClient::HttpClient(time::Scheduler& scheduler, HttpClientOptions options)
    : core_(std::make_shared<Core>(scheduler, std::move(options))) {}

HttpClient::~HttpClient() { core_->cancelAll(); }

RequestHandle HttpClient::get(std::string url, HttpOptions options, HttpCallbacks callbacks) {
    return core_->start(std::move(url), std::move(options), std::move(callbacks));
}

void HttpClient::poll() { core_->poll(); }
void HttpClient::waitForActivity(int maxMs) { core_->waitForActivity(maxMs); }
std::size_t HttpClient::activeCount() const { return core_->activeCount(); }

}  // namespace qv::net
