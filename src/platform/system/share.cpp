// The share line and the clipboard share.
#include "platform/system/share.h"

#include <SDL.h>

namespace qv::system {

// Joins text and link into one line, which the share then puts on the SDL clipboard.
std::string shareLine(std::string_view text, std::string_view link) {
    if (text.empty()) return std::string(link);
    if (link.empty()) return std::string(text);
    std::string line(text);
    line += ' ';
    line += link;
    return line;
}

bool ClipboardShare::share(std::string_view text, std::string_view link) {
    const std::string line = shareLine(text, link);
    // SDL reports success as 0, so the comparison turns it into true.
    return SDL_SetClipboardText(line.c_str()) == 0;
}

}  // namespace qv::system
