// HTTP GET over libcurl's multi interface, on the game's one thread: while requests are in
// flight a repeating scheduler timer polls curl without blocking, and all callbacks run
// from that poll. No thread of its own, no blocking call inside a frame.
#pragma once

#include <memory>
#include <string>

#include "platform/net/http_service.h"
#include "platform/time/scheduler.h"

namespace qv::net {

struct HttpClientOptions {
    std::string userAgent = "Quorvane";
    time::Millis pollIntervalMs = 5;
    // Certificate authorities to trust instead of the system's; empty: the system's.
    std::string caBundle;
};

class HttpClient final : public HttpService {
public:
    explicit HttpClient(time::Scheduler& scheduler, HttpClientOptions options = {});
    ~HttpClient() override;  // ends every request silently
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestHandle get(std::string url, HttpOptions options, HttpCallbacks callbacks) override;

    // Moves the transfers on and reports; the poll timer calls this, the app may too.
    void poll();
    // Blocks up to `maxMs` until a transfer has network activity; returns at once when
    // none is in flight. For an idle main loop waiting for its next due time, never
    // inside a frame.
    void waitForActivity(int maxMs);
    std::size_t activeCount() const;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace qv::net
