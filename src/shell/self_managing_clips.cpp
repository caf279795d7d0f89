// The clips that manage themselves; see self_managing_clips.h.
#include "shell/self_managing_clips.h"

#include "platform/packages/behaviour_registry.h"

namespace qv::shell {

// The button belongs to the holder, so a strong pointer in its handler would keep the holder alive
// for good. The weak one simply finds nothing once the holder is gone.
void hideOnTap(const std::shared_ptr<display::Clip>& holder, const char* buttonName) {
    const auto button = holder ? holder->getChildByName(buttonName) : nullptr;
    if (!button) return;
    std::weak_ptr<display::Clip> weak = holder;
    button->addEventListener(display::EventType::Tap, "hide", [weak](const display::Event&) {
        if (auto h = weak.lock()) h->setVisible(false);
    });
}

// Every kind is stopped first, so none plays by itself. The kind is fixed at creation and decides
// the rest.
void SelfManagingClip::onConstruct() {
    stop();
    switch (kind_) {
        case Kind::Notice:
        case Kind::WaitPopup:
            setVisible(false);
            // hideOnTap needs shared ownership of this clip; if there is none, the close button is
            // left without a handler.
            if (auto self = std::dynamic_pointer_cast<display::Clip>(weak_from_this().lock())) hideOnTap(self, "btnClose");
            if (kind_ == Kind::WaitPopup) {
                if (auto pros = child<display::Clip>("pros")) pros->gotoAndStop(1);
            }
            break;
        case Kind::OneShot:
            // The last frame's script stops and hides the clip, so it does not loop. A clip of one
            // frame gets no script, as it would have nothing to play before hiding, and stays
            // visible.
            if (totalFrames() > 1) {
                addFrameScript(totalFrames(), [this] {
                    stop();
                    setVisible(false);
                });
            }
            break;
        // Static shuts out touches for the clip and its children, while StaticChildren below shuts
        // out only the clip itself and leaves its children touchable.
        case Kind::Static:
            setMouseEnabled(false);
            setMouseChildren(false);
            break;
        case Kind::StaticChildren:
            setMouseEnabled(false);
            break;
        case Kind::HiddenPiece:
            setVisible(false);
            break;
    }
}

void registerSelfManagingClips(packages::BehaviourRegistry& registry) {
    using Kind = SelfManagingClip::Kind;
    const std::pair<const char*, Kind> kinds[] = {
        {"ShellNotice", Kind::Notice}, {"ShellWaitPopup", Kind::WaitPopup},
        {"ShellOneShot", Kind::OneShot}, {"ShellStatic", Kind::Static},
        {"ShellStaticChildren", Kind::StaticChildren}, {"ShellHiddenPiece", Kind::HiddenPiece},
    };
    for (const auto& [name, kind] : kinds) {
        // The kind is copied into the factory, because the table is local and gone when the
        // registry later builds a clip. Each call makes a new instance.
        registry.add(name, [kind = kind] { return std::make_shared<SelfManagingClip>(kind); });
    }
}

}  // namespace qv::shell
