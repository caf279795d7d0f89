// The screens after start-up, frames 9 to 20 of the shell's main clip. Each stops its frame
// and applies the rules every screen shares: the new-release corner is hidden on entry
// (frames 9 to 19), the title art title_pic is hidden once the launch has been counted
// (frames 9 to 12). The title (9) and the level gallery (10) are screens of their own (see
// title_screen.h, gallery_screen.h). The two pass-through screens lead on to the title at
// once: "gameselection" after the promotion check, "moreg" after showing the corner and
// setting tutPage to 3. The other screens' panels come with their areas.
#pragma once

#include "shell/gallery_screen.h"
#include "shell/title_screen.h"

namespace qv::shell {

class GameShell;

class ScreenMap {
public:
    static constexpr int kFirstScreen = 9;
    static constexpr int kLastScreen = 20;
    static constexpr int kTitle = 9;      // "title1"
    static constexpr int kGallery = 10;   // "gameselection1"

    explicit ScreenMap(GameShell& shell) : shell_(shell), title_(shell), gallery_(shell) {}

    // Adds the frame scripts of frames 9 to 20 to the shell.
    void install();

    // The title's promotion check, then the title ("gameselection").
    void onFFunwa();

    TitleScreen& title() { return title_; }
    GalleryScreen& gallery() { return gallery_; }

private:
    void enterScreen(int frame);

    GameShell& shell_;
    TitleScreen title_;
    GalleryScreen gallery_;
};

}  // namespace qv::shell
