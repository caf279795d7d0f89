// Level 1's hint decision tables; see hint_conditions.h.
#include "level/level1/hint_conditions.h"

namespace qv::level::level1 {
namespace {

// Picks one hint by running ordered rules over the facts and returning the first that matches.
// chooseHint dispatches on the scene label: free hands and back arrows come straight from it,
// while the receptacle scenes go through conditionCheck, which lets chainFor answer only while the
// scene's puzzle clip is at "a1". The chains share stickChain and skullsToFetch, where the form
// None means nothing is left to fetch and the caller goes on to its own steps. The order of the
// tests is the order in which the player is led, so moving one changes the hints. Nothing is
// stored between calls.
HintChoice hand(int page) { return {.form = HintForm::Hand, .page = page}; }
HintChoice backArrow() { return {.form = HintForm::BackArrow}; }
HintChoice toRoom(int hid, int id) { return {.form = HintForm::GoToRoom, .hid = hid, .zoomId = id}; }
HintChoice item(int which, int id) { return {.form = HintForm::Item, .zoomId = id, .item = which}; }
HintChoice text(int page, int id) { return {.form = HintForm::Text, .zoomId = id, .page = page}; }

// The stick and the lamp, shared by several chains: first the stick, then what it frees.
HintChoice stickChain(const Data_1& d, bool withLamp) {
    if (!d.obj_taken[3]) return toRoom(1, 2);
    if (!d.i_hit[3]) {
        HintChoice c = item(3, 3);
        c.inRoom = true;  // the stick is used in the room
        return c;
    }
    if (!d.obj_taken[4]) return toRoom(10, 4);
    // Scene "zoom4" passes withLamp as false because it is where item 4 goes and has its own hint
    // for that; the other callers need the lamp used first.
    if (withLamp && !d.i_hit[4]) return toRoom(6, 6);
    return {};
}

// The three skulls of the cabinet, as far as fetching them goes.
HintChoice skullsToFetch(const Data_1& d) {
    if (!d.obj_taken[6]) return toRoom(2, 8);
    if (!d.obj_taken[7]) return toRoom(4, 9);
    // Item 5 comes last because it depends on the whole stick and lamp chain: with 6 and 7 taken
    // and that chain done, the result is toRoom(7, 10).
    if (!d.obj_taken[5]) {
        const HintChoice s = stickChain(d, true);
        return s.form != HintForm::None ? s : toRoom(7, 10);
    }
    return {};
}

HintChoice chainFor(const HintFacts& f) {
    const Data_1& d = *f.data;
    const std::string_view l = f.label;
    if (l == "main1") return item(3, 1);
    if (l == "zoom4") {
        const HintChoice s = stickChain(d, false);
        if (s.form != HintForm::None) return s;
        return d.obj_taken[4] ? item(4, 5) : HintChoice{};
    }
    if (l == "zoom5") {
        const HintChoice s = stickChain(d, true);
        if (s.form != HintForm::None) return s;
        if (f.tutorial && d.i_hit[4]) return {.form = HintForm::LockAnimation};
        return text(3, 7);
    }
    if (l == "zoom8") {
        const HintChoice fetch = skullsToFetch(d);
        if (fetch.form != HintForm::None) return fetch;
        if (!d.i_hit[5]) return item(5, 11);
        if (!d.i_hit[6]) return item(6, 12);
        if (!d.i_hit[7]) return item(7, 13);
        return {};
    }
    if (l == "zoom9") {
        // Applies only while none of the three items is taken. After that, an item in hand is
        // placed before another is fetched: with just item 2 taken the hint is item(2, 17), and
        // once obj_hit[1] is set it becomes toRoom(5, 15). Item and place numbers differ: 2 goes
        // to place 1, 1 to place 2, 8 to place 3.
        if (!d.obj_taken[2] && !d.obj_taken[1] && !d.obj_taken[8]) return toRoom(3, 14);
        if (d.obj_taken[2] && !d.obj_hit[1]) return item(2, 17);
        if (d.obj_taken[1] && !d.obj_hit[2]) return item(1, 18);
        if (d.obj_taken[8] && !d.obj_hit[3]) return item(8, 19);
        if (!d.obj_taken[1]) return toRoom(5, 15);
        if (!d.obj_taken[2]) return toRoom(3, 16);
        if (!d.obj_taken[8]) {
            const HintChoice fetch = skullsToFetch(d);
            return fetch.form != HintForm::None ? fetch : toRoom(8, 16);
        }
        return {};
    }
    if (l == "zoom12") return text(6, 20);
    return {};
}

// The clip whose first state ("a1") opens the scene's chain.
std::string_view chainClip(std::string_view label) {
    if (label == "main1") return "puz2";
    if (label == "zoom4") return "puz4";
    if (label == "zoom5") return "puz5";
    if (label == "zoom8") return "puz8";
    if (label == "zoom9") return "puz9";
    return {};
}

// A box that opens, then its item, then the way back.
HintChoice boxScene(const std::string& state, bool opened, bool itemTaken, int closedPage, int itemPage) {
    // State "a1" with the box already opened matches neither test and gives None, as the item
    // cannot be pointed at yet.
    if (state == "a1" && !opened) return hand(closedPage);
    if (state == "a2") return itemTaken ? backArrow() : hand(itemPage);
    return {};
}

HintChoice roomHint(const HintFacts& f) {
    const Data_1& d = *f.data;
    // Comes before the hotspot search, so a stick in hand outranks every glow. At "a1"
    // conditionCheck yields item(3, 1); past it, the hand points with page 10.
    if (d.obj_taken[3] && !d.obj_taken[4]) return f.stateOf("puz2") == "a1" ? conditionCheck(f) : hand(10);
    for (std::size_t i = 1; i < f.hotspotOffered.size(); ++i) {
        // The index serves as the glow page, not the zoom number: i = 3 means hotspot "zoom1" and
        // hid 3.
        if (f.hotspotOffered[i]) return {.form = HintForm::Glow, .hid = static_cast<int>(i)};
    }
    for (std::size_t j = 1; j < NewInvHint.size(); ++j) {
        // Item 9 gets id 3009, clear of the chains' ids 1 to 20, so its key differs from theirs.
        if (f.lastItemOffered[j]) return item(NewInvHint[j], NewInvHint[j] + 3000);
    }
    return {.form = HintForm::Note};
}

}  // namespace

int HintChoice::kind() const {
    switch (form) {
        case HintForm::Glow: return 0;
        case HintForm::Item: return 1;
        case HintForm::GoToRoom: return 2;
        case HintForm::Text: return 4;
        // The free forms and None give -1, which makes paid() false.
        default: return -1;
    }
}

HintChoice conditionCheck(const HintFacts& f) {
    if (!f.data) return {};
    if (f.label == "zoom12") return chainFor(f);  // the ring puzzle has no state clip
    const std::string_view clip = chainClip(f.label);
    // stateOf is tested before the call because calling an empty std::function throws. Scenes
    // without a chain clip end here with None.
    if (clip.empty() || !f.stateOf || f.stateOf(clip) != "a1") return {};
    return chainFor(f);
}

HintChoice chooseHint(const HintFacts& f) {
    if (!f.data || !f.stateOf) return {};
    const Data_1& d = *f.data;
    const std::string_view l = f.label;
    auto state = [&](std::string_view clip) { return f.stateOf(clip); };
    if (l == "main1") return roomHint(f);
    if (l == "zoom2") return d.obj_taken[3] ? backArrow() : hand(2);
    if (l == "zoom6") return d.obj_taken[6] ? backArrow() : hand(3);
    if (l == "zoom1") return boxScene(state("puz1"), d.puzzlesolved[2], d.obj_taken[2], 4, 5);
    if (l == "zoom7") return boxScene(state("puz7"), d.puzzlesolved[5], d.obj_taken[7], 6, 7);
    if (l == "zoom13") return boxScene(state("puz13"), d.puzzlesolved[1], d.obj_taken[1], 8, 9);
    if (l == "zoom4") return state("puz4") == "a2" ? backArrow() : conditionCheck(f);
    if (l == "zoom5") {
        if (state("puz5") == "a2") return d.obj_taken[5] ? backArrow() : hand(11);
        return conditionCheck(f);
    }
    if (l == "zoom8") {
        if (state("puz8") == "a2") return d.obj_taken[8] ? backArrow() : hand(12);
        return conditionCheck(f);
    }
    if (l == "zoom9") {
        const std::string s = state("puz9");
        if (s == "a2") return hand(13);
        // Both items must be taken before the arrow shows; with only one, the hand stays.
        if (s == "a3") return d.obj_taken[9] && d.obj_taken[10] ? backArrow() : hand(14);
        return conditionCheck(f);
    }
    if (l == "zoom12") return conditionCheck(f);
    if (l == "iner1") return state("clue") == "a1" ? hand(15) : backArrow();
    return {};
}

}  // namespace qv::level::level1
