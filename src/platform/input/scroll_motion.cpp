// Velocity, fling distance, percentages and the eased fling of a touch scroller.
#include "platform/input/scroll_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/display/ease.h"

namespace qv::input {

// Tracks recent finger positions to get a release velocity, turns that into a fling distance, and
// evaluates the eased move over time. The remaining functions convert between positions and
// percentages, which run in opposite directions: a smaller position is a larger percentage.
void VelocityTracker::reset(time::Millis t, double position) {
    samples_.clear();
    samples_.push_back({t, position});
}

// Trimming keeps at least two samples even when they are old, so velocity applies the window again
// for its own time.
void VelocityTracker::add(time::Millis t, double position) {
    samples_.push_back({t, position});
    while (samples_.size() > 2 && samples_.front().t < t - kWindowMs) samples_.pop_front();
}

double VelocityTracker::velocity(time::Millis now) const {
    // Only what the finger did just before it lifted counts: a finger that stopped and
    // then lifted does not fling.
    const Sample* first = nullptr;
    for (const Sample& s : samples_) {
        if (s.t >= now - kWindowMs) {
            first = &s;
            break;
        }
    }
    if (!first) return 0;
    const Sample& last = samples_.back();
    const time::Millis dt = last.t - first->t;
    // Positions 0 at 0 ms and 100 at 50 ms give 2 units per ms. A single sample in the window has
    // dt 0 and gives 0.
    return dt > 0 ? (last.position - first->position) / static_cast<double>(dt) : 0;
}

double flingDistance(double velocity, time::Millis durationMs) {
    // The ease-out 1 - 2^(-10t) starts with slope 10 ln 2.
    static const double kStartSlope = 10 * std::log(2.0);
    return durationMs > 0 ? velocity * static_cast<double>(durationMs) / kStartSlope : 0;
}

double clampPosition(double position, double minPosition, double maxPosition) {
    // The ends are put in order first because std::clamp requires low <= high.
    return std::clamp(position, std::min(minPosition, maxPosition), std::max(minPosition, maxPosition));
}

double percentOf(double position, double minPosition, double maxPosition) {
    const double range = maxPosition - minPosition;
    if (!(range > 0)) return 0;
    // With a range of -300 to 0, position -75 gives 25.
    return std::clamp((maxPosition - position) / range * 100, 0.0, 100.0);
}

double positionAtPercent(double percent, double minPosition, double maxPosition) {
    if (!(maxPosition > minPosition)) return maxPosition;
    // NaN would pass through std::clamp, so it counts as the start.
    const double p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    return maxPosition - (maxPosition - minPosition) * p / 100;
}

double ScrollAnimation::positionAt(time::Millis now) const {
    // Also keeps the division below from dividing by zero.
    if (durationMs <= 0) return to;
    const double t = static_cast<double>(now - start) / static_cast<double>(durationMs);
    return display::lerp(from, to, display::applyEase(display::Ease::ExpoOut, t));
}

}  // namespace qv::input
