// Level 1's free hint bubbles; see hint_bubble.h.
#include "level/level1/hint_bubble.h"

#include "level/level1/game_mc_1.h"

namespace qv::level::level1 {

using display::Event;
using display::EventType;

namespace {

// Turns a press on a bubble into a visible page of the game screen's shared text clip. The press
// runs through checkToShowHint to showHint, which reads the page from the bubble's name and hands
// it to showTextPage; the hint engine calls that same function for its own texts. Both use one
// clip, so a new page replaces the one shown.
constexpr std::string_view kPrefix = "mcHint_";

GameMc_1* gameOf(display::DisplayObject& o) { return dynamic_cast<GameMc_1*>(runtime::sceneOf(o)); }

display::Clip* textPages(GameMc_1& game) { return dynamic_cast<display::Clip*>(game.getChildByName("mcHintContainer").get()); }

}  // namespace

int HintBubble::pageOf(std::string_view name) {
    // The exact length is tested first, so the two digit reads below stay in bounds: "mcHint_3"
    // and "mcHint_003" both give 0.
    if (name.size() != kPrefix.size() + 2 || name.substr(0, kPrefix.size()) != kPrefix) return 0;
    const char a = name[kPrefix.size()], b = name[kPrefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    const int page = (a - '0') * 10 + (b - '0');
    // "mcHint_04" gives 0 * 10 + 4 = 4; "mcHint_00" and "mcHint_07" lie outside 1 to kPages and
    // give 0.
    return page >= 1 && page <= kPages ? page : 0;
}

void HintBubble::onConstruct() {
    addFrameScript(1, [this] {
        stop();
        if (auto badge = findByPath("btn.mcCoinCount")) badge->setVisible(false);
        auto* game = gameOf(*this);
        if (!game) return;
        game->store("arrShownHint", game->data().arrShownHint);
        if (auto* texts = textPages(*game)) {
            texts->addEventListener(EventType::Press, "hideHint", [texts](const Event&) { texts->setVisible(false); });
        }
    });
    addEventListener(EventType::Press, "checkToShowHint", [this](const Event&) { checkToShowHint(); });
}

void HintBubble::checkToShowHint() { showHint(); }

void showTextPage(GameMc_1& game, int page, bool withPanel) {
    auto* texts = textPages(game);
    // Checked before anything changes, so a bad page leaves the screen as it was.
    if (!texts || page < 1 || page > texts->totalFrames()) return;
    if (withPanel) game.mcHintAdd();
    // The child count is read after mcHintAdd, so whatever that call adds is already counted.
    game.setChildIndex(texts, game.numChildren() - 1);
    texts->setVisible(true);
    texts->gotoAndStop(page);
    if (auto holder = texts->getChildByName("mcHint")) holder->setVisible(withPanel);
    if (auto text = std::dynamic_pointer_cast<display::Clip>(texts->findByPath("mcTranslationText"))) {
        text->gotoAndStop(game.bridge().languge);
    }
}

void HintBubble::showHint() {
    auto* game = gameOf(*this);
    const int page = pageOf(name());
    if (game && page != 0) showTextPage(*game, page, true);
}

void HintBubble::hideHint() {
    auto* game = gameOf(*this);
    if (auto* texts = game ? textPages(*game) : nullptr) texts->setVisible(false);
}

}  // namespace qv::level::level1
