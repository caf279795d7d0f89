// Entering the screens; see screen_map.h.
#include "shell/screen_map.h"

#include "shell/game_shell.h"
#include "shell/screen_parts.h"

namespace qv::shell {
namespace {
constexpr int kLang = 12;           // "lang"
constexpr int kHintPPage = 13;      // "hintPPage"
constexpr int kGameSelection = 14;  // "gameselection"
constexpr int kSettingPanel = 18;   // "settingpanel"
constexpr int kNoScreen19 = 19;
constexpr int kMoreg = 20;  // "moreg"
}  // namespace

// The upper end is cut to the shell's real length: with 15 frames, scripts go on 9 to 15 only. The
// scripts hold `this`, so the ScreenMap must outlive them.
void ScreenMap::install() {
    const int last = std::min(kLastScreen, shell_.totalFrames());
    for (int frame = kFirstScreen; frame <= last; ++frame) {
        shell_.addFrameScript(frame, [this, frame] { enterScreen(frame); });
    }
}

void ScreenMap::onFFunwa() {
    shell_.newgamepromotionHandler();
    shell_.gotoAndStop("title1");
}

// The gallery is left on entry to every other screen, whether or not it was open before. Title and
// gallery return early and handle their entry themselves, so the shared steps below do not run for
// them.
void ScreenMap::enterScreen(int frame) {
    if (frame != kGallery) gallery_.leave();
    if (frame == kTitle) {
        title_.enter();
        return;
    }
    if (frame == kGallery) {
        gallery_.enter();
        return;
    }
    shell_.stop();
    // Only frames 11 and 12 can pass this test, as 9 and 10 have already returned.
    if (frame <= 12) hideTitlePicAfterFirstLaunch(shell_);
    // This branch returns before HidePromotion, otherwise the corner it has just shown would
    // vanish again.
    if (frame == kMoreg) {
        shell_.ShowPromo();
        shell_.tutPage = 3;
        shell_.newgamepromotionHandler();
        shell_.gotoAndStop("title1");
        return;
    }
    shell_.HidePromotion();
    if (frame == kGameSelection) {
        onFFunwa();
    } else if (frame == kLang) {
        shell_.languageScreen().enter();
    } else if (frame == kHintPPage) {
        shell_.howToPlay().enter();
    } else if (frame == kSettingPanel) {
        shell_.settingsScreen().enter();
    } else if (frame == LevelEntry::kGamePage) {
        shell_.levelEntry().gamePage();
    } else if (frame == kNoScreen19) {
        // With LangEnter set the way leads through "gameselection" and its promotion check to the
        // title; otherwise the language screen comes first.
        shell_.gotoAndStop(shell_.fields().LangEnter ? "gameselection" : "lang");
    }
}

}  // namespace qv::shell
