// Fuzz target for the offers feed and version numbers: any bytes either read as a feed or are
// refused; a version read from a feed compares without fault, and a version equal to itself
// is never newer than itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/offers/offers_feed.h"
#include "services/offers/version_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const qv::Result<std::string> version = qv::offers::readOfferVersion(text, "quorvanev8");
    if (version) {
        if (version->size() > qv::offers::kMaxVersionChars) std::abort();
        if (qv::offers::isNewerVersion(*version, *version)) std::abort();
        (void)qv::offers::isNewerVersion(*version, "0.1.0");
    }
    // The raw bytes as a version too.
    const std::string_view head = text.substr(0, 64);
    if (qv::offers::isNewerVersion(head, head)) std::abort();
    if (qv::offers::VersionNumber::parse(head) && !qv::offers::isSameVersion(head, head)) std::abort();
    return 0;
}
