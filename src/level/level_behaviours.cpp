// The levels' behaviours by name; see level_behaviours.h.
#include "level/level_behaviours.h"

#include "level/contract/level_root.h"
#include "level/level1/game_mc_1.h"
#include "level/level1/hint_bubble.h"
#include "level/runtime/exit_door.h"
#include "level/runtime/level_texts.h"
#include "level/stand_in/stand_in_data.h"
#include "platform/packages/behaviour_registry.h"

namespace qv::level {

void registerLevelBehaviours(packages::BehaviourRegistry& registry) {
    registry.add(LevelRoot::kBehaviour, [] { return std::make_shared<LevelRoot>(); });
    registry.add(level1::GameMc_1::kBehaviour, [] { return std::make_shared<level1::GameMc_1>(); });
    registry.add(level1::HintBubble::kBehaviour, [] { return std::make_shared<level1::HintBubble>(); });
    registry.add(stand_in::StandInGameMc::kBehaviour, [] { return std::make_shared<stand_in::StandInGameMc>(); });
    registry.add(runtime::ExitDoor::kBehaviour, [] { return std::make_shared<runtime::ExitDoor>(); });
    registry.add(runtime::LanguageText::kBehaviour, [] { return std::make_shared<runtime::LanguageText>(false); });
    registry.add(runtime::LanguageText::kNoTouchBehaviour,
                 [] { return std::make_shared<runtime::LanguageText>(true); });
    registry.add(runtime::LanguageText::kHandOverBehaviour,
                 [] { return std::make_shared<runtime::LanguageText>(true, true); });
    registry.add(runtime::HomePanel::kBehaviour, [] { return std::make_shared<runtime::HomePanel>(); });
}

}  // namespace qv::level
