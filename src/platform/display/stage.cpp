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
    std::vector<std::shared_ptr<Clip>> playing;
    if (root_->playing_) playing.push_back(root_);
    root_->collectPlaying(playing);
    for (const auto& clip : playing) {
        if (clip->isPlaying() && clip->stage() == this) clip->advance();
    }

    if (frameListeners_.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(frameListeners_.size());
    for (const auto& [key, fn] : frameListeners_) keys.push_back(key);
    for (const std::string& key : keys) {
        const auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                                     [&](const auto& l) { return l.first == key; });
        if (it == frameListeners_.end() || !it->second) continue;  // removed by an earlier one
        const std::function<void()> fn = it->second;  // it may remove or replace itself
        fn();
    }
}

void Stage::addFrameListener(const std::string& key, std::function<void()> fn) {
    for (auto& l : frameListeners_) {
        if (l.first == key) {
            l.second = std::move(fn);
            return;
        }
    }
    frameListeners_.emplace_back(key, std::move(fn));
}

void Stage::removeFrameListener(const std::string& key) {
    std::erase_if(frameListeners_, [&](const auto& l) { return l.first == key; });
}

void Stage::setDebugSink(DebugSink* sink) { debugSink_ = sink; }

}  // namespace qv::display
