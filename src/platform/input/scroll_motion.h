// The motion of a touch scroller as plain numbers: the finger's release velocity, how far a
// fling carries, the eased fling itself, and positions as percentages of the scroll range.
// Positions are the content's x (or y) in its parent; the range runs from minPosition (the
// content scrolled to its end) to maxPosition (its start, usually 0).
#pragma once

#include <deque>

#include "platform/time/scheduler.h"

namespace qv::input {

// The finger's velocity along the scroll axis, from its positions over the last kWindowMs.
class VelocityTracker {
public:
    static constexpr time::Millis kWindowMs = 100;

    void reset(time::Millis t, double position);
    void add(time::Millis t, double position);
    // Units per ms at time `now`; 0 when the finger stood still over the window.
    double velocity(time::Millis now) const;

private:
    struct Sample {
        time::Millis t;
        double position;
    };
    std::deque<Sample> samples_;
};

// How far an exponential ease-out of `durationMs` goes when it starts at `velocity` (units per
// ms): its initial slope matches the finger's, so the content leaves the finger smoothly.
double flingDistance(double velocity, time::Millis durationMs);

double clampPosition(double position, double minPosition, double maxPosition);
// 0 at maxPosition (the start of the content), 100 at minPosition; 0 when nothing scrolls.
double percentOf(double position, double minPosition, double maxPosition);
double positionAtPercent(double percent, double minPosition, double maxPosition);

// A move from `from` to `to` that starts at `start` and eases out exponentially over
// `durationMs`.
struct ScrollAnimation {
    double from = 0;
    double to = 0;
    time::Millis start = 0;
    time::Millis durationMs = 0;

    double positionAt(time::Millis now) const;
    bool finishedAt(time::Millis now) const { return now - start >= durationMs; }
};

}  // namespace qv::input
