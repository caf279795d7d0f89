// Level 1's hint decision tables: which hint the engine shows for the current scene and the
// level's flags. Pure: the engine gathers the facts (scene, flags, the states of the puzzle
// clips, the room's open hotspots, the scroll in the inventory) and shows what comes back.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "level/level1/data_1.h"

namespace qv::level::level1 {

// What a hint shows. The four paid forms carry the hint kind of the hint service (`ComeId`).
enum class HintForm {
    None,           // no rule applies
    Hand,           // free: a hand on an object of the close-up, page `page`
    BackArrow,      // free: the glow on the back arrow
    LockAnimation,  // free, guided tutorial only: the code lock's own hint animation
    Note,           // the room has nothing left to suggest
    Glow,           // kind 0: a glow on a room hotspot, page `hid`
    Item,           // kind 1: an inventory item (`item`) and where it goes
    GoToRoom,       // kind 2: to the room, then the glow of page `hid`
    Text,           // kind 4: a text page (`page`)
};

struct HintChoice {
    HintForm form = HintForm::None;
    int hid = 0;     // room glow page (HID)
    int zoomId = 0;  // hint id of close-up and item hints (zoomID)
    int item = 0;    // item of an item hint (invDisNo)
    int page = 0;    // hand page (DummyNo) or text page
    bool inRoom = false;  // an item hint that the room must show (the stick, from a close-up)

    // The kind the hint service files the key under (ComeId); -1 for the free forms.
    int kind() const;
    bool paid() const { return kind() >= 0; }
    // The id of its key: HID for a room glow, zoomID for the others.
    int keyId() const { return form == HintForm::Glow ? hid : zoomId; }
    bool operator==(const HintChoice&) const = default;
};

// The room's hotspot order: entry i names the hotspot "zoom" + entry (entry 0 unused).
inline constexpr std::array<std::string_view, 11> main1Arr = {"", "2", "6", "1", "7", "13", "4", "5", "8", "9", "12"};
// Items offered as the room's last hint (entry 0 unused).
inline constexpr std::array<int, 2> NewInvHint = {0, 9};

struct HintFacts {
    std::string label;  // the scene shown
    const Data_1* data = nullptr;
    // The label of a puzzle clip of the scene ("a1", "a2", "a3"), empty when it is not there.
    std::function<std::string(std::string_view clip)> stateOf;
    // Entry i: the room's hotspot of main1Arr[i] shows and is not taken out of the search.
    std::array<bool, 11> hotspotOffered{};
    // Entry j: item NewInvHint[j] shows in a visible slot and is not taken out of the search.
    std::array<bool, 2> lastItemOffered{};
    bool tutorial = false;  // guided play: the tutorial is not over
};

// The hint for the scene and the flags: the room's rules, the close-ups' table and chains.
HintChoice chooseHint(const HintFacts& facts);
// The receptacle chain of the scene (conditionCheck); None when its clip is not at "a1".
HintChoice conditionCheck(const HintFacts& facts);

}  // namespace qv::level::level1
