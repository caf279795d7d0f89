// Data_1, level 1's state object: the shared fields of every level (LevelState) and level 1's
// flag families, each member named as its record key (`obj_taken[3]` is "obj_taken3"). One
// instance per loaded package, owned by the level's root.
#pragma once

#include <array>

#include "level/runtime/level_state.h"

namespace qv::level::level1 {

class Data_1 : public runtime::LevelState {
public:
    static constexpr int kItems = 10;  // level 1's items are 1 .. 10

    // Index N is field N; index 0 is unused.
    std::array<bool, 36> obj_taken{};       // item N is in the inventory
    std::array<bool, 13> i_hit{};           // an item was used on receptacle N
    std::array<bool, 36> obj_hit{};         // slot N of a holder is filled
    std::array<bool, 11> puzzlesolved{};    // puzzle or step N is done (8: the exit door)
    std::array<bool, 12> num_Corrected{};   // number puzzle N is right ("numN_Corrected")
    std::array<bool, 7> open{};             // one-time prompt N was answered
    // Fields of the level template that level 1 never sets.
    std::array<bool, 5> symbol_hit{};
    bool symbolsolved = false;
    std::array<bool, 3> boxlever_hit{};
    bool boxleversolved = false;
    std::array<bool, 5> doorlever_hit{};
    bool doorleversolved = false;
    std::array<bool, 8> Clue_Saw{};  // "Clue1_Saw" .. "Clue7_Saw"

    int itemCount() const override { return kItems; }
    std::vector<Flag> flags() override;
    Flag doorFlag() override { return {"puzzlesolved8", &puzzlesolved[8]}; }
};

}  // namespace qv::level::level1
