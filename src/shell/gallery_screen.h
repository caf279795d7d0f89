// The level-selection screen "gameselection1" (frame 10) as the shell enters it: the story
// panel "story_panel_mc" into Stmc1, hidden, and shown by itself on the first visit ever
// (story_var, saved at once); the corner and the start-up art hidden; the gallery TGame1
// rebuilt (see level_gallery.h); tutPage 2; the shell's online buttons by their rules. The
// story scrolls vertically under the finger; story_btn opens it at its top, closebtn closes
// it.
#pragma once

#include <memory>

#include "platform/display/clip.h"
#include "platform/input/touch_scroller.h"

namespace qv::shell {

class GameShell;

class GalleryScreen {
public:
    static constexpr double kStoryWidth = 800;
    static constexpr double kStoryHeight = 450;

    explicit GalleryScreen(GameShell& shell);
    ~GalleryScreen();

    // The entry of "gameselection1".
    void enter();
    // Another screen is entered: the story's scroller goes with the screen.
    void leave();

    void story_read();  // the story from its top, shown
    void closefun();    // the story hidden

    const std::shared_ptr<display::Clip>& storyPanel() const { return story_; }
    input::TouchScroller* storyScroller() { return storyScroller_.get(); }

private:
    void setUpStoryScroller();

    GameShell& shell_;
    std::shared_ptr<display::Clip> story_;
    std::unique_ptr<input::TouchScroller> storyScroller_;
};

}  // namespace qv::shell
