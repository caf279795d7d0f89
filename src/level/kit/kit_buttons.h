// The kit's single buttons: the start-screen buttons (`BtnZel`, `BtnHome`, `BtnLoad`), the
// instruction screen's `btnNext`, `moreBtn`, `btnFeedBack`, and the small buttons that the
// kit's panels and a level's art place (walkthrough, rate and home buttons). `playbtn` has
// no behaviour: the level wires its tap.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

// The maker's brand button: sits at (-47.45, -22.5) in its holder; a press opens the maker's
// page.
class BtnZel : public KitClip {
public:
    static constexpr const char* kBehaviour = "BtnZel";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// Hidden from its first frame, so it takes no touches; a press would leave the level.
class BtnHome : public KitClip {
public:
    static constexpr const char* kBehaviour = "BtnHome";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// Continue: a press sends the scene clip (the parent of its holder) to "game".
class BtnLoad : public KitClip {
public:
    static constexpr const char* kBehaviour = "BtnLoad";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// The instruction screen's next button: a press sends the scene clip to "game".
class btnNext : public KitClip {
public:
    static constexpr const char* kBehaviour = "btnNext";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// A press opens the maker's page (`funMoreBtnAction`).
class moreBtn : public KitClip {
public:
    static constexpr const char* kBehaviour = "moreBtn";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// A press opens the maker's page (`funFeedBack`).
class btnFeedBack : public KitClip {
public:
    static constexpr const char* kBehaviour = "btnFeedBack";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// A walkthrough button with a page per language: it stops on the bridge's language and a
// press opens the level's walkthrough. The mobile variant shows only in a level a shell
// runs.
class WalkthroughButton : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitWalkthrough";
    static constexpr const char* kBehaviourMobile = "KitWalkthroughMobile";
    WalkthroughButton(CommonCode& bridge, bool mobileOnly) : KitClip(bridge), mobileOnly_(mobileOnly) {}

protected:
    void onConstruct() override;

private:
    bool mobileOnly_;
};

// A press asks for a rating (`funRateUs`).
class RateButton : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitRateButton";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

// Shows itself; a press leaves the level (`funHome`).
class HomeButton : public KitClip {
public:
    static constexpr const char* kBehaviour = "KitHomeButton";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
