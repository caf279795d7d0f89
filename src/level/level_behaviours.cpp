// The levels' behaviours by name; see level_behaviours.h.
#include "level/level_behaviours.h"

#include "level/contract/level_root.h"
#include "level/level1/game_mc_1.h"
#include "level/level1/hint_bubble.h"
#include "level/objects/code_lock.h"
#include "level/objects/code_lock_state.h"
#include "level/objects/item_clip.h"
#include "level/objects/ring_puzzle.h"
#include "level/objects/slot_holder.h"
#include "level/objects/tap_box.h"
#include "level/objects/use_state_clip.h"
#include "level/runtime/exit_door.h"
#include "level/runtime/level_texts.h"
#include "level/stand_in/stand_in_data.h"
#include "platform/packages/behaviour_registry.h"

namespace qv::level {

// Pairs each behaviour name with a factory, so the registry can build an object from the name
// alone. The names are the classes' own constants, which keeps a name and its class from drifting
// apart. Each factory captures nothing and makes a new shared object per call, so two instances of
// one behaviour start with separate state.
void registerLevelBehaviours(packages::BehaviourRegistry& registry) {
    registry.add(LevelRoot::kBehaviour, [] { return std::make_shared<LevelRoot>(); });
    registry.add(level1::GameMc_1::kBehaviour, [] { return std::make_shared<level1::GameMc_1>(); });
    registry.add(level1::HintBubble::kBehaviour, [] { return std::make_shared<level1::HintBubble>(); });
    registry.add(stand_in::StandInGameMc::kBehaviour, [] { return std::make_shared<stand_in::StandInGameMc>(); });
    registry.add(runtime::ExitDoor::kBehaviour, [] { return std::make_shared<runtime::ExitDoor>(); });
    // The object kinds are built without arguments because they carry no level data: an object
    // looks up its ObjectData by instance name once it appears in its scene.
    registry.add(objects::ItemClip::kBehaviour, [] { return std::make_shared<objects::ItemClip>(); });
    registry.add(objects::TapBox::kBehaviour, [] { return std::make_shared<objects::TapBox>(); });
    registry.add(objects::UseStateClip::kBehaviour, [] { return std::make_shared<objects::UseStateClip>(); });
    registry.add(objects::CodeLock::kBehaviour, [] { return std::make_shared<objects::CodeLock>(); });
    // The lamp is registered apart from the lock and holds no pointer to it; the two meet only
    // through the flag both read from the host.
    registry.add(objects::CodeLockState::kBehaviour, [] { return std::make_shared<objects::CodeLockState>(); });
    registry.add(objects::SlotHolder::kBehaviour, [] { return std::make_shared<objects::SlotHolder>(); });
    registry.add(objects::RingPuzzle::kBehaviour, [] { return std::make_shared<objects::RingPuzzle>(); });
    registry.add(runtime::LanguageText::kBehaviour, [] { return std::make_shared<runtime::LanguageText>(false); });
    // Same class as the plain entry, told apart only by the constructor argument: false there,
    // true here.
    registry.add(runtime::LanguageText::kNoTouchBehaviour,
                 [] { return std::make_shared<runtime::LanguageText>(true); });
    registry.add(runtime::LanguageText::kHandOverBehaviour,
                 [] { return std::make_shared<runtime::LanguageText>(true, true); });
    registry.add(runtime::HomePanel::kBehaviour, [] { return std::make_shared<runtime::HomePanel>(); });
}

}  // namespace qv::level
