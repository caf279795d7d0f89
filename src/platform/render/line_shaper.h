// Measures and draws one line of text: splits it into runs of one direction (numbers and
// Latin words inside Arabic run left to right) and of one font (characters the language's
// face lacks come from the fallback face), shapes each run with HarfBuzz and lays the runs
// out in visual order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sdl_handles.h"

typedef struct _TTF_Font TTF_Font;

namespace qv::render {

class LineShaper {
public:
    // `fallback` may be null. `script` is the language's ISO 15924 script.
    LineShaper(TTF_Font* primary, TTF_Font* fallback, std::string script, bool rightToLeft);

    int width(std::string_view line);
    // Straight alpha, in `rgb`; null for an empty line.
    SurfacePtr render(std::string_view line, std::uint32_t rgb);

private:
    struct Segment {
        std::string text;
        TTF_Font* font;
        bool rightToLeft;
    };
    // The line's segments in visual order, left to right.
    const std::vector<Segment>& segments(std::string_view line);
    void shape(const Segment& s);

    TTF_Font* primary_;
    TTF_Font* fallback_;
    std::string script_;
    bool rightToLeft_;
    std::vector<Segment> segments_;
};

}  // namespace qv::render
