// The interface through which the game talks HTTP; HttpClient is the real one,
// tests of the game's services may put a scripted one in its place.
#pragma once

#include <string>

#include "platform/net/http_types.h"
#include "platform/net/request_handle.h"

namespace qv::net {

class HttpService {
public:
    virtual ~HttpService() = default;
    // Starts a request of `options.method` (GET unless told otherwise); its callbacks run
    // later, from the scheduler, never inside get().
    virtual RequestHandle get(std::string url, HttpOptions options, HttpCallbacks callbacks) = 0;
};

}  // namespace qv::net
