// The coin balance and the coins-spent ledger: `totalCoins` (saved as `tcoin`), the level's
// copy of it in the bridge while a level is loaded, the refresh `updateCoins` that brings
// every coin display and the state file up to date, `CalculateCoinsSpent` and the ledger
// `SpentCount`, and the debug reset `clearfun`.
//
// The balance and the level's copy: while a level is loaded, every change and check the shell
// makes first takes the level's copy back and then writes the result into it, so neither the
// level's own spends nor the shell's changes are ever lost to a stale value (`syncWithLevel`).
#pragma once

#include <cstdint>
#include <optional>

#include "economy/economy_host.h"
#include "platform/record/value.h"

namespace qv::economy {

// The record's lists with one entry per level (element 0 an empty text), as the game reads
// them: a number counts by its whole part, anything else as 0; a list cut short by an older
// file grows with zeros up to the entry asked for.
std::int32_t levelListValue(const record::Value& v);
record::Value& levelListEntry(record::Array& list, int level);

class CoinBalance {
public:
    explicit CoinBalance(EconomyHost& host) : host_(host) {}

    // The balance, with the level's copy taken back first while a level is loaded.
    std::int32_t totalCoins();
    // Whether the balance covers `price`; the same take-back first.
    bool canPay(std::int32_t price) { return totalCoins() >= price; }
    // Adds `amount` (no wrap past the largest balance) or subtracts `price` when the balance
    // covers it (false, nothing changed, when it does not). Both keep the level's copy equal
    // and set `tcoin`, without saving: the caller's refresh or save follows.
    void addCoins(std::int32_t amount);
    bool spendCoins(std::int32_t price);

    // Makes the balance and the level's copy one value (nothing outside a level). Only the
    // level changed its copy: the copy is taken. Only the shell changed the balance: it is
    // written into the copy. Both changed: both changes are kept.
    void syncWithLevel();
    // The level is being left, or the app pauses: the copy is taken back; a later level
    // starts from the balance it is handed.
    void takeCoinsBack();

    // The refresh, in the game's order: the earn-coins panel on frames 9 and 10, the title
    // panel on frame 9, the level's copy, coin counter and (when visible) the hint panel on
    // frame 11 in a level, the earn-coins panel again, then `tcoin` and a save.
    void updateCoins();
    // The debug reset: the balance and `tcoin` to 0, then the refresh.
    void clearfun();

    // Adds `amount` to the ledger entry of the level being played, into the record; no save.
    void CalculateCoinsSpent(std::int32_t amount);
    // The ledger entry of `level` as an integer (a non-number counts as 0; no level, 0).
    std::int32_t spentIn(int level) const;
    // At the completion of `level`: its entry, and on the first completion the analytics event
    // "COINS_SPENT" and the entry back to 0, into the record (the completion's save follows).
    std::int32_t takeSpentAtCompletion(int level, bool firstCompletion);

private:
    void setBalance(std::int64_t value);

    EconomyHost& host_;
    std::optional<std::int32_t> lastSynced_;  // the value balance and copy last shared
};

}  // namespace qv::economy
