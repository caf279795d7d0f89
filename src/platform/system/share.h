// Sharing a text and a link with the system, and the recording share for tests and the
// headless mode. On a desktop the line "text link" goes to the clipboard, and success
// lets the game say "copied".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::system {

class Share {
public:
    virtual ~Share() = default;
    // True when the system took it (the game then tells the player it was copied).
    virtual bool share(std::string_view text, std::string_view link) = 0;
};

// "text link": one space between, and no stray space when either is empty.
std::string shareLine(std::string_view text, std::string_view link);

class ClipboardShare final : public Share {
public:
    bool share(std::string_view text, std::string_view link) override;  // needs SDL video
};

class RecordingShare final : public Share {
public:
    struct Shared {
        std::string text, link;
    };
    bool share(std::string_view text, std::string_view link) override {
        shared.push_back({std::string(text), std::string(link)});
        return succeeds;
    }
    std::vector<Shared> shared;
    bool succeeds = true;
};

}  // namespace qv::system
