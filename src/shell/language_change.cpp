// Applying a confirmed language; see language_change.h.
#include "shell/language_change.h"

#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/screen_panels.h"

namespace qv::shell {
namespace {

// The panel a screen added into one of the shell's holders, or null.
std::shared_ptr<display::Clip> panelIn(GameShell& shell, const char* holderName) {
    auto holder = partOf(&shell, holderName);
    if (!holder || holder->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<display::Clip>(holder->getChildAt(holder->numChildren() - 1));
}

void toFrame(const std::shared_ptr<display::Clip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// Every translated clip below `clip` to the page of `languge`, leaving out the running level
// (the level holder MC), which relabels its own texts.
void relabel(display::Clip& clip, const std::string& languge) {
    // Children are copied first: a new page rebuilds a clip's children.
    const std::vector<std::shared_ptr<display::DisplayObject>> children = clip.children();
    for (const auto& child : children) {
        auto sub = std::dynamic_pointer_cast<display::Clip>(child);
        if (!sub || sub->name() == "MC") continue;
        if (dynamic_cast<LanguageText*>(sub.get()) && sub->currentLabel() != languge &&
            sub->frameOfLabel(languge) != 0) {
            sub->gotoAndStop(languge);
        }
        relabel(*sub, languge);
    }
}

}  // namespace

void applyShellLanguage(GameShell& shell) {
    shell.langChange_earn();  // the earn-coins panel's no-gift text and its txt
    toFrame(panelIn(shell, "Wmc1"), 3);
    for (const char* holder : {"Smc1", "Vmc1", "Hmc1"}) toFrame(panelIn(shell, holder), 2);
    toFrame(shell.child<display::Clip>("exit_panel"), 2);
    if (auto contact = shell.child<display::Clip>("contactPage")) {
        showLanguagePage(contact.get(), "txt", shell.languge());
    }
    relabelShellTexts(shell);
}

void relabelShellTexts(GameShell& shell) { relabel(shell, shell.languge()); }

void langChange(GameShell& shell) {
    applyShellLanguage(shell);
    shell.loglangugeEvent(shell.languge());
    shell.ContactDetails();
}

}  // namespace qv::shell
