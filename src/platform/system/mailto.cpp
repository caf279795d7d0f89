// Percent-encoding of the parts of a mailto: link.
#include "platform/system/mailto.h"

#include <string_view>

namespace qv::system {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// Every line break (CR LF, lone LF, lone CR) becomes `lineBreak`; everything but the
// unreserved characters and `keep` is percent-encoded byte by byte.
std::string encode(std::string_view text, std::string_view lineBreak, std::string_view keep = {}) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += lineBreak;
        } else if (unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            appendEncoded(out, c);
        }
    }
    return out;
}

}  // namespace

std::string buildMailto(const MailDraft& draft) {
    // '@' and the ',' between addresses keep their meaning in the address part.
    std::string link = "mailto:" + encode(draft.to, "", "@,");
    char separator = '?';
    if (!draft.cc.empty()) {
        link += separator + std::string("cc=") + encode(draft.cc, "", "@,");
        separator = '&';
    }
    if (!draft.subject.empty()) {
        link += separator + std::string("subject=") + encode(draft.subject, "%20");
        separator = '&';
    }
    if (!draft.body.empty()) link += separator + std::string("body=") + encode(draft.body, "%0D%0A");
    return link;
}

}  // namespace qv::system
