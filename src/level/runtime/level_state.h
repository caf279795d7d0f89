// LevelState, the part of a level's state object that every level shares and the shared
// flows read and write: the scene clip it locks, the clock, the resume scene, the hint and
// inventory lists, the progress values and the tutorial switches. A level's own state class
// (Data_1 for level 1) derives from it and adds its flag families, which it lists for the
// reset and the restore by their record keys.
//
// The record a state is restored from is untrusted (a stored file, a cloud copy): restore
// takes only values of the right kind and range and leaves the defaults elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level/contract/level_root.h"
#include "platform/display/clip.h"
#include "platform/record/value.h"

namespace qv::level::runtime {

// Inventory slots run from 1 to this.
inline constexpr int kInventorySlots = 49;
// The progress milestones list: "" followed by 23 zeros, read and written at 1 .. 23.
inline constexpr int kMilestoneEntries = 24;

class LevelState : public LevelStateObject {
public:
    LevelState();
    ~LevelState() override = default;

    // A Boolean field and its record key (the field's name).
    using Flag = std::pair<std::string, bool*>;

    // ---- fields shared by every level, in the game's order, with their defaults
    std::weak_ptr<display::Clip> stageIns;  // the scene clip; target of the input lock
    double volumse = 1;
    bool vilambaram = false;
    int langvar = 1;
    int timeCount = 0;
    std::string currentlabel = "main1";
    std::string languge_C;
    record::Array arrShownHint;
    record::Array invShownHint;
    record::Array invFrameHint;
    bool promo_var = false;
    bool walkthroughvar = false;
    bool tutovar = false;
    bool starttuto = false;
    int pcount = 0;
    double incval = 10;
    record::Array seeHintArr4;
    int Gobj10 = 0;
    int puzzlesolved231 = 0;

    // Every field to its default, except stageIns, vilambaram, languge_C and Gobj10; three new
    // empty lists. seeHintArr4 gets its full length again, so every index the hint engine
    // reads and writes is there.
    void resets();
    // Copies a record that holds "saved" into the state. Idempotent.
    void restore(const record::Map& rec);

    // The input lock: one switch, not a counter. While it is on, the scene clip and all its
    // children take no touch, and no touch passes through the scene to what lies beneath.
    void enablefalse();
    void enabletrue();
    bool locked() const { return locked_; }

    // The highest item id of the level (inventory entries naming others are skipped).
    virtual int itemCount() const = 0;
    // The level's own Boolean fields, restored from and reset by their keys.
    virtual std::vector<Flag> flags() = 0;
    // The flag of the exit door, and its record key.
    virtual Flag doorFlag() = 0;

private:
    void restoreInventory(const record::Map& rec);
    bool locked_ = false;
};

// A fresh milestones list: "" followed by 23 zeros.
record::Array freshMilestones();

}  // namespace qv::level::runtime
