// What an HTTP request asks for and what it reports: options, the response, the kinds of
// failure and the callbacks, which always run on the main thread from the scheduler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/scheduler.h"

namespace qv::net {

enum class HttpMethod { Get, Head, Post, Put, Delete };

struct HttpOptions {
    HttpMethod method = HttpMethod::Get;
    // Larger bodies end with HttpErrorKind::TooLarge: refused at once when the
    // Content-Length says so, else as soon as the running count passes it.
    std::size_t maxBytes = std::size_t{64} << 20;
    time::Millis connectTimeoutMs = 15000;
    // 0: no limit on the whole transfer. A slow level download on a poor connection
    // should finish, not fail; the game decides when to give up and cancels.
    time::Millis timeoutMs = 0;
    bool followRedirects = true;
    std::vector<std::string> headers;  // extra request headers, "Name: value"
    // Sent with Post and Put (with its length; put the type into `headers`); ignored by
    // the other methods.
    std::string body;
};

struct HttpResponse {
    int status = 0;
    std::vector<std::uint8_t> body;

    std::string_view text() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

enum class HttpErrorKind {
    NoConnection,    // no network, or the host name could not be resolved
    Refused,         // nothing listens at the address
    ConnectTimeout,  // no connection within the connect timeout
    TimedOut,        // the whole-transfer limit of HttpOptions::timeoutMs passed
    ConnectionLost,  // the connection broke (reset, or closed before any answer)
    CutShort,        // the body ended before its announced length
    TooLarge,        // the body is larger than HttpOptions::maxBytes
    Tls,             // the secure connection failed, e.g. an untrusted certificate
    BadAddress,      // malformed URL or a scheme other than http and https
    Other,
};

std::string_view errorKindName(HttpErrorKind kind);

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Other;
    std::string message;
};

// Every callback may be empty. A request reports its status at most once (when the final
// response's headers are in), progress any number of times, and then EXACTLY ONE of
// onComplete (any status: a 404 is a completion) or onError. Nothing is reported after
// cancel() or once the handle is gone, and nothing ever from inside get().
struct HttpCallbacks {
    std::function<void(int status)> onStatus;
    // Bytes of body so far and the announced total (0 when the server did not say).
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(HttpResponse response)> onComplete;
    std::function<void(const HttpError& error)> onError;
};

}  // namespace qv::net
