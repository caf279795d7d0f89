// The timeline of a clip: frames and labels, play state, gotos (deferred while the clip is
// entering a frame), and reconciling the placed children on every frame change.
#include "platform/display/clip.h"

#include <algorithm>

#include "platform/display/bitmap.h"
#include "platform/display/ease.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace qv::display {

namespace {
bool inSpan(const Placement& p, int frame) { return frame >= p.firstFrame && frame <= p.lastFrame; }

// The keyframed state at `frame`: the nearest keyframe before the first and after the last,
// in between eased by the earlier keyframe. Keys need not be sorted.
KeyState keyStateAt(const std::vector<Keyframe>& keys, int frame) {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const Keyframe& k : keys) {
        if (k.frame <= frame && (!before || k.frame > before->frame)) before = &k;
        if (k.frame > frame && (!after || k.frame < after->frame)) after = &k;
    }
    if (!before) return after->state;
    if (!after) return before->state;
    const double e = applyEase(before->ease, double(frame - before->frame) / double(after->frame - before->frame));
    const KeyState& a = before->state;
    const KeyState& b = after->state;
    return {lerp(a.x, b.x, e),           lerp(a.y, b.y, e),         lerp(a.scaleX, b.scaleX, e),
            lerp(a.scaleY, b.scaleY, e), lerp(a.rotation, b.rotation, e), lerp(a.alpha, b.alpha, e)};
}
}  // namespace

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->totalFrames) : 1; }

std::string Clip::currentLabel() const {
    if (!symbol_) return {};
    const FrameLabel* best = nullptr;
    for (const FrameLabel& l : symbol_->labels) {
        if (l.frame <= currentFrame_ && (!best || l.frame > best->frame)) best = &l;
    }
    return best ? best->name : std::string();
}

int Clip::frameOfLabel(std::string_view label) const {
    if (!symbol_) return 0;
    for (const FrameLabel& l : symbol_->labels) {
        if (l.name == label) return clampedFrame(l.frame);
    }
    return 0;
}

int Clip::clampedFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

void Clip::construct() {
    if (constructed_) return;
    constructed_ = true;
    playing_ = totalFrames() > 1 && (!symbol_ || symbol_->autoPlay);
    enterFrame(1, true);
}

void Clip::play() { playing_ = totalFrames() > 1; }
void Clip::stop() { playing_ = false; }
void Clip::gotoAndPlay(int frame) { requestGoto(frame, true); }
void Clip::gotoAndStop(int frame) { requestGoto(frame, false); }

bool Clip::gotoAndPlay(std::string_view label) { return gotoLabel(label, true); }
bool Clip::gotoAndStop(std::string_view label) { return gotoLabel(label, false); }

bool Clip::gotoLabel(std::string_view label, bool play) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        reportError(std::string(play ? "gotoAndPlay: " : "gotoAndStop: ") + describe() + " has no label '" +
                    std::string(label) + "'");
        return false;
    }
    requestGoto(f, play);
    return true;
}

void Clip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) requestGoto(currentFrame_ + 1, false);
}

void Clip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) requestGoto(currentFrame_ - 1, false);
}

void Clip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > totalFrames()) {
        reportError("addFrameScript: " + describe() + " has no frame " + std::to_string(frame));
        return;
    }
    if (scripts_.size() < static_cast<std::size_t>(totalFrames())) scripts_.resize(static_cast<std::size_t>(totalFrames()));
    scripts_[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

bool Clip::addFrameScript(std::string_view label, FrameScript script) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        reportError("addFrameScript: " + describe() + " has no label '" + std::string(label) + "'");
        return false;
    }
    addFrameScript(f, std::move(script));
    return true;
}

void Clip::advance() {
    if (!playing_ || entering_ || totalFrames() <= 1) return;
    enterFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void Clip::requestGoto(int frame, bool play) {
    if (frame < 1 || frame > totalFrames()) {
        reportError("goto: " + describe() + " has no frame " + std::to_string(frame) + "; going to the nearest");
        frame = clampedFrame(frame);
    }
    // Play state follows every call at once, also when the frame change itself waits or is
    // the frame already shown.
    playing_ = play && totalFrames() > 1;
    if (entering_) {
        pendingFrame_ = frame;  // the last goto of a script wins
        return;
    }
    if (frame != currentFrame_) enterFrame(frame);
}

void Clip::enterFrame(int frame, bool constructing) {
    const auto keep = weak_from_this().lock();  // scripts may drop the last other owner
    entering_ = true;
    for (int entries = 1;; ++entries) {
        const int old = currentFrame_;
        currentFrame_ = frame;
        reconcile(old, frame);
        // The behaviour sees frame 1's placed children and adds the script that runs next.
        if (constructing && entries == 1) onConstruct();
        runScript(frame);
        const int next = pendingFrame_;
        pendingFrame_ = 0;
        if (next == 0 || next == currentFrame_) break;
        if (entries >= kMaxChainedGotos) {
            reportError("goto: " + describe() + " keeps jumping between frames; stopped on frame " +
                        std::to_string(currentFrame_));
            playing_ = false;  // or a playing clip jumps again on every tick
            break;
        }
        frame = next;
    }
    entering_ = false;
}

void Clip::runScript(int frame) {
    const auto i = static_cast<std::size_t>(frame - 1);
    if (i >= scripts_.size() || !scripts_[i]) return;
    const FrameScript script = scripts_[i];  // the script may replace itself
    script();
}

void Clip::reconcile(int oldFrame, int newFrame) {
    if (!symbol_) return;
    const std::vector<Placement>& ps = symbol_->placements;
    placed_.resize(ps.size());
    // Leaving spans first, so entering children find their depth among the ones that stay.
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (inSpan(ps[i], newFrame)) continue;
        const std::shared_ptr<DisplayObject> o = placed_[i].object.lock();
        placed_[i].object.reset();
        if (o && o->parent_ == this) detachAt(getChildIndex(o.get()));
    }
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Placement& p = ps[i];
        if (!inSpan(p, newFrame)) continue;
        if (!inSpan(p, oldFrame)) {
            createForPlacement(static_cast<int>(i), newFrame);
        } else if (p.keys.size() >= 2) {
            // A static placement is left where code may have moved it.
            if (const auto o = placed_[i].object.lock(); o && o->parent_ == this) applyKeyframes(p, *o, newFrame);
        }
    }
}

void Clip::createForPlacement(int placement, int frame) {
    const Placement& p = symbol_->placements[static_cast<std::size_t>(placement)];
    const std::shared_ptr<DisplayObject> o = createPlaced(p);
    if (!o) return;
    o->setName(p.name);
    o->setGlow(p.glow);
    o->setVisible(p.visible);
    Clip* clip = o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o.get()) : nullptr;
    if (clip) {
        if (p.mouseEnabled) clip->setMouseEnabled(*p.mouseEnabled);
        if (p.mouseChildren) clip->setMouseChildren(*p.mouseChildren);
    }
    applyKeyframes(p, *o, frame);
    addChildAt(o, insertionIndexFor(placement));
    placed_[static_cast<std::size_t>(placement)].object = o;
    // Constructed in place: its first frame's code runs with its name, parent and stage known.
    // That code may change this clip's timeline; the reconciliation of that change owns the
    // child from then on.
    if (clip && !clip->constructed()) clip->construct();
}

std::shared_ptr<DisplayObject> Clip::createPlaced(const Placement& p) {
    if (const auto* ref = std::get_if<ClassRef>(&p.content)) {
        std::shared_ptr<DisplayObject> o = resolver_ ? resolver_->create(ref->className) : nullptr;
        if (!o) reportError(describe() + ": unknown class '" + ref->className + "' for '" + p.name + "'");
        return o;
    }
    if (const auto* t = std::get_if<TextSpec>(&p.content)) return std::make_shared<TextField>(*t);
    if (const auto* b = std::get_if<BitmapSpec>(&p.content)) return std::make_shared<Bitmap>(*b);
    return std::make_shared<Shape>(std::get<ShapeSpec>(p.content));
}

void Clip::applyKeyframes(const Placement& p, DisplayObject& object, int frame) const {
    if (!p.keys.empty()) object.setTransformState(keyStateAt(p.keys, frame));
}

int Clip::insertionIndexFor(int placement) const {
    // Just below the nearest later placement on show, else just above the nearest earlier
    // one, else at the bottom: code-added children keep their places around them.
    auto liveIndex = [this](std::size_t i) {
        const auto o = placed_[i].object.lock();
        return o && o->parent_ == this ? getChildIndex(o.get()) : -1;
    };
    for (std::size_t i = static_cast<std::size_t>(placement) + 1; i < placed_.size(); ++i) {
        if (const int at = liveIndex(i); at >= 0) return at;
    }
    for (std::size_t i = static_cast<std::size_t>(placement); i-- > 0;) {
        if (const int at = liveIndex(i); at >= 0) return at + 1;
    }
    return 0;
}

}  // namespace qv::display
