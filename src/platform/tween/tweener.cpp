// Stepping, replacing and ending property tweens on the stage's frame ticks.
#include "platform/tween/tweener.h"

#include <algorithm>
#include <vector>

#include "platform/display/ease.h"

namespace qv::tween {

using display::DisplayObject;

namespace {
// Moves object properties towards end values, one step per stage frame. Starting a tween records
// the present values and takes the same properties from older tweens; each frame then adds the
// elapsed scheduler time, writes the eased values and, at the end, removes the tween before
// running its completion. Properties are addressed by index, and this switch must follow the order
// of the Prop enum.
double current(const DisplayObject& o, int prop) {
    switch (prop) {
        case 0: return o.x();
        case 1: return o.y();
        case 2: return o.scaleX();
        case 3: return o.scaleY();
        case 4: return o.rotation();
        default: return o.alpha();
    }
}
}  // namespace

Tweener::Tweener(display::Stage& stage)
    : stage_(stage), listenerKey_("tween@" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
    // The key holds this object's address, so tweeners living on the same stage do not share a
    // listener key. The callback captures this, which is why the destructor must remove it.
    stage_.addFrameListener(listenerKey_, [this] { onFrame(); });
}

Tweener::~Tweener() {
    *alive_ = false;
    stage_.removeFrameListener(listenerKey_);
}

TweenId Tweener::to(std::shared_ptr<DisplayObject> target, TweenProps props, time::Millis duration, Ease ease,
                    std::function<void()> onComplete) {
    if (!target) return 0;
    // The array order must match Prop and the cases of current(), since the index p is used for
    // all three.
    const std::optional<double> ends[kPropCount] = {props.x,      props.y,        props.scaleX,
                                                    props.scaleY, props.rotation, props.alpha};
    Tween t;
    bool any = false;
    for (int p = 0; p < kPropCount; ++p) {
        if (!ends[p]) continue;
        t.channels[p] = {true, current(*target, p), *ends[p]};
        any = true;
    }
    if (!any) return 0;

    // The new tween takes its properties from older tweens of the same object.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& old = it->second;
        bool left = false;
        if (old.key == target.get()) {
            for (int p = 0; p < kPropCount; ++p) {
                if (t.channels[p].on) old.channels[p].on = false;
                left = left || old.channels[p].on;
            }
        }
        // With an older tween on x and y, a new one on x leaves it running on y; a new one on both
        // erases it, and its completion is dropped with it.
        it = (old.key == target.get() && !left) ? tweens_.erase(it) : std::next(it);
    }

    t.key = target.get();
    // Stored as a weak pointer, so a running tween does not keep its object alive.
    t.target = target;
    t.ease = ease;
    t.duration = std::max<time::Millis>(0, duration);
    t.lastSeen = stage_.scheduler().now();
    t.onComplete = std::move(onComplete);
    const TweenId id = nextId_++;
    tweens_.emplace(id, std::move(t));
    return id;
}

bool Tweener::cancel(TweenId id) { return tweens_.erase(id) != 0; }

void Tweener::cancelAll(const DisplayObject* target) {
    std::erase_if(tweens_, [&](const auto& e) { return e.second.key == target; });
}

bool Tweener::isTweening(const DisplayObject* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& e) {
               // The key is a bare address that stays in the entry after the object dies, until
               // the next frame removes it, so expiry is checked too.
               return e.second.key == target && !e.second.target.expired();
           });
}

void Tweener::apply(DisplayObject& o, const Tween& t, double eased, bool done) {
    auto value = [&](int p) {
        const Channel& c = t.channels[p];
        // The last step writes the end value itself, so no rounding from the interpolation
        // remains.
        return done ? c.to : display::lerp(c.from, c.to, eased);
    };
    const Channel* c = t.channels;
    if (c[X].on) o.setX(value(X));
    if (c[Y].on) o.setY(value(Y));
    if (c[ScaleX].on) o.setScaleX(value(ScaleX));
    if (c[ScaleY].on) o.setScaleY(value(ScaleY));
    if (c[Rotation].on) o.setRotation(value(Rotation));
    if (c[Alpha].on) o.setAlpha(value(Alpha));
}

void Tweener::onFrame() {
    if (tweens_.empty()) return;
    const time::Millis now = stage_.scheduler().now();
    // Tweens started while this runs (by completions) take their first step next tick.
    std::vector<TweenId> due = std::move(dueIds_);  // reused: no allocation per frame
    due.clear();
    // Ids are collected first because completions may add or erase tweens, which would upset a
    // direct walk over the map.
    for (const auto& e : tweens_) due.push_back(e.first);

    const std::shared_ptr<bool> alive = alive_;
    for (const TweenId id : due) {
        const auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;  // cancelled by an earlier completion
        Tween& t = it->second;
        const std::shared_ptr<DisplayObject> target = t.target.lock();
        if (!target || !target->onStage()) {
            tweens_.erase(it);
            continue;
        }
        // With 400 ms elapsed and a gap of 5000 ms, the tween goes on to 650, not 5400.
        t.elapsed += std::clamp<time::Millis>(now - t.lastSeen, 0, kMaxStep);
        t.lastSeen = now;
        const bool done = t.elapsed >= t.duration;
        // A duration of 0 is already done at this point, so the division never sees a zero
        // divisor.
        const double eased = done ? 1.0 : display::applyEase(t.ease, double(t.elapsed) / double(t.duration));
        apply(*target, t, eased, done);
        if (!done) continue;
        // Moved out first, since erasing the entry destroys it and leaves t dangling. The
        // completion then sees its own tween as no longer active.
        std::function<void()> complete = std::move(t.onComplete);
        tweens_.erase(it);
        if (complete) complete();
        // If the completion destroyed this tweener, no member may be touched any more, not even to
        // give back dueIds_; the local copy of alive_ keeps the flag readable.
        if (!*alive) return;
    }
    due.clear();
    dueIds_ = std::move(due);
}

}  // namespace qv::tween
