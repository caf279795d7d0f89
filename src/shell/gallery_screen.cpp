// The level-selection screen's entry and the story panel; see gallery_screen.h.
#include "shell/gallery_screen.h"

#include "shell/game_shell.h"
#include "shell/level_gallery.h"
#include "shell/screen_parts.h"

namespace qv::shell {

GalleryScreen::GalleryScreen(GameShell& shell) : shell_(shell) {}

GalleryScreen::~GalleryScreen() = default;

void GalleryScreen::enter() {
    shell_.stop();
    // 1. The story panel, open by itself on the first visit ever.
    storyScroller_.reset();
    story_ = replacePanel(shell_, "Stmc1", "story_panel_mc");
    if (story_) {
        story_->setVisible(false);
        if (auto close = story_->findByPath("closebtn")) {
            close->addEventListener(display::EventType::Tap, "closefun", [this](const display::Event&) { closefun(); });
        }
        setUpStoryScroller();
    }
    StateFields& f = shell_.fields();
    if (!f.story_var) {
        f.story_var = true;
        shell_.stateRecord()["story_var"] = true;
        shell_.storeData1();
        if (story_) story_->setVisible(true);
    }
    // 2. The corner; no packaged level is pending.
    shell_.HidePromotion();
    shell_.urlstr.clear();
    // 3. The start-up art.
    hideTitlePicAfterFirstLaunch(shell_);
    // 4. The gallery builds itself anew.
    if (auto gallery = shell_.child<display::Clip>("TGame1")) gallery->gotoAndStop(LevelGallery::kRebuildPage);
    // 5. How-to-play comes back here.
    shell_.tutPage = 2;
    // 6. News, share and support.
    wireOnlineButtons(shell_, shell_);
}

void GalleryScreen::leave() {
    storyScroller_.reset();
    story_.reset();
}

void GalleryScreen::setUpStoryScroller() {
    auto content = std::dynamic_pointer_cast<display::Clip>(story_->findByPath("mcContent"));
    // The story's window is the holder mcContent scrolls in.
    if (content && content->parent() && content->parent() != story_.get()) {
        content->parent()->setClipRect(display::Rect{0, 0, kStoryWidth, kStoryHeight});
    }
    storyScroller_ = makeScroller(shell_.services().pointer, content, input::TouchScroller::Axis::Vertical, false,
                                  kStoryHeight);
}

void GalleryScreen::story_read() {
    if (!story_) return;
    if (auto content = story_->findByPath("mcContent")) {
        if (storyScroller_) storyScroller_->stopAnimation();
        content->setPosition(0, 0);
    }
    story_->setVisible(true);
}

void GalleryScreen::closefun() {
    if (story_) story_->setVisible(false);
}

}  // namespace qv::shell
