// Mapping of curl's result codes, the OS error and the transfer's own state to error kinds.
#include "platform/net/http_failure.h"

#include <cerrno>

namespace qv::net {

// Turns a failed curl transfer into the HttpError its caller receives. classifyFailure gets the
// kind from kindOf, which weighs the result code together with the transfer's own size flag, the
// OS error and the connect time, and then joins the kind's name with the most specific detail at
// hand. Both query the transfer's easy handle, so classification has to happen while that handle
// still exists.
std::string_view errorKindName(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::NoConnection: return "no connection";
        case HttpErrorKind::Refused: return "refused";
        case HttpErrorKind::ConnectTimeout: return "timed out connecting";
        case HttpErrorKind::TimedOut: return "timed out";
        case HttpErrorKind::ConnectionLost: return "connection lost";
        case HttpErrorKind::CutShort: return "cut short";
        case HttpErrorKind::TooLarge: return "too large";
        case HttpErrorKind::Tls: return "secure connection failed";
        case HttpErrorKind::BadAddress: return "bad address";
        case HttpErrorKind::Other: return "failed";
    }
    // Reached only by a value outside the enumerators; leaving default out of the switch lets
    // compilers warn when a new kind has no name.
    return "failed";
}

namespace {

// The size flag is tested before the code because a bare write error would otherwise end up as
// Other.
HttpErrorKind kindOf(const HttpTransfer& transfer, CURLcode code) {
    // Our own limit aborts the transfer from a callback, which curl reports as a write error.
    if (transfer.tooLarge() || code == CURLE_FILESIZE_EXCEEDED) return HttpErrorKind::TooLarge;
    // Stays 0 when curl has no OS error to give, and a failed connect then counts as NoConnection.
    long osErrno = 0;
    curl_easy_getinfo(transfer.easy(), CURLINFO_OS_ERRNO, &osErrno);
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpErrorKind::NoConnection;
        case CURLE_COULDNT_CONNECT:
            if (osErrno == ECONNREFUSED) return HttpErrorKind::Refused;
            if (osErrno == ETIMEDOUT) return HttpErrorKind::ConnectTimeout;
            return HttpErrorKind::NoConnection;
        case CURLE_OPERATION_TIMEDOUT: {
            // Without a whole-transfer limit only the connect timeout can strike.
            curl_off_t connectedAfter = 0;
            // With a limit set, the connect time decides: 0 means no connection was made, so
            // ConnectTimeout, while 300000 microseconds means the transfer itself ran too long, so
            // TimedOut.
            curl_easy_getinfo(transfer.easy(), CURLINFO_CONNECT_TIME_T, &connectedAfter);
            return transfer.options().timeoutMs == 0 || connectedAfter == 0
                       ? HttpErrorKind::ConnectTimeout
                       : HttpErrorKind::TimedOut;
        }
        case CURLE_PARTIAL_FILE:
            return HttpErrorKind::CutShort;
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpErrorKind::ConnectionLost;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
            return HttpErrorKind::Tls;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpErrorKind::BadAddress;
        default:
            return HttpErrorKind::Other;
    }
}

}  // namespace

HttpError classifyFailure(const HttpTransfer& transfer, CURLcode code) {
    const HttpErrorKind kind = kindOf(transfer, code);
    std::string message(errorKindName(kind));
    // For the size limit curl's own text would speak of a failed write, so the limit is named
    // instead. Otherwise the error buffer is preferred, and the code's general description serves
    // when that buffer is empty.
    if (kind == HttpErrorKind::TooLarge)
        message += ": more than " + std::to_string(transfer.options().maxBytes) + " bytes";
    else if (transfer.curlMessage()[0] != '\0')
        message += std::string(": ") + transfer.curlMessage();
    else
        message += std::string(": ") + curl_easy_strerror(code);
    return HttpError{kind, std::move(message)};
}

}  // namespace qv::net
