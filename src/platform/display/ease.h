// The easing curves shared by timeline keyframes and property tweens: progress t in [0, 1]
// in, eased progress out, exactly 0 at t = 0 and exactly 1 at t = 1.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/symbol.h"

namespace qv::display {

inline double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::ExpoOut: return t >= 1 ? 1.0 : 1 - std::pow(2.0, -10 * t);
    }
    return t;
}

inline double lerp(double from, double to, double e) { return e >= 1 ? to : from + (to - from) * e; }

}  // namespace qv::display
