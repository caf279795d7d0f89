// The stage: 1024 × 600 logical units with the root clip, the frame clock (24 fps, 0 in the
// background), hit testing and change tracking for drawing only when something changed.
//
// Hit testing: the topmost visible object whose content bounds contain the point. A clip
// with mouseChildren false is hit as a whole (its children's bounds count as its own); a
// clip with mouseEnabled false is never the target itself, but its children still can be;
// text fields, bitmaps and shapes are hit when their parent lets children be hit. An object
// that does not take the touch lets it through to what lies below. Invisible objects and
// their subtrees are never hit; alpha does not matter (alpha 0 is still hit). Points are
// tested in each object's own coordinates, so rotated objects are hit by their shape.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/frame_ticker.h"
#include "platform/time/scheduler.h"

namespace qv::display {

class Stage {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 600;
    static constexpr int kDefaultFrameRate = 24;

    explicit Stage(time::Scheduler& scheduler);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *root_; }
    const std::shared_ptr<Clip>& rootPtr() const { return root_; }
    time::Scheduler& scheduler() { return scheduler_; }

    // Frames per second of the frame clock; 0 stops it.
    void setFrameRate(int fps) { ticker_.setFrameRate(fps); }
    int frameRate() const { return ticker_.frameRate(); }

    // One frame: every playing clip on the stage advances one frame (parents before their
    // children, back to front), then the frame listeners run (tweens, scrollers).
    void tick();
    std::uint64_t tickCount() const { return ticks_; }
    // Runs on every tick after the clips advanced; adding under the same key replaces.
    void addFrameListener(const std::string& key, std::function<void()> fn);
    void removeFrameListener(const std::string& key);

    DisplayObject* hitTest(Point stagePoint) { return root_->hitTest(stagePoint); }

    // Change tracking: anything that alters what is drawn marks the stage; a renderer draws
    // only a marked stage and then clears the mark.
    void markChanged() { changed_ = true; }
    bool needsRedraw() const { return changed_; }
    void markDrawn() { changed_ = false; }

    void setDebugSink(DebugSink* sink);
    DebugSink* debugSink() const { return debugSink_; }

private:
    friend class DisplayObject;
    time::Scheduler& scheduler_;
    std::shared_ptr<Clip> root_;
    time::FrameTicker ticker_;
    std::uint64_t ticks_ = 0;
    bool changed_ = true;
    DebugSink* debugSink_ = nullptr;
    struct FrameListener {
        std::string key;
        std::function<void()> fn;
        std::uint64_t id;  // stays with the key when its function is replaced
    };
    std::vector<FrameListener> frameListeners_;
    std::uint64_t nextListenerId_ = 1;
    std::vector<std::uint64_t> dueListeners_;      // reused by tick() to spare allocations
    std::vector<std::shared_ptr<Clip>> dueClips_;  // likewise
};

}  // namespace qv::display
