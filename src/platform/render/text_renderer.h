// Draws the text of a text field into an image at the pixel size it is shown: the
// language's font (fontconfig), shaping with HarfBuzz in the language's script and
// direction, wrapping at the box width, alignment in the box, top aligned. Also reports
// which characters of a text the language's font cannot show.
//
// Layout: a gutter of 2 units on every side of the box, as the game's text boxes were laid
// out with; the first baseline at the same height in every language, then lines at the
// face's line spacing, at most 1.45 em. In right-to-left languages Left means the
// start of the line, so such text aligns right; Center and Right stay as they are. Text
// longer than the box is not cut off: the image grows below (and sideways for unwrapped
// lines, away from the aligned edge).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/symbol.h"
#include "platform/render/font_cache.h"
#include "platform/render/font_finder.h"
#include "platform/render/sdl_handles.h"

namespace qv::render {

struct TextImage {
    SurfacePtr surface;   // straight alpha; null when there is nothing to draw
    display::Rect local;  // where the image lies in the field's own coordinates
};

class TextRenderer {
public:
    static constexpr double kGutter = 2;
    // Height of the first baseline below the gutter, in ems (that of Noto Sans).
    static constexpr double kBaselineEm = 1.07;
    // Line spacing at most, in ems (Noto Sans CJK's own).
    static constexpr double kMaxLineEm = 1.45;
    // Font size in pixels at most: larger text (huge type zoomed far) is rasterised coarser.
    static constexpr int kMaxPixelSize = 2048;

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when SDL_ttf could not start; then nothing is drawn.
    bool ready() const { return ready_; }

    // The face used for a language, or nullptr when there is none.
    const FontFace* face(std::string_view lang, bool bold = false) { return fonts_.face(lang, bold); }

    // `pixelScale` pixels per logical unit.
    TextImage render(std::string_view text, std::string_view lang, const display::TextStyle& style,
                     double pixelScale);

    // Code points of `text` that the language's font has no glyph for, in order of first
    // appearance, each once. Line feeds and invisible format characters are not counted.
    std::vector<char32_t> missingGlyphs(std::string_view text, std::string_view lang, bool bold = false);

    std::size_t renderCount() const { return renders_; }

private:
    bool ready_ = false;
    FontFinder fonts_;
    FontCache open_;
    std::size_t renders_ = 0;
};

}  // namespace qv::render
