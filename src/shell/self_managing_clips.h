// The shell's clips that manage themselves: their first-frame behaviour is all their code.
// The art gives a clip one of these behaviours by name:
//
//   ShellNotice          hidden at first; its btnClose hides it; the shell shows it
//   ShellWaitPopup       the same, its busy indicator pros resting on its first page
//   ShellOneShot         rests on frame 1; once played, stops on its last frame and hides itself
//   ShellStatic          rests on its first page; neither it nor its children take touches
//   ShellStaticChildren  rests on its first page; it takes no touches, its children do
//   ShellHiddenPiece     hidden at first
#pragma once

#include <memory>

#include "platform/display/clip.h"

namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::shell {

class SelfManagingClip : public display::Clip {
public:
    enum class Kind { Notice, WaitPopup, OneShot, Static, StaticChildren, HiddenPiece };

    explicit SelfManagingClip(Kind kind) : kind_(kind) {}

protected:
    void onConstruct() override;

private:
    Kind kind_;
};

// A tap on the holder's child `buttonName` hides the holder (nothing without that child).
void hideOnTap(const std::shared_ptr<display::Clip>& holder, const char* buttonName);

void registerSelfManagingClips(packages::BehaviourRegistry& registry);

}  // namespace qv::shell
