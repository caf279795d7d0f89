// The shell's debug channels. Most are hooks that do nothing, kept so that every part of the
// game can report at its debug points; notifyurl writes lines to the on-screen debug text
// (the shell's field inftxt), and fff empties it (the debug button btn).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qv::shell {

class DebugChannels {
public:
    // Called with the whole text after every change; the shell sets inftxt's text from it.
    using TextHook = std::function<void(const std::string& text)>;

    void setTextHook(TextHook hook) { hook_ = std::move(hook); }

    void notify(std::string_view) {}
    void notify2(std::string_view) {}
    void notify9(std::string_view) {}
    void notifyAD(std::string_view) {}
    void notifyGS(std::string_view) {}
    void notifycloud(std::string_view) {}
    void notifyFCM1(std::string_view) {}
    void notifyPIXEL(std::string_view) {}

    // Appends the text and a line break. Only the latest kMaxLines lines are kept: the
    // downloads write here all session long and the field must not grow without bound.
    void notifyurl(std::string_view text);
    void fff();  // empties the text

    const std::string& text() const { return text_; }

    static constexpr std::size_t kMaxLines = 200;

private:
    void changed();
    std::string text_;
    TextHook hook_;
};

}  // namespace qv::shell
