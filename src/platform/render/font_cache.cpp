// Opening and keeping fonts.
#include "platform/render/font_cache.h"

#include <SDL2/SDL_ttf.h>

namespace qv::render {

// Closes the fonts through SDL_ttf, so the cache must be destroyed before TTF_Quit.
FontCache::~FontCache() { closeAll(); }

void FontCache::closeAll() {
    for (Open& o : open_) TTF_CloseFont(o.font);
    open_.clear();
}

TTF_Font* FontCache::font(const FontFace& face, int pixelSize, bool bold) {
    // A face that is already bold is never emboldened again, so bold and regular requests for it
    // share one entry.
    const bool synthBold = bold && !face.boldFace;
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->size == pixelSize && it->synthBold == synthBold && it->index == face.index && it->file == face.file) {
            // Relinks the node to the front without reopening the font.
            open_.splice(open_.begin(), open_, it);
            return open_.front().font;
        }
    }
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    // Failures are not stored; the next request tries the file again.
    if (!f) return nullptr;
    TTF_SetFontStyle(f, synthBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    // Light hinting keeps shapes true at small sizes without the blur of none.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_.push_front(Open{face.file, face.index, pixelSize, synthBold, f});
    // Closing the last entry invalidates pointers handed out for it earlier, so callers should ask
    // again rather than keep them.
    while (open_.size() > maxOpen_) {
        TTF_CloseFont(open_.back().font);
        open_.pop_back();
    }
    return f;
}

}  // namespace qv::render
