// The coin balance and the spent ledger; see coin_balance.h.
#include "economy/coin_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "level/contract/common_code.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "shell/state/state_store.h"

namespace qv::economy {
namespace {

// Keeps the balance equal in the state field, the record's `tcoin` and, during a level, the
// bridge's `coins`. Spending and adding first pull in the level's changes through syncWithLevel,
// then setBalance writes the result outwards; lastSynced_ holds the value both sides last shared,
// which shows who changed it since. The ledger functions work on SpentCount alone and copy it into
// the record. Only updateCoins asks for a save, after it has repainted the coin texts.
constexpr int kTitle = 9, kGameSelection = 10, kGamePage = 11;

// Takes 64 bits so that callers can add or subtract before the limit applies: 2147483647 plus 50
// stays 2147483647, and 20 minus 50 becomes 0.
std::int32_t clampCoins(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

// Writes the balance into a coin text: the field itself, or `txtCoins` inside a panel.
void showCoins(display::DisplayObject* where, std::int32_t coins) {
    if (!where) return;
    display::DisplayObject* target = where;
    // A clip without a `txtCoins` child remains the target itself.
    if (where->kind() == display::ObjectKind::Clip) {
        if (auto txt = static_cast<display::Clip*>(where)->findByPath("txtCoins")) target = txt.get();
    }
    display::setTextOf(target, std::to_string(coins));
}

bool isLevel(int level) { return level >= 1 && level <= shell::kLevelCount; }

}  // namespace

std::int32_t levelListValue(const record::Value& v) {
    if (!v.isNumber()) return 0;
    // Infinity and NaN are sorted out first, and the clamp comes before the cast, because
    // converting a double outside the integer's range is undefined. 12.9 gives 12 and -3.7 gives
    // -3.
    const double d = v.asReal(0);
    if (!std::isfinite(d)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(std::trunc(d), std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// Asking an empty list for level 2 grows it to "", 0, 0. The level must not be negative, as the
// cast would turn it into a huge index.
record::Value& levelListEntry(record::Array& list, int level) {
    while (list.size() <= static_cast<std::size_t>(level)) {
        list.push(list.empty() ? record::Value("") : record::Value(0));
    }
    return list[static_cast<std::size_t>(level)];
}

// Overwrites the level's copy without reading it, so a caller that skips syncWithLevel first loses
// what the level earned or spent.
void CoinBalance::setBalance(std::int64_t value) {
    shell::StateStore& state = host_.state();
    state.fields().totalCoins = clampCoins(value);
    state.stateRecord()["tcoin"] = state.fields().totalCoins;
    if (host_.inLevel()) {
        if (level::CommonCode* bridge = host_.bridge()) bridge->coins = state.fields().totalCoins;
        lastSynced_ = state.fields().totalCoins;
    }
}

void CoinBalance::syncWithLevel() {
    level::CommonCode* bridge = host_.bridge();
    if (!host_.inLevel() || !bridge) {
        // Forgets the shared value, so the next level's copy is not compared with one from an
        // earlier level.
        lastSynced_.reset();
        return;
    }
    std::int32_t& balance = host_.state().fields().totalCoins;
    const std::int32_t copy = bridge->coins;
    if (balance != copy) {
        // With no shared value yet, the level's copy wins over a differing balance.
        if (!lastSynced_ || balance == *lastSynced_) {
            balance = clampCoins(copy);  // only the level spent or earned
        } else if (copy != *lastSynced_) {
            // Shared 100, balance 130, copy 80: the shell added 30 and the level spent 20, so 130
            // + 80 - 100 gives 110.
            balance = clampCoins(std::int64_t{balance} + copy - *lastSynced_);  // both: keep both changes
        }
        // else only the shell changed it: its value stands and goes into the copy
    }
    bridge->coins = balance;
    lastSynced_ = balance;
}

void CoinBalance::takeCoinsBack() {
    syncWithLevel();
    lastSynced_.reset();
}

std::int32_t CoinBalance::totalCoins() {
    syncWithLevel();
    return host_.state().fields().totalCoins;
}

void CoinBalance::addCoins(std::int32_t amount) { setBalance(std::int64_t{totalCoins()} + amount); }

bool CoinBalance::spendCoins(std::int32_t price) {
    const std::int32_t balance = totalCoins();
    // A negative price is refused because subtracting it would add coins; a price of 0 succeeds.
    if (price < 0 || balance < price) return false;
    setBalance(std::int64_t{balance} - price);
    return true;
}

void CoinBalance::updateCoins() {
    syncWithLevel();
    const std::int32_t coins = host_.state().fields().totalCoins;
    const int frame = host_.screenFrame();
    if (frame == kTitle || frame == kGameSelection) showCoins(host_.earnCoinsPanel(), coins);
    if (frame == kTitle) showCoins(host_.titlePanel(), coins);
    if (frame == kGamePage && host_.inLevel()) {
        if (level::CommonCode* bridge = host_.bridge()) bridge->coins = coins;
        showCoins(host_.levelCoinCounter(), coins);
        display::Clip* hint = host_.hintPanel();
        if (hint && hint->visibleOnStage()) showCoins(hint, coins);
    }
    // Runs on whatever frame is showing, so on frames 9 and 10 this panel is written twice.
    showCoins(host_.earnCoinsPanel(), coins);
    host_.state().stateRecord()["tcoin"] = coins;
    host_.state().storeData1();
}

void CoinBalance::clearfun() {
    syncWithLevel();
    setBalance(0);
    updateCoins();
}

// Outside a valid level nothing is recorded. A negative amount lowers the entry, but not below 0.
void CoinBalance::CalculateCoinsSpent(std::int32_t amount) {
    const int level = host_.levelNumber();
    if (!isLevel(level)) return;
    shell::StateStore& state = host_.state();
    record::Array& ledger = state.fields().SpentCount;
    record::Value& entry = levelListEntry(ledger, level);
    entry = clampCoins(std::int64_t{levelListValue(entry)} + amount);
    state.stateRecord()["SpentCount"] = ledger;
}

std::int32_t CoinBalance::spentIn(int level) const {
    if (!isLevel(level)) return 0;
    return levelListValue(host_.state().fields().SpentCount.at(static_cast<std::size_t>(level)));
}

std::int32_t CoinBalance::takeSpentAtCompletion(int level, bool firstCompletion) {
    if (!isLevel(level)) return 0;
    const std::int32_t spent = spentIn(level);
    // A repeat completion only reads: the entry stays and later spending adds to it.
    if (!firstCompletion) return spent;
    host_.logSpendCoinsEvent(spent, level);
    shell::StateStore& state = host_.state();
    record::Array& ledger = state.fields().SpentCount;
    // `spent` was read before this, so an entry of 40 is logged and returned as 40 although the
    // ledger now holds 0.
    levelListEntry(ledger, level) = 0;
    state.stateRecord()["SpentCount"] = ledger;
    return spent;
}

}  // namespace qv::economy
