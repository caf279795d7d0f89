// Level 1's progress meter: ten milestones of the level, each worth `incval` (10) per cent.
// The milestones are marked in `seeHintArr4` of Data_1 and never unmarked but by the level's
// reset; the percent goes into `pcount`, both stored in the level's record.
#pragma once

#include "level/level1/data_1.h"

namespace qv::level::level1 {

inline constexpr int kMilestones = 10;

// Whether milestone m (1 .. 10) is reached by the flags.
bool milestoneReached(const Data_1& d, int m);
// Marks every milestone reached (loaderinc's part on the state).
void markMilestones(Data_1& d);
// The milestones marked, times `incval` (10 when it is no number in (0, 100]), within 0 .. 100.
int progressPercent(const Data_1& d);

}  // namespace qv::level::level1
