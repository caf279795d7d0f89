// The stage: its root clip, the frame clock driving tick(), frame listeners and the change
// mark renderers read.
#include "platform/display/stage.h"

#include <algorithm>

namespace qv::display {

Stage::Stage(time::Scheduler& scheduler)
    : scheduler_(scheduler), root_(std::make_shared<Clip>()), ticker_(scheduler, [this] { tick(); }) {
    root_->ownerStage_ = this;
    root_->construct();
    ticker_.setFrameRate(kDefaultFrameRate);
}

Stage::~Stage() {
    // The tree goes while the stage still stands: an object that lets go of the stage's
    // frame listeners or scheduler as it ends (a scene's tweens) finds them alive.
    root_->removeChildren();
    // Whoever still holds the root must not reach a dead stage through it.
    root_->ownerStage_ = nullptr;
}

void Clip::collectPlaying(std::vector<std::shared_ptr<Clip>>& out) {
    for (const auto& c : children_) {
        if (c->kind() != ObjectKind::Clip) continue;
        auto& clip = static_cast<Clip&>(*c);
        if (clip.playing_) out.push_back(std::static_pointer_cast<Clip>(c));
        clip.collectPlaying(out);
    }
}

void Stage::tick() {
    ++ticks_;
    // Who advances is fixed before anyone does: scripts may add, remove or start clips.
    std::vector<std::shared_ptr<Clip>> playing = std::move(dueClips_);
    playing.clear();
    if (root_->playing_) playing.push_back(root_);
    root_->collectPlaying(playing);
    for (const auto& clip : playing) {
        if (clip->isPlaying() && clip->stage() == this) clip->advance();
    }
    playing.clear();
    dueClips_ = std::move(playing);

    // Listeners added while these run start on the next tick; removed ones stop at once.
    std::vector<std::uint64_t> due = std::move(dueListeners_);
    due.clear();
    for (const FrameListener& l : frameListeners_) due.push_back(l.id);
    for (const std::uint64_t id : due) {
        const auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                                     [&](const FrameListener& l) { return l.id == id; });
        if (it == frameListeners_.end() || !it->fn) continue;
        const std::function<void()> fn = it->fn;  // it may remove or replace itself
        fn();
    }
    due.clear();
    dueListeners_ = std::move(due);
}

void Stage::addFrameListener(const std::string& key, std::function<void()> fn) {
    for (FrameListener& l : frameListeners_) {
        if (l.key == key) {
            l.fn = std::move(fn);
            return;
        }
    }
    frameListeners_.push_back({key, std::move(fn), nextListenerId_++});
}

void Stage::removeFrameListener(const std::string& key) {
    std::erase_if(frameListeners_, [&](const FrameListener& l) { return l.key == key; });
}

void Stage::setDebugSink(DebugSink* sink) { debugSink_ = sink; }

}  // namespace qv::display
