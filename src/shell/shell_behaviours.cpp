// The shell's behaviours; see shell_behaviours.h.
#include "shell/shell_behaviours.h"

#include <memory>

#include "level/contract/common_code.h"
#include "level/contract/common_ui_root.h"
#include "level/kit/kit_behaviours.h"
#include "level/level_behaviours.h"
#include "platform/packages/behaviour_registry.h"
#include "shell/game_shell.h"
#include "shell/jrv_logo.h"
#include "shell/language_text.h"
#include "shell/level_gallery.h"
#include "shell/outbound_links.h"
#include "shell/self_managing_clips.h"

namespace qv::shell {

// Fills the registry with factories that build the shell's clips on demand, then lets the level,
// language, self-managing and kit modules add theirs. The factories capture only a pointer to the
// services, so they see its fields as they are when a clip is made. It must run before a package
// that names these behaviours is loaded.
void registerShellBehaviours(packages::BehaviourRegistry& registry, ShellServices& services) {
    ShellServices* s = &services;
    registry.add(GameShell::kBehaviour, [s] { return std::make_shared<GameShell>(*s); });
    registry.add(JrvLogo::kBehaviour, [] { return std::make_shared<JrvLogo>(); });
    registry.add(LevelGallery::kBehaviour, [s] { return std::make_shared<LevelGallery>(*s); });
    registry.add(MoreGamesIcon::kBehaviour, [s] { return std::make_shared<MoreGamesIcon>(*s); });
    registry.add(level::CommonUiRoot::kBehaviour, [] { return std::make_shared<level::CommonUiRoot>(); });
    level::registerLevelBehaviours(registry);
    // Two language sources are handed over as functions, one asking the shell and one the level
    // bridge, so the answer is looked up at call time.
    registerLanguageTexts(
        registry,
        // Before the shell exists (its own first frame's clips) the language is the default.
        [s] { return s->shell ? s->shell->languge() : std::string("english"); },
        [] { return level::CommonCode::getInstance().languge; });
    registerSelfManagingClips(registry);
    level::kit::registerKitBehaviours(registry, level::CommonCode::getInstance());
}

}  // namespace qv::shell
