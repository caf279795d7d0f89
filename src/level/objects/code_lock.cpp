// The four-dial code lock; see code_lock.h.
#include "level/objects/code_lock.h"

#include <string>

namespace qv::level::objects {

// Runs a dial lock from its solved flag and its frame scripts. On frame 1 the clip binds its data,
// then either jumps to the open frame or resets the dials. A dial tap leads to check(), directly
// or by way of the lock button, and a match sets the flag and plays from frame 2, where input is
// held until opened() releases it.
int CodeLock::openFrame() const { return data_ && data_->openFrame > 0 ? data_->openFrame : totalFrames(); }

std::shared_ptr<display::Clip> CodeLock::dial(int i) const { return childClip("q" + std::to_string(i)); }

std::shared_ptr<display::Clip> CodeLock::lockButton() const {
    return host_ ? std::dynamic_pointer_cast<display::Clip>(host_->part(kLockButton)) : nullptr;
}

void CodeLock::onConstruct() {
    addFrameScript(1, [this] { appear(); });
    addFrameScript(2, [this] {
        if (!host_) return;
        opening_ = true;
        host_->holdInput(true);
    });
}

void CodeLock::setLockButton(int page, bool armed) {
    auto button = lockButton();
    if (!button) return;
    button->gotoAndStop(page);
    if (armed) {
        arm(*button, [this](const display::Event&) { check(); });
    } else {
        disarm(*button);
    }
}

void CodeLock::appear() {
    stop();
    if (!bind()) return;
    // Added here and not in onConstruct() because the open frame may come from data_, which is
    // there only after bind().
    addFrameScript(openFrame(), [this] { opened(); });
    const bool solved = host_->flag(data_->flag);
    const bool view = isView();
    if (data_->variantA && !view) setLockButton(solved ? 2 : 1, false);
    if (solved) {
        gotoAndStop(openFrame());
        return;
    }
    if (view) takeNoTouches();
    for (int i = 1; i <= kDials; ++i) {
        auto d = dial(i);
        if (!d) continue;
        d->gotoAndStop(1);
        // The listener lives on the dial itself, so a shared pointer in it would keep the dial
        // alive for good.
        if (!view) arm(*d, [this, weak = std::weak_ptr<display::Clip>(d)](const display::Event&) {
            if (auto shown = weak.lock()) dialTapped(*shown);
        });
    }
}

void CodeLock::dialTapped(display::Clip& d) {
    if (!host_ || host_->flag(data_->flag)) return;
    // With 10 pages, page 4 goes to 5 and page 10 back to 1.
    d.gotoAndStop(d.currentFrame() >= d.totalFrames() ? 1 : d.currentFrame() + 1);
    if (data_->variantA) {
        setLockButton(1, true);
    } else {
        check();
    }
}

void CodeLock::check() {
    if (!host_ || host_->flag(data_->flag)) return;
    if (!data_->needs.empty() && !host_->flag(data_->needs)) return;
    for (int i = 1; i <= kDials; ++i) {
        auto d = dial(i);
        // A code shorter than four entries wants page 1 on the remaining dials.
        const int want = i <= static_cast<int>(data_->code.size()) ? data_->code[i - 1] : 1;
        if (!d || d->currentFrame() != want) return;
    }
    // Set before the opening plays, so leaving the scene halfway still leaves the lock solved.
    host_->setFlag(data_->flag);
    for (int i = 1; i <= kDials; ++i) {
        if (auto d = dial(i)) disarm(*d);
    }
    if (!data_->bubble.empty()) host_->showPart(data_->bubble, false);
    if (data_->variantA) {
        host_->allowAutoHints(false);
        host_->showPart(kHintAnimation, false);
        setLockButton(2, false);
    }
    gotoAndPlay(2);
}

void CodeLock::opened() {
    stop();
    if (!host_) return;
    // A solved lock revisited jumps here without passing frame 2, so it holds no input to release.
    if (opening_) {
        opening_ = false;
        host_->holdInput(false);
        if (data_->variantA) host_->allowAutoHints(true);
    }
    if (isView()) takeNoTouches();
    offerItems();
}

}  // namespace qv::level::objects
