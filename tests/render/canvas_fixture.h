// A stage drawn on the software canvas, and small makers of the objects the tests place.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/software_canvas.h"
#include "platform/time/scheduler.h"

namespace qv::render::test {

// Gives rendering tests a stage and a software canvas, and lets them read the result back pixel by
// pixel. A test adds objects under root(), calls draw(), then checks colours with at(); changes
// made after a draw show only once draw() is called again. The asset makers encode their images in
// memory, so no test needs an image file.
struct Rgba {
    int r, g, b, a;
};

// Alpha sits in the top byte but comes last in the result: 0x80FF0010 becomes {255, 0, 16, 128}.
inline Rgba rgba(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF), static_cast<int>(argb >> 24)};
}

inline std::shared_ptr<display::ImageAsset> svgAsset(const std::string& svg, int width, int height) {
    auto a = std::make_shared<display::ImageAsset>();
    a->name = "test.svg";
    a->format = display::ImageAsset::Format::Svg;
    a->bytes.assign(svg.begin(), svg.end());
    a->width = width;
    a->height = height;
    return a;
}

// An SVG of `w` × `h` units: left half red, right half blue.
inline std::shared_ptr<display::ImageAsset> halvesSvg(int w, int h) {
    // Dividing by 2.0 keeps the half of an odd width: 5 gives "2.500000".
    const std::string ws = std::to_string(w), hs = std::to_string(h), half = std::to_string(w / 2.0);
    return svgAsset("<svg xmlns='http://www.w3.org/2000/svg' width='" + ws + "' height='" + hs + "'>"
                    "<rect x='0' y='0' width='" + half + "' height='" + hs + "' fill='#ff0000'/>"
                    "<rect x='" + half + "' y='0' width='" + half + "' height='" + hs + "' fill='#0000ff'/></svg>",
                    w, h);
}

// A PNG of one opaque colour.
inline std::shared_ptr<display::ImageAsset> pngAsset(int w, int h, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    // The memory stream can't grow, so the buffer takes the raw pixels plus 4096 bytes for what
    // PNG adds; 8 × 8 gets 4352.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(w) * h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, because its position afterwards is the encoded length to which
    // the buffer is cut.
    IMG_SavePNG_RW(s, rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    auto a = std::make_shared<display::ImageAsset>();
    a->name = "test.png";
    a->bytes = std::move(buffer);
    a->width = w;
    a->height = h;
    return a;
}

inline std::shared_ptr<display::Shape> rectShape(double x, double y, double w, double h, std::uint32_t argb) {
    auto s = std::make_shared<display::Shape>();
    s->setRect(x, y, w, h, argb);
    return s;
}

class CanvasTest : public ::testing::Test {
protected:
    // Fonts are looked up once for all tests of a program.
    static void SetUpTestSuite() {
        // Suites derived from this fixture run this again; the check keeps the first renderer.
        if (!sharedText_) sharedText_ = std::make_shared<TextRenderer>();
    }

    Rgba at(int x, int y) const { return rgba(canvas.pixel(x, y)); }
    void draw() { canvas.draw(stage); }
    display::Clip& root() { return stage.root(); }

    // The stage is built from the scheduler, so the scheduler must be declared first.
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    inline static std::shared_ptr<TextRenderer> sharedText_;
    SoftwareCanvas canvas{sharedText_};
};

}  // namespace qv::render::test
