// The new-release corner: the shell's four clips that point to another game of the maker
// (OuterFrame, newReleaseButton with its text clip txt1, NewDummy and the holder OutMc).
// Shown during the start-up steps and over the level-complete screen, hidden elsewhere.
#pragma once

#include <string_view>

#include "platform/display/clip.h"

namespace qv::shell {

class NewReleaseCorner {
public:
    explicit NewReleaseCorner(display::Clip& shell) : shell_(shell) {}

    // All four clips hidden.
    void hide();
    // OuterFrame, newReleaseButton and NewDummy shown, txt1 on the language's page; OutMc too
    // when asked (the start-up shows it, the level-complete screen does not).
    void show(std::string_view languge, bool withHolder);

private:
    display::Clip& shell_;
};

}  // namespace qv::shell
