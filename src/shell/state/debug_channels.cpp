// The on-screen debug text.
#include "shell/state/debug_channels.h"

#include <algorithm>

namespace qv::shell {

void DebugChannels::notifyurl(std::string_view text) {
    text_.append(text);
    text_ += '\n';
    // Count line breaks, not calls: one text may hold several lines.
    std::size_t lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
    if (lines > kMaxLines) {
        std::size_t cut = 0;
        for (std::size_t drop = lines - kMaxLines; drop > 0; --drop)
            cut = text_.find('\n', cut) + 1;
        text_.erase(0, cut);
    }
    changed();
}

void DebugChannels::fff() {
    text_.clear();
    changed();
}

void DebugChannels::changed() {
    if (hook_) hook_(text_);
}

}  // namespace qv::shell
