// Frame ticks scheduled as one-shot timers at exact multiples of the frame period.
#include "platform/time/frame_ticker.h"

namespace qv::time {

void FrameTicker::setFrameRate(int fps) {
    if (fps < 0) fps = 0;
    if (fps == fps_) return;
    stop();
    fps_ = fps;
    if (fps_ == 0) return;
    origin_ = scheduler_.now();
    count_ = 0;
    armNext();
}

void FrameTicker::stop() {
    if (timer_ != 0) scheduler_.cancel(timer_);
    timer_ = 0;
}

void FrameTicker::armNext() {
    ++count_;
    const Millis due = origin_ + count_ * 1000 / fps_;
    timer_ = scheduler_.callAt(due, [this] {
        timer_ = 0;
        armNext();  // armed first: a tick that changes the rate cancels the right timer
        tick_();
    });
}

}  // namespace qv::time
