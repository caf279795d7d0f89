// Which of the game's error kinds a failed libcurl transfer stands for.
#pragma once

#include <curl/curl.h>

#include "platform/net/http_transfer.h"

namespace qv::net {

HttpError classifyFailure(const HttpTransfer& transfer, CURLcode code);

}  // namespace qv::net
