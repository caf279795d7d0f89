// Direction and font runs of a line, shaped and placed.
#include "platform/render/line_shaper.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/render/direction_runs.h"
#include "platform/render/utf8.h"

namespace qv::render {

namespace {

// Cuts a line into segments of one direction and one font, ordered from left to right, then
// measures or draws them one after another. Both width and render start with segments, which
// refills the shared segments_ member, so the reference it returns holds only until the next call.
// Before each segment is measured or drawn, shape puts script and direction on its font. With
// several segments, render joins the pieces on one surface along a common baseline.
SDL_Color colorOf(std::uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

bool isMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

LineShaper::LineShaper(TTF_Font* primary, TTF_Font* fallback, std::string script, bool rightToLeft)
    : primary_(primary), fallback_(fallback), script_(std::move(script)), rightToLeft_(rightToLeft) {}

const std::vector<LineShaper::Segment>& LineShaper::segments(std::string_view line) {
    segments_.clear();
    std::vector<DirectionRun> runs = directionRuns(line, rightToLeft_);
    // Right-to-left text shows its runs from the right: reverse them into visual order.
    if (rightToLeft_) std::reverse(runs.begin(), runs.end());
    for (const DirectionRun& run : runs) {
        const std::size_t first = segments_.size();
        // Starting from null in each run makes its first character open a new segment, so no
        // segment spans two directions. This needs a non-null primary_.
        TTF_Font* current = nullptr;
        for (std::size_t pos = 0; pos < run.text.size();) {
            const std::size_t at = pos;
            const char32_t c = decodeUtf8(run.text, pos);
            TTF_Font* font = primary_;
            if (current && (isMark(c) || c == ' ')) {
                // Splitting a mark from its base letter would keep the two from being shaped
                // together.
                font = current;  // marks and spaces stay with what they follow
            } else if (fallback_ && !TTF_GlyphIsProvided32(primary_, c) && TTF_GlyphIsProvided32(fallback_, c)) {
                // A character that neither face has stays with the primary font.
                font = fallback_;
            }
            if (font != current) {
                segments_.push_back({std::string(), font, run.rightToLeft});
                current = font;
            }
            segments_.back().text.append(run.text.substr(at, pos - at));
        }
        // Segments were added in reading order, so those of a right-to-left run are turned round:
        // A, B, C become C, B, A. The text inside each keeps its reading order, since shaping lays
        // it out. Starting at first leaves earlier runs alone.
        if (run.rightToLeft) std::reverse(segments_.begin() + static_cast<std::ptrdiff_t>(first), segments_.end());
    }
    return segments_;
}

// The settings stay on the font, and segments of both directions can share one, so this must run
// before every measuring or drawing call.
void LineShaper::shape(const Segment& s) {
    TTF_SetFontScriptName(s.font, s.rightToLeft ? script_.c_str() : "Latn");
    TTF_SetFontDirection(s.font, s.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int LineShaper::width(std::string_view line) {
    int total = 0;
    for (const Segment& s : segments(line)) {
        int w = 0, h = 0;
        shape(s);
        if (TTF_SizeUTF8(s.font, s.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

SurfacePtr LineShaper::render(std::string_view line, std::uint32_t rgb) {
    const std::vector<Segment>& segs = segments(line);
    std::vector<SurfacePtr> parts;
    int width = 0, height = 0, ascent = 0;
    for (const Segment& s : segs) ascent = std::max(ascent, TTF_FontAscent(s.font));
    for (const Segment& s : segs) {
        shape(s);
        SurfacePtr part(TTF_RenderUTF8_Blended(s.font, s.text.c_str(), colorOf(rgb)));
        if (part) {
            width += part->w;
            // A face with a smaller ascent is moved down to the baseline: with a common ascent of
            // 20, a part with ascent 16 and height 22 starts at 4 and needs 26.
            height = std::max(height, ascent - TTF_FontAscent(s.font) + part->h);
        }
        // Failed parts are stored as null too, so that parts[i] still belongs to segs[i] when the
        // baseline is worked out below.
        parts.push_back(std::move(part));
    }
    if (parts.size() == 1) return std::move(parts.front());
    if (width == 0) return nullptr;
    SurfacePtr out = makeRgbaSurface(width, height);
    if (!out) return nullptr;
    // Transparent in the text colour, so blending keeps soft edges in colour.
    const SDL_Color c = colorOf(rgb);
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, c.r, c.g, c.b, 0));
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* p = parts[i].get();
        if (!p) continue;
        // Faces differ in ascent: the runs share one baseline.
        SDL_Rect dst{x, ascent - TTF_FontAscent(segs[i].font), p->w, p->h};
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(p, nullptr, out.get(), &dst);
        x += p->w;
    }
    return out;
}

}  // namespace qv::render
