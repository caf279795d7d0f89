// The ring-rotation puzzle; see ring_puzzle.h.
#include "level/objects/ring_puzzle.h"

#include <string>

namespace qv::level::objects {

namespace {
// Runs a puzzle of three rings kept as step counts in steps_, from which the shown angles are
// derived. appear() sets the start position and arms the selectors, and select() marks a ring and
// arms the turn buttons. turn() changes the count and starts a tween whose end calls turned(),
// which settles the angles and calls check(). turning_ and solved_ gate the taps, so no turn can
// start before the last has ended.
constexpr display::GlowFilter kSelectionGlow{0xFFDF8F, 6, 6, 2};
constexpr display::GlowFilter kButtonGlow{0xFFDF8F, 8, 8, 2};
}  // namespace

double RingPuzzle::rotationOf(int steps) {
    // In C++ % keeps the sign, so kPositions is added before the second %: -1 gives 5, which the
    // next line makes -1 again, and the ring shows -60°. A count of 4 becomes -2 and shows -120°.
    int s = ((steps % kPositions) + kPositions) % kPositions;  // 0 … 5
    if (s > kPositions / 2) s -= kPositions;                   // -2 … 3: 180° stays 180°
    return s * kStep;
}

void RingPuzzle::onConstruct() {
    addFrameScript(1, [this] { appear(); });
}

void RingPuzzle::appear() {
    stop();
    if (!bind()) return;
    startPosition();
    if (isView()) return takeNoTouches();
    for (int i = 1; i <= kRings; ++i) {
        if (auto d = piece("d" + std::to_string(i))) arm(*d, [this, i](const display::Event&) { select(i); });
    }
    if (auto reset = piece("rst")) arm(*reset, [this](const display::Event&) {
        if (!turning_ && !solved_) startPosition();
    });
}

void RingPuzzle::startPosition() {
    steps_ = kStart;
    selected_ = 0;
    for (int i = 1; i <= kRings; ++i) {
        if (auto r = piece("r" + std::to_string(i))) {
            r->setRotation(rotationOf(steps_[static_cast<std::size_t>(i - 1)]));
            r->setGlow(std::nullopt);
        }
    }
    for (const char* name : {"turn1", "turn2"}) {
        if (auto b = piece(name)) b->setGlow(std::nullopt);
    }
}

void RingPuzzle::select(int ring) {
    if (turning_ || solved_) return;
    selected_ = ring;
    for (int i = 1; i <= kRings; ++i) {
        if (auto r = piece("r" + std::to_string(i))) r->setGlow(i == ring ? std::optional(kSelectionGlow) : std::nullopt);
    }
    for (int b = 1; b <= 2; ++b) {
        if (auto button = piece("turn" + std::to_string(b))) {
            arm(*button, [this, b](const display::Event&) { turn(b); });
        }
    }
}

void RingPuzzle::turn(int button) {
    if (turning_ || solved_ || !host_) return;
    for (int b = 1; b <= 2; ++b) {
        if (auto other = piece("turn" + std::to_string(b))) other->setGlow(b == button ? std::optional(kButtonGlow) : std::nullopt);
    }
    // A reset clears the choice but leaves the turn buttons armed, so a tap can arrive here with
    // selected_ at 0.
    auto ring = selected_ ? piece("r" + std::to_string(selected_)) : nullptr;
    if (!ring) return;  // no ring chosen: nothing turns
    host_->holdInput(true);
    turning_ = true;
    const int delta = button == 1 ? 1 : -1;
    steps_[static_cast<std::size_t>(selected_ - 1)] += delta;
    // From where it shows to one step on; it settles on its kept position at the end.
    host_->sceneTimers().tween(ring, {.rotation = ring->rotation() + delta * kStep}, kTurn, tween::Ease::QuadOut,
                               [this] { turned(); });
}

void RingPuzzle::turned() {
    turning_ = false;
    for (int i = 1; i <= kRings; ++i) {
        auto& s = steps_[static_cast<std::size_t>(i - 1)];
        s = ((s % kPositions) + kPositions) % kPositions;
        // A ring at count 3 turned by +1 has tweened from 180° to 240°; count 4 now sets it to
        // -120°, the same direction, so the change can't be seen and the rotation doesn't build
        // up.
        if (auto r = piece("r" + std::to_string(i))) r->setRotation(rotationOf(s));
    }
    if (host_) host_->holdInput(false);
    check();
}

void RingPuzzle::check() {
    for (int s : steps_) {
        if (s % kPositions != 0) return;
    }
    solved_ = true;
    host_->showPart(kSkipHolder, false);
    host_->showPart(kSkipBase, false);
    host_->setFlag(data_->flag);
    for (const char* name : {"d1", "d2", "d3", "rst", "turn1", "turn2"}) {
        if (auto c = piece(name)) disarm(*c);
    }
    later(kPanelDelay, [this] {
        for (const char* shown : {"scrollMc", "ZelUI", kPanel}) host_->showPart(shown, true);
    });
    // Both delays start at the solve, so this runs about 2980 ms after the panel appears, and not
    // at all once the puzzle has left the stage.
    later(kMoveOnDelay, [this] {
        host_->showPart(kPanel, false);
        if (!data_->leadsTo.empty()) host_->goToScene(data_->leadsTo);
    });
}

}  // namespace qv::level::objects
