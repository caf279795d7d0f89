// The hint service a level asks for paid hints (`deductHintPuzzleCoinsNE`), with its
// confirmation panel `mcHintPuzzleContainer_mc` (the newest in `Hmc1`; page 2 holds
// `mcHintPuzzle`: page 1 confirm, page 2 short of coins), the don't-ask box, the pay step
// `HintdeductCoinsNE` and the level's floating price.
//
// A hint is paid once: its `HintKey` (the level number and the hint id as decimal text, no
// separator) goes into `SarrShownHint` (kind 0, glows on a main-room hotspot) or
// `ZSarrShownHint` (every other kind), and a listed key is answered true at once, with no
// panel, no charge and no float. Hints cost 5 coins, nothing on level 1.
//
// The money rules: the pay step checks the balance again (too few by then: the panel's
// short-of-coins page) and charges through the coin balance, which takes the level's copy
// back first and writes the result into it. One request is pending at a time; it is answered
// once, and leaving the level drops it, so no answer reaches a level that is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "economy/coin_balance.h"
#include "economy/earn_coins_panel.h"
#include "economy/economy_host.h"
#include "economy/rewarded_videos.h"
#include "platform/display/event.h"
#include "platform/record/value.h"

namespace qv::economy {

// `HintKey`: "17" for level 1, hint 7; "123" for level 12, hint 3 (and for level 1, hint 23).
std::string HintKey(int level, int hintId);
// Whether `key` is in a list of paid keys (a number stored in the list counts by its digits).
bool hintKeyListed(const record::Array& list, const std::string& key);

class HintService {
public:
    static constexpr int kHintPrice = 5;
    static constexpr int kLedgerPerHint = 5;  // added to the level's ledger for every hint

    HintService(EconomyHost& host, CoinBalance& coins, RewardedVideos& videos, EarnCoinsPanel& earn)
        : host_(host), coins_(coins), videos_(videos), earn_(earn) {}

    // ---- fields, under the game's names
    int REQUIRED_HINT_PUZZLE_COINS = kHintPrice;  // the price of the request being handled
    bool isHintEnoughCoinAvaiableNE = false;      // the balance covered it when the panel opened
    std::function<void(bool)> HintfunSuccessNE;   // the pending request's answer
    int HpuzzNo = 0;                              // its hint id
    int BZoomID = 0;                              // its kind: 0 main-room glow, else other

    // A level asks for hint `hintId` of `kind`; `done(true)` once it is paid or found paid,
    // `done(false)` when the player closes the panel. The level number given is not used:
    // the key is formed with the level being played.
    void deductHintPuzzleCoinsNE(std::function<void(bool)> done, int level, int hintId, int kind);
    // The pay step.
    void HintdeductCoinsNE();
    // A press on the panel, by the pressed child.
    void hintPanelPress(const display::Event& event);

    // The title visit: no request is pending.
    void resetHintRequest();
    // The level is being left: its panels go and its request is dropped unanswered.
    void closeLevelPanels();

private:
    record::Array& listForKind(int kind);
    // Shows the container at its page 2 with the panel at `page`.
    display::Clip* showPanel(int page);
    void hideContainer();
    void answer(bool paid);
    void floatPrice();
    void toggleDontAsk(display::Clip& box);

    EconomyHost& host_;
    CoinBalance& coins_;
    RewardedVideos& videos_;
    EarnCoinsPanel& earn_;
    bool pending_ = false;  // a request waits for its answer
};

}  // namespace qv::economy
