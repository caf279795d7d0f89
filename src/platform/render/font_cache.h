// Open TTF_Font objects, one per face, pixel size and style, kept for reuse; the least
// recently used are closed beyond a small number.
#pragma once

#include <list>
#include <string>

#include "platform/render/font_finder.h"

typedef struct _TTF_Font TTF_Font;

namespace qv::render {

class FontCache {
public:
    explicit FontCache(std::size_t maxOpen = 32) : maxOpen_(maxOpen) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face at `pixelSize`, bold synthesised when asked for and the face is not bold
    // itself; nullptr when the file cannot be opened.
    TTF_Font* font(const FontFace& face, int pixelSize, bool bold);
    std::size_t openCount() const { return open_.size(); }
    void closeAll();

private:
    struct Open {
        std::string file;
        int index;
        int size;
        bool synthBold;
        TTF_Font* font;
    };
    std::size_t maxOpen_;
    std::list<Open> open_;  // most recently used first
};

}  // namespace qv::render
