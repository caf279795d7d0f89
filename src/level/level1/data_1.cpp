// Level 1's flag families by record key; see data_1.h.
#include "level/level1/data_1.h"

namespace qv::level::level1 {
namespace {

// Pairs each record key with the address of the bool behind it, so whoever holds the list reads
// and writes the fields directly. Index 0 is skipped: `num_Corrected`, with 12 elements, gives
// "num1_Corrected" to "num11_Corrected". The pointers hold only while this object lives.
template <std::size_t N>
void family(std::vector<runtime::LevelState::Flag>& out, const std::string& prefix, std::array<bool, N>& fields,
            const std::string& suffix = {}) {
    for (std::size_t i = 1; i < N; ++i) out.emplace_back(prefix + std::to_string(i) + suffix, &fields[i]);
}

}  // namespace

std::vector<runtime::LevelState::Flag> Data_1::flags() {
    std::vector<Flag> out;
    // The families and the three single flags make 129 entries, so the list fills without
    // reallocating.
    out.reserve(160);
    family(out, "open", open);
    family(out, "obj_taken", obj_taken);
    family(out, "i_hit", i_hit);
    family(out, "obj_hit", obj_hit);
    family(out, "symbol_hit", symbol_hit);
    out.emplace_back("symbolsolved", &symbolsolved);
    family(out, "boxlever_hit", boxlever_hit);
    out.emplace_back("boxleversolved", &boxleversolved);
    family(out, "doorlever_hit", doorlever_hit);
    out.emplace_back("doorleversolved", &doorleversolved);
    family(out, "Clue", Clue_Saw, "_Saw");
    family(out, "num", num_Corrected, "_Corrected");
    family(out, "puzzlesolved", puzzlesolved);
    return out;
}

}  // namespace qv::level::level1
