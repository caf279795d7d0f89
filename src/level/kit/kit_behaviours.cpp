// The kit's behaviours by name; see kit_behaviours.h.
#include "level/kit/kit_behaviours.h"

#include <memory>

#include "level/kit/game_cong.h"
#include "level/kit/game_play_ui.h"
#include "level/kit/hud_symbols.h"
#include "level/kit/kit_buttons.h"
#include "level/kit/language_panel.h"
#include "level/kit/pause_ui.h"
#include "level/kit/settings_panel.h"
#include "level/kit/share_popup.h"
#include "platform/packages/behaviour_registry.h"

namespace qv::level::kit {
namespace {

// Fills the registry with one factory per behaviour name, each making a new shared instance bound
// to the same bridge. The template serves the classes that are constructed from the bridge alone;
// WalkthroughButton takes a second argument, so its factories are written out by hand.
template <class T>
void add(packages::BehaviourRegistry& registry, CommonCode& bridge) {
    // The factory runs after this call has returned, so it keeps the bridge's address by value and
    // copies no bridge.
    CommonCode* b = &bridge;
    registry.add(T::kBehaviour, [b] { return std::make_shared<T>(*b); });
}

}  // namespace

void registerKitBehaviours(packages::BehaviourRegistry& registry, CommonCode& bridge) {
    add<BtnZel>(registry, bridge);
    add<BtnHome>(registry, bridge);
    add<BtnLoad>(registry, bridge);
    add<btnNext>(registry, bridge);
    add<moreBtn>(registry, bridge);
    add<btnFeedBack>(registry, bridge);
    add<Sharepop>(registry, bridge);
    add<mcLanguagePanel>(registry, bridge);
    add<fGamePlayUI>(registry, bridge);
    add<Settings_panel>(registry, bridge);
    add<PauseUI>(registry, bridge);
    add<fgameCong>(registry, bridge);
    add<ProgressMeter>(registry, bridge);
    add<HintButtonFace>(registry, bridge);
    add<CoinCounter>(registry, bridge);
    add<CoinTotal>(registry, bridge);
    add<CoinFloat>(registry, bridge);
    add<RateButton>(registry, bridge);
    add<HomeButton>(registry, bridge);
    CommonCode* b = &bridge;
    // One class under two names: with false onConstruct leaves the visibility alone, with true it
    // sets it from `isMobilePlatform`.
    registry.add(WalkthroughButton::kBehaviour, [b] { return std::make_shared<WalkthroughButton>(*b, false); });
    registry.add(WalkthroughButton::kBehaviourMobile, [b] { return std::make_shared<WalkthroughButton>(*b, true); });
}

}  // namespace qv::level::kit
