// Building mailto: links as RFC 6068 wants them: UTF-8 percent-encoded, line breaks of
// the body as %0D%0A, spaces as %20, and '&', '?', '%', '#', '=' and '+' always encoded.
// The fields follow the address in the order cc, subject, body; empty ones are left out.
#pragma once

#include <string>

namespace qv::system {

struct MailDraft {
    std::string to{};       // one address, or several separated by ','
    std::string subject{};  // a line break here becomes a space: a subject is one line
    std::string body{};
    std::string cc{};  // copies: one address, or several separated by ','
};

std::string buildMailto(const MailDraft& draft);

}  // namespace qv::system
