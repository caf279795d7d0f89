// Text layout and drawing with SDL_ttf.
#include "platform/render/text_renderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/language_fonts.h"
#include "platform/render/line_breaker.h"
#include "platform/render/line_shaper.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/utf8.h"

namespace qv::render {

namespace {

// A transparent surface in the text colour, so that blending glyphs onto it keeps their
// colour at the soft edges instead of darkening them towards black.
SurfacePtr clearSurface(int w, int h, std::uint32_t rgb) {
    SurfacePtr s = makeRgbaSurface(w, h);
    if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0));
    return s;
}

bool invisibleFormat(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

TextRenderer::TextRenderer() { ready_ = TTF_Init() == 0; }

TextRenderer::~TextRenderer() {
    open_.closeAll();
    if (ready_) TTF_Quit();
}

TextImage TextRenderer::render(std::string_view text, std::string_view lang, const display::TextStyle& style,
                               double pixelScale) {
    TextImage image;
    if (!ready_ || !(pixelScale > 0) || text.empty()) return image;
    // Glyphs of tens of thousands of pixels take gigabytes and seconds: draw coarser instead.
    pixelScale = std::min(pixelScale, kMaxPixelSize / std::max(1.0, style.size));
    const FontFace* f = fonts_.face(lang, style.bold);
    if (!f) return image;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelScale)));
    TTF_Font* font = open_.font(*f, pixelSize, style.bold);
    if (!font) return image;
    const FontFace* fb = fonts_.fallback(lang, style.bold);
    TTF_Font* fallback = fb ? open_.font(*fb, pixelSize, style.bold) : nullptr;
    ++renders_;

    const LanguageFonts lf = languageFonts(lang);
    LineShaper shaper(font, fallback, lf.script, lf.rightToLeft);
    const int gutter = static_cast<int>(std::lround(kGutter * pixelScale));
    const int boxW = pixelLength(style.width, pixelScale);
    const int boxH = pixelLength(style.height, pixelScale);

    const MeasureText measure = [&](std::string_view s) { return shaper.width(s); };
    LineBreakOptions breaking;
    breaking.maxWidth = style.wrap ? std::max(1, boxW - 2 * gutter) : 0;
    breaking.breaksAnywhere = lf.breaksAnywhere;
    const std::vector<std::string> lines = breakLines(text, breaking, measure);

    std::vector<SurfacePtr> rendered;
    int contentW = 0;
    for (const std::string& line : lines) {
        SurfacePtr s = shaper.render(line, style.color);
        if (s) contentW = std::max(contentW, s->w);
        rendered.push_back(std::move(s));
    }
    // Faces with room for stacked marks (Arabic: 1.5 em) would space UI text far apart.
    const int lineSkip = std::min(TTF_FontLineSkip(font), static_cast<int>(std::lround(kMaxLineEm * pixelSize)));
    const int lastHeight = rendered.empty() || !rendered.back() ? TTF_FontHeight(font) : rendered.back()->h;
    const int contentH = static_cast<int>(rendered.size() - 1) * lineSkip + lastHeight;
    // The first baseline sits where the Latin face puts it in every language: faces made tall
    // for stacked marks (Arabic) would otherwise sit visibly lower in the same box. Glyphs
    // that rise above it grow the image upwards.
    const int designAscent = static_cast<int>(std::lround(kBaselineEm * pixelSize));
    const int firstTop = gutter - std::max(0, TTF_FontAscent(font) - designAscent);  // in box pixels
    const int top = std::min(0, firstTop);
    const int surfW = std::max(boxW, contentW + 2 * gutter);
    const int surfH = std::max(boxH - top, firstTop - top + contentH + gutter);

    display::TextAlign align = style.align;
    if (lf.rightToLeft && align == display::TextAlign::Left) align = display::TextAlign::Right;
    // Where the box starts inside the image: overflow grows away from the aligned edge.
    const int extra = surfW - boxW;
    const int boxX = align == display::TextAlign::Left ? 0 : align == display::TextAlign::Right ? extra : extra / 2;

    image.surface = clearSurface(surfW, surfH, style.color);
    if (!image.surface) return image;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i].get();
        if (!s) continue;
        int x = boxX + gutter;
        if (align == display::TextAlign::Right) x = std::max(0, boxX + boxW - gutter - s->w);
        if (align == display::TextAlign::Center) x = std::max(0, boxX + (boxW - s->w) / 2);
        SDL_Rect dst{x, firstTop - top + static_cast<int>(i) * lineSkip, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, image.surface.get(), &dst);
    }
    image.local = {-boxX / pixelScale, top / pixelScale, surfW / pixelScale, surfH / pixelScale};
    return image;
}

std::vector<char32_t> TextRenderer::missingGlyphs(std::string_view text, std::string_view lang, bool bold) {
    std::vector<char32_t> missing;
    const FontFace* f = ready_ ? fonts_.face(lang, bold) : nullptr;
    TTF_Font* font = f ? open_.font(*f, 16, bold) : nullptr;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeUtf8(text, pos);
        if (invisibleFormat(c)) continue;
        if (font && TTF_GlyphIsProvided32(font, c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

}  // namespace qv::render
