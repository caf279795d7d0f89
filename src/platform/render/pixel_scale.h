// How many target pixels one logical unit covers under a transform, and the quantising of
// that scale so that art and text are rasterised again only when their shown size changes
// noticeably (a pulsing button must not re-rasterise on every frame).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/geometry.h"

namespace qv::render {

struct PixelScale {
    double x = 1;
    double y = 1;
};

// Lengths of the transformed unit vectors: the scale along the object's own axes.
inline PixelScale axisScale(const display::Affine& m) {
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

// Rounds a scale up to the next of eight steps per octave (about 9 % apart); exact powers of
// two, among them 1, are kept as they are. Drawing scales down by at most one step.
inline double quantiseScale(double s) {
    if (!(s > 0) || !std::isfinite(s)) return 0;
    constexpr double kStepsPerOctave = 8;
    const double steps = std::ceil(std::log2(s) * kStepsPerOctave - 1e-9);
    return std::exp2(steps / kStepsPerOctave);
}

inline PixelScale quantise(PixelScale s) { return {quantiseScale(s.x), quantiseScale(s.y)}; }

// Pixel extent of a length at a scale, at least one pixel for anything visible.
inline int pixelLength(double length, double scale) {
    // Far beyond any texture yet an int: nested scales of content can multiply past int's range.
    constexpr double kMaxLength = 1 << 30;
    const double px = std::ceil(length * scale - 1e-6);
    if (!(px > 1)) return 1;
    return px < kMaxLength ? static_cast<int>(px) : static_cast<int>(kMaxLength);
}

}  // namespace qv::render
