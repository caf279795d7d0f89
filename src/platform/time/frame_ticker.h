// Frame ticks at a settable frame rate on the scheduler. Tick n after a (re)start is due at
// origin + n * 1000 / fps ms (integer), so 24 fps ticks land at 41, 83, 125, ... exactly and
// reproducibly. A rate of 0 stops ticking; setting a rate again restarts from the present.
#pragma once

#include "platform/time/scheduler.h"

namespace qv::time {

class FrameTicker {
public:
    using Tick = std::function<void()>;

    FrameTicker(Scheduler& scheduler, Tick tick) : scheduler_(scheduler), tick_(std::move(tick)) {}
    ~FrameTicker() { stop(); }
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    void setFrameRate(int fps);
    int frameRate() const { return fps_; }

private:
    void stop();
    void armNext();

    Scheduler& scheduler_;
    Tick tick_;
    int fps_ = 0;
    Millis origin_ = 0;
    std::int64_t count_ = 0;
    TimerId timer_ = 0;
};

}  // namespace qv::time
