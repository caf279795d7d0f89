// Level 1's progress meter: the milestones and the percent, and the scene clip's two steps
// `loaderinc` (milestones) and `hintloadfun` (percent, record and heads-up meter); see
// progress_meter.h.
#include "level/level1/progress_meter.h"

#include <algorithm>
#include <cmath>

#include "level/level1/game_mc_1.h"

namespace qv::level::level1 {

bool milestoneReached(const Data_1& d, int m) {
    switch (m) {
        case 1: return d.obj_taken[3];
        case 2: return d.obj_taken[2];
        case 3: return d.i_hit[4];
        case 4: return d.obj_taken[5];
        case 5: return d.obj_taken[6];
        case 6: return d.obj_taken[7];
        case 7: return d.obj_taken[8];
        case 8: return d.obj_taken[9] && d.num_Corrected[4];
        case 9: return d.obj_taken[1];
        case 10: return d.puzzlesolved[8];
        default: return false;
    }
}

void markMilestones(Data_1& d) {
    // Every entry read and written is there, whatever length the list was given.
    while (d.seeHintArr4.size() < static_cast<std::size_t>(runtime::kMilestoneEntries)) {
        d.seeHintArr4.push(d.seeHintArr4.size() == 0 ? record::Value(std::string()) : record::Value(0));
    }
    for (int m = 1; m <= kMilestones; ++m) {
        if (milestoneReached(d, m)) d.seeHintArr4[static_cast<std::size_t>(m)] = 1;
    }
}

int progressPercent(const Data_1& d) {
    int reached = 0;
    for (int m = 1; m <= kMilestones && static_cast<std::size_t>(m) < d.seeHintArr4.size(); ++m) {
        if (d.seeHintArr4[static_cast<std::size_t>(m)].asInt() == 1) ++reached;
    }
    const double step = d.incval > 0 && d.incval <= 100 ? d.incval : 10;
    return std::clamp(static_cast<int>(std::lround(reached * step)), 0, 100);
}

void GameMc_1::loaderinc() { markMilestones(data()); }

void GameMc_1::hintloadfun() {
    Data_1& d = data();
    d.pcount = progressPercent(d);
    d.incval = 10;
    store("pcount", d.pcount);
    store("incval", d.incval);
    showProgress();
}

void GameMc_1::progressSetUp() {
    hints.setUp();
    loaderinc();
    hintloadfun();
}

void GameMc_1::refreshProgress() {
    loaderinc();
    hintloadfun();
}

}  // namespace qv::level::level1
