// Setting up one libcurl easy handle and recording what its callbacks deliver.
#include "platform/net/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "platform/net/http_client.h"

namespace qv::net {
namespace {

// Sets up one curl easy handle and gathers the answer into a status, an announced length and a
// body. prepare runs once, before the handle is added to the multi handle; curl then delivers
// header lines through onHeader to headerLine and body chunks through onBody to bodyBytes. The
// block fields describe the response being read and are copied to the final fields at the blank
// line that ends the wanted one. When headerLine or bodyBytes returns false, the static callback
// returns 0 and curl aborts, with tooLarge_ telling why.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

template <class T>
std::optional<T> number(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be the number: "1234" gives 1234, while "12a", an empty text or an
    // overflowing value gives nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

HttpTransfer::HttpTransfer(std::uint64_t id, HttpOptions options, HttpCallbacks callbacks)
    : id_(id), options_(std::move(options)), callbacks_(std::move(callbacks)) {}

HttpTransfer::~HttpTransfer() {
    // The handle goes before the header list it points to. It must already be out of the multi
    // handle by now, which the client sees to.
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

bool HttpTransfer::prepare(const std::string& url, const HttpClientOptions& client, std::string* error) {
    easy_ = curl_easy_init();
    if (!easy_) {
        *error = "cannot create a transfer";
        return false;
    }
    for (const auto& h : options_.headers) headerList_ = curl_slist_append(headerList_, h.c_str());
    // Curl would wait for a "100 Continue" before a large body; our servers answer at once.
    if (options_.method == HttpMethod::Post || options_.method == HttpMethod::Put)
        headerList_ = curl_slist_append(headerList_, "Expect:");

    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        // The first failure sticks and later options are skipped, so rc names the original cause.
        // The value goes through a variadic call unconverted, so callers must pass the exact type
        // curl expects, such as 1L and not 1.
        if (rc == CURLE_OK) rc = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id_)));
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, options_.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!client.caBundle.empty()) set(CURLOPT_CAINFO, client.caBundle.c_str());
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeoutMs));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutMs));
    // A peer that vanished without a word (a phone leaving Wi-Fi) is found by keepalive
    // probes; a live server that is merely slow keeps the request going.
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    set(CURLOPT_TCP_KEEPIDLE, 30L);
    set(CURLOPT_TCP_KEEPINTVL, 10L);
    set(CURLOPT_USERAGENT, client.userAgent.c_str());
    // Curl keeps only the pointer, so the list stays in headerList_ until the destructor.
    if (headerList_) set(CURLOPT_HTTPHEADER, headerList_);
    switch (options_.method) {
        case HttpMethod::Get: break;
        case HttpMethod::Head: set(CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Delete: set(CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            // The body lives in options_, as long as the easy handle.
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
            set(CURLOPT_POSTFIELDS, options_.body.data());
            // POSTFIELDS makes the request a POST; this changes just the method word and leaves
            // the sending of the body as it is.
            if (options_.method == HttpMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
            break;
    }
    set(CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (rc != CURLE_OK) {
        *error = std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
        // The handle and list stay with the object and are freed by the destructor.
        return false;
    }
    return true;
}

size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    const size_t n = size * count;
    return static_cast<HttpTransfer*>(self)->headerLine(std::string_view(data, n)) ? n : 0;
}

size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    const size_t n = size * count;
    return static_cast<HttpTransfer*>(self)->bodyBytes(data, n) ? n : 0;
}

bool HttpTransfer::headerLine(std::string_view raw) {
    const std::string_view line = trimmed(raw);
    if (startsWithNoCase(line, "HTTP/")) {
        // A new response begins (after a redirect or an interim 1xx).
        const auto space = line.find(' ');
        // In "HTTP/1.1 200 OK" the three characters after the first space give 200; a line without
        // a readable number gives 0.
        blockStatus_ = space == std::string_view::npos
                           ? 0
                           : number<int>(line.substr(space + 1, 3)).value_or(0);
        // Otherwise a redirect's length would pass for that of the response after it.
        blockLength_.reset();
        blockHasLocation_ = false;
        return true;
    }
    if (startsWithNoCase(line, "content-length:")) {
        // 15 is the length of "content-length:". An unreadable value leaves the length unknown, as
        // if none had been announced.
        blockLength_ = number<std::uint64_t>(trimmed(line.substr(15)));
        return true;
    }
    if (startsWithNoCase(line, "location:")) {
        blockHasLocation_ = true;
        return true;
    }
    if (!line.empty()) return true;

    // The blank line ends a response's headers. Interim answers and redirects that curl is
    // about to follow are not the response the caller asked about.
    const bool interim = blockStatus_ >= 100 && blockStatus_ < 200;
    const bool followed = options_.followRedirects && blockHasLocation_ && blockStatus_ >= 300 &&
                          blockStatus_ < 400;
    // A followed 301 is passed over and the 200 after it is kept; with followRedirects off the 301
    // itself is final. headersDone_ keeps later header blocks, such as trailers, from replacing
    // the result.
    if (interim || followed || headersDone_) return true;
    headersDone_ = true;
    status_ = blockStatus_;
    length_ = blockLength_;
    // An answer to HEAD may announce a length but brings no body, so the limit does not apply.
    if (options_.method == HttpMethod::Head) return true;
    if (length_ && *length_ > options_.maxBytes) {
        tooLarge_ = true;  // refuse before a single byte of body arrives
        return false;
    }
    // Comes after the limit check, so an announced length can't reserve more than maxBytes.
    if (length_) body_.reserve(static_cast<std::size_t>(*length_));
    return true;
}

bool HttpTransfer::bodyBytes(const char* data, size_t n) {
    // Checked before appending, so the body never exceeds the limit: with maxBytes 100 and 90
    // held, a chunk of 10 fits and one of 11 is refused. This also covers responses that announced
    // no length.
    if (body_.size() + n > options_.maxBytes) {
        tooLarge_ = true;
        return false;
    }
    body_.insert(body_.end(), reinterpret_cast<const std::uint8_t*>(data),
                 reinterpret_cast<const std::uint8_t*>(data) + n);
    return true;
}

}  // namespace qv::net
