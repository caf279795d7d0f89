// Registers the behaviours of the shell's packages by the names the packages give them:
// "GameShell", "JRVLogo", "CommonUi1Root" and the translated text clips ("ShellLanguageText",
// "ShellLanguageTextNoTouch", "KitLanguageText", "KitLanguageTextNoTouch",
// "KitLanguageTextNoTouchSelf"), and the in-level kit's through registerKitBehaviours. The
// registry keeps the factories: `services` must outlive every instance made through them.
#pragma once

namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::shell {

struct ShellServices;

void registerShellBehaviours(packages::BehaviourRegistry& registry, ShellServices& services);

}  // namespace qv::shell
