// RingPuzzle (behaviour "RingPuzzle"): three concentric rings `r1` to `r3` whose picture lines
// up when every ring stands at 0°. A selector `d1` to `d3` picks a ring (it glows); the turn
// buttons `turn1` and `turn2` turn it by +60° or -60° over 0.7 s, holding the input lock; the
// reset button `rst` brings back the start position (120°, 120°, 60°) and clears the choice.
//
// A ring is kept as a whole number of 60° steps, so it always stands on one of its six
// positions and shows a rotation in -180° … 180°. A tap during a turn does nothing. Solved, it
// sets its flag, hides the skip button, shows the inventory bar, ZelUI and the puzzle-solved
// panel 20 ms later and, 3000 ms after the solve, hides the panel and goes to `leadsTo`; its
// controls are inert meanwhile. Every visit starts from the start position.
#pragma once

#include <array>

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class RingPuzzle : public SceneObject {
public:
    static constexpr const char* kBehaviour = "RingPuzzle";
    static constexpr int kRings = 3;
    static constexpr int kPositions = 6;
    static constexpr double kStep = 60;
    static constexpr time::Millis kTurn = 700;
    static constexpr time::Millis kPanelDelay = 20;
    static constexpr time::Millis kMoveOnDelay = 3000;
    static constexpr std::array<int, kRings> kStart = {2, 2, 1};  // in steps of 60°
    // Parts of the scene clip the puzzle shows and hides.
    static constexpr const char* kSkipHolder = "scont";
    static constexpr const char* kSkipBase = "scont1";
    static constexpr const char* kPanel = "puzzC_UI.puzzComp_UI";

    // The rotation a ring of `steps` steps shows, in -180° … 180°.
    static double rotationOf(int steps);
    int steps(int ring) const { return steps_.at(static_cast<std::size_t>(ring - 1)); }
    int selected() const { return selected_; }
    bool turning() const { return turning_; }
    bool solved() const { return solved_; }

protected:
    void onConstruct() override;

private:
    void appear();
    void startPosition();
    void select(int ring);
    void turn(int button);
    void turned();
    void check();
    std::shared_ptr<display::Clip> piece(const std::string& name) const { return childClip(name); }

    std::array<int, kRings> steps_ = kStart;
    int selected_ = 0;  // 0: none
    bool turning_ = false;
    bool solved_ = false;
};

}  // namespace qv::level::objects
