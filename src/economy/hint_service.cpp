// The hint service and its confirmation panel; see hint_service.h.
#include "economy/hint_service.h"

#include <utility>

#include "economy/panel_parts.h"
#include "platform/display/text_field.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

constexpr int kConfirmPage = 1, kShortPage = 2;
constexpr int kPanelPage = 2;  // the container's page that holds `mcHintPuzzle`
constexpr int kUnticked = 1, kTicked = 2;
constexpr const char* kPressKey = "hintPanelPress";

bool isLevel(int level) { return level >= 1 && level <= shell::kLevelCount; }

}  // namespace

std::string HintKey(int level, int hintId) { return std::to_string(level) + std::to_string(hintId); }

bool hintKeyListed(const record::Array& list, const std::string& key) {
    for (const record::Value& v : list) {
        if (const std::string* text = v.textIf()) {
            if (*text == key) return true;
        } else if (auto n = v.toInt(); n && v.isNumber() && std::to_string(*n) == key) {
            return true;
        }
    }
    return false;
}

record::Array& HintService::listForKind(int kind) {
    shell::StateFields& f = host_.state().fields();
    return kind == 0 ? f.SarrShownHint : f.ZSarrShownHint;
}

void HintService::deductHintPuzzleCoinsNE(std::function<void(bool)> done, int, int hintId, int kind) {
    const int level = host_.levelNumber();
    if (!isLevel(level) || hintId < 0) {
        // No key can be formed: nothing is charged, filed or shown.
        if (done) done(false);
        return;
    }
    // A new request replaces the pending one, which gets no answer.
    HintfunSuccessNE = std::move(done);
    HpuzzNo = hintId;
    BZoomID = kind;
    pending_ = true;
    // Already paid: answered at once, without a panel (the pay step charges nothing).
    if (hintKeyListed(listForKind(kind), HintKey(level, hintId))) {
        HintdeductCoinsNE();
        return;
    }
    REQUIRED_HINT_PUZZLE_COINS = level == 1 ? 0 : kHintPrice;
    if (level == 1) {
        HintdeductCoinsNE();
        return;
    }
    const bool enough = coins_.canPay(REQUIRED_HINT_PUZZLE_COINS);
    if (enough && host_.state().fields().dontshow_hintvar) {
        HintdeductCoinsNE();
        return;
    }
    isHintEnoughCoinAvaiableNE = enough;
    // Without its panel (a package that did not load) the player could never answer: the
    // level is told no, rather than left waiting.
    if (!showPanel(enough ? kConfirmPage : kShortPage)) answer(false);
}

display::Clip* HintService::showPanel(int page) {
    display::Clip* container = host_.hintContainer();
    if (!container) return nullptr;
    container->gotoAndStop(kPanelPage);
    container->setVisible(true);
    container->addEventListener(display::EventType::Press, kPressKey,
                                [this](const display::Event& e) { hintPanelPress(e); });
    display::Clip* panel = host_.hintPanel();
    if (!panel) return nullptr;
    panel->setVisible(true);
    panel->gotoAndStop(page);
    // The container lives from one title visit to the next: a language chosen in a level
    // since then shows at the next request.
    showLanguageEverywhere(panel, host_.language());
    // The box shows what is stored: a fresh panel would otherwise look unticked.
    if (display::Clip* box = clipIn(panel, "chk_box")) {
        box->gotoAndStop(host_.state().fields().dontshow_hintvar ? kTicked : kUnticked);
    }
    showBalance(panel, coins_.totalCoins());
    return panel;
}

void HintService::hideContainer() {
    if (display::Clip* panel = host_.hintPanel()) panel->setVisible(false);
    if (display::Clip* container = host_.hintContainer()) container->setVisible(false);
}

void HintService::answer(bool paid) {
    pending_ = false;
    // Taken out first: the level may ask again from inside its answer.
    auto done = std::exchange(HintfunSuccessNE, nullptr);
    if (done) done(paid);
}

void HintService::HintdeductCoinsNE() {
    if (!pending_) return;  // nothing asked, or answered already: nothing to pay
    shell::StateStore& state = host_.state();
    shell::StateFields& f = state.fields();
    earn_.selectedState = EarnCoinsPanel::JUST_EARN_COINS;
    const int level = host_.levelNumber();
    if (level >= 1 && level <= 3) {
        ++f.hintPuzz;
        state.stateRecord()["hintPuzz"] = f.hintPuzz;
        state.storeData1();
    }
    record::Array& list = listForKind(BZoomID);
    const std::string key = HintKey(level, HpuzzNo);
    if (hintKeyListed(list, key)) {
        hideContainer();
        answer(true);
        return;
    }
    // The balance is checked again: a level's spend since the panel opened may have left
    // too few coins, and then the player sees the short-of-coins page instead of a charge.
    if (!coins_.canPay(REQUIRED_HINT_PUZZLE_COINS)) {
        isHintEnoughCoinAvaiableNE = false;
        showPanel(kShortPage);
        return;
    }
    list.push(key);
    state.stateRecord()[BZoomID == 0 ? "SarrShownHint" : "ZSarrShownHint"] = list;
    coins_.spendCoins(REQUIRED_HINT_PUZZLE_COINS);
    coins_.CalculateCoinsSpent(kLedgerPerHint);
    state.storeData1();
    showBalance(host_.hintPanel(), f.totalCoins);
    hideContainer();
    coins_.updateCoins();
    answer(true);
    floatPrice();
}

void HintService::floatPrice() {
    if (!host_.inLevel()) return;
    display::setTextOf(host_.levelCoinCounter(), std::to_string(host_.state().fields().totalCoins));
    display::Clip* coinFloat = host_.levelCoinFloat();
    if (!coinFloat) return;
    if (BZoomID == 0 && host_.levelNumber() == 1) {
        coinFloat->setVisible(false);
        return;
    }
    coinFloat->setVisible(true);
    coinFloat->gotoAndStop(1);
    display::setTextOf(coinFloat->findByPath("numtext1.txt").get(), std::to_string(-REQUIRED_HINT_PUZZLE_COINS));
    coinFloat->gotoAndPlay(1);
}

void HintService::hintPanelPress(const display::Event& event) {
    display::Clip* container = host_.hintContainer();
    if (!container || !container->visible()) return;
    display::DisplayObject* control = touchedControl(event, *container);
    if (!control) return;
    const std::string& name = control->name();
    if (name == "btnConfirm") {
        videos_.cancelPendingShow();
        if (isHintEnoughCoinAvaiableNE) {
            HintdeductCoinsNE();
        } else {
            hideContainer();
            earn_.earnCoins(EarnCoinsPanel::HINT_PUZZLE_EARN_COINS_NE);
        }
    } else if (name == "btnConfirm1") {
        earn_.earnCoins(EarnCoinsPanel::hint_Selection);
    } else if (name == "btnClose") {
        videos_.cancelPendingShow();
        hideContainer();
        if (pending_) answer(false);
    } else if (name == "btnConfirm_ADS") {
        if (display::Clip* pros = clipIn(host_.hintPanel(), "pros")) pros->gotoAndPlay(2);
        videos_.displayIncentivizedAd();
    } else if (name == "chk_box") {
        if (auto* box = dynamic_cast<display::Clip*>(control)) toggleDontAsk(*box);
    }
}

void HintService::toggleDontAsk(display::Clip& box) {
    shell::StateStore& state = host_.state();
    const bool tick = box.currentFrame() == kUnticked;
    box.gotoAndStop(tick ? kTicked : kUnticked);
    state.fields().dontshow_hintvar = tick;
    state.stateRecord()["dontshow_hintvar"] = tick;
    state.storeData1();
}

void HintService::resetHintRequest() {
    isHintEnoughCoinAvaiableNE = false;
    HpuzzNo = 0;
    BZoomID = 0;
    pending_ = false;
    HintfunSuccessNE = nullptr;
}

void HintService::closeLevelPanels() {
    videos_.cancelPendingShow();
    hideContainer();
    if (display::Clip* earn = host_.earnCoinsPanel(); earn && earn->visible()) earn_.showCoinsPanel(false);
    pending_ = false;
    HintfunSuccessNE = nullptr;
}

}  // namespace qv::economy
