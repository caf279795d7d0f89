// One request's libcurl easy handle and what its curl callbacks gather: the final
// response's status and announced length, the body, and whether the size limit struck.
// Curl calls these from inside curl_multi_perform; they only record, never report.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

#include "platform/net/http_types.h"

namespace qv::net {

struct HttpClientOptions;

class HttpTransfer {
public:
    HttpTransfer(std::uint64_t id, HttpOptions options, HttpCallbacks callbacks);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Creates and sets up the easy handle; false (with a reason) when curl refuses.
    bool prepare(const std::string& url, const HttpClientOptions& client, std::string* error);

    std::uint64_t id() const { return id_; }
    CURL* easy() const { return easy_; }
    const HttpCallbacks& callbacks() const { return callbacks_; }
    const HttpOptions& options() const { return options_; }

    bool headersDone() const { return headersDone_; }
    int status() const { return status_; }
    std::uint64_t announcedLength() const { return length_.value_or(0); }
    std::uint64_t bodySize() const { return body_.size(); }
    bool tooLarge() const { return tooLarge_; }
    std::vector<std::uint8_t> takeBody() { return std::move(body_); }
    const char* curlMessage() const { return errorBuffer_; }

    // What the caller has been told so far.
    bool cancelled = false;
    bool statusReported = false;
    std::uint64_t reportedBytes = 0;

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    bool headerLine(std::string_view line);
    bool bodyBytes(const char* data, size_t n);

    std::uint64_t id_;
    HttpOptions options_;
    HttpCallbacks callbacks_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    // The response whose headers are being read; redirects and 1xx answers come first.
    int blockStatus_ = 0;
    std::optional<std::uint64_t> blockLength_;
    bool blockHasLocation_ = false;

    bool headersDone_ = false;
    int status_ = 0;
    std::optional<std::uint64_t> length_;
    std::vector<std::uint8_t> body_;
    bool tooLarge_ = false;
};

}  // namespace qv::net
