// The new-release corner's visibility; see new_release_corner.h.
#include "shell/new_release_corner.h"

#include "shell/language_text.h"

namespace qv::shell {
namespace {

// Switches the parts of the new-release corner on or off by name, passing over those that are not
// found.
void setShown(display::Clip& shell, const char* name, bool shown) {
    if (auto clip = shell.findByPath(name)) clip->setVisible(shown);
}

}  // namespace

void NewReleaseCorner::hide() {
    for (const char* name : {"OuterFrame", "newReleaseButton", "NewDummy", "OutMc"}) setShown(shell_, name, false);
}

void NewReleaseCorner::show(std::string_view languge, bool withHolder) {
    for (const char* name : {"OuterFrame", "newReleaseButton", "NewDummy"}) setShown(shell_, name, true);
    // Without the holder, OutMc is left as it was, not hidden.
    if (withHolder) setShown(shell_, "OutMc", true);
    // The label's page is set only when the button is a Clip.
    if (auto button = std::dynamic_pointer_cast<display::Clip>(shell_.findByPath("newReleaseButton"))) {
        showLanguagePage(button.get(), "txt1", languge);
    }
}

}  // namespace qv::shell
