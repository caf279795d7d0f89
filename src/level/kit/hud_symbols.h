// The small symbols of the heads-up display and the level-complete panel: the progress
// meter, the hint button's face, the coin counters and the coin float. Each does its work
// once, when it is created: the level and the shell drive them from then on, and sending a
// paged symbol back to its first page must not hide it again.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

// `ProgressMc` (children `Txt`, `lbar`): hidden, `lbar` stopped, until the level shows it.
class ProgressMeter : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitProgressMeter";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// `BGhint` (child `Mc`): hidden until the level makes it the hint button.
class HintButtonFace : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitHintButton";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// `coinT` of the heads-up display (children `earn_btn`, `txtCoins`): in a level a shell runs
// it shows the bridge's coins; elsewhere it hides itself.
class CoinCounter : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitCoinCounter";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// A coin counter without the earn button (child `txtCoins`): shows the bridge's coins.
class CoinTotal : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitCoinTotal";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// `numtext` (child `numtext1` with its text `txt`): rests on frame 1 and takes no touches;
// played from frame 1 after a paid hint, it stops on its 12th frame.
class CoinFloat : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitCoinFloat";
    static constexpr int kLastFrame = 12;
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
