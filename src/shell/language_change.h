// Applying a confirmed language to what the shell shows (langChange): the panels that other
// areas keep across screens go to their language pages, the exit dialog to its page 2 (so its
// next opening builds its texts anew), the language event is logged and the support mail is
// composed again. Panels that do not exist at that moment are skipped.
//
// Beyond the named panels, every translated clip of the shell outside a running level goes to
// the language's page: the pause popup, the dialogs and the corner stand on the stage from
// start-up on and would otherwise keep the language they were created in.
#pragma once

namespace qv::shell {

class GameShell;

// Every translated clip of the shell outside a running level to the current language's page.
// Also after the state file is read: clips made before it (the pause popup) speak the default.
void relabelShellTexts(GameShell& shell);

// The shell's panels and texts to the current language (langChange without the language event
// and the support mail).
void applyShellLanguage(GameShell& shell);

// langChange: applyShellLanguage, the language event, the support mail.
void langChange(GameShell& shell);

}  // namespace qv::shell
