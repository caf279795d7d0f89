// Level 1's progress meter: the ten milestones and their percentages, one at a time and in the
// order of play, the meter's text and bar, the record, a restored meter that says more than
// the flags, restored values out of range, and a milestones list shorter than its entries.
#include <gtest/gtest.h>

#include "level/level1/progress_meter.h"
#include "level_runtime/level1_fixture.h"

namespace qv::level::test {
namespace {

using record::Map;

// The milestones in the order a player reaches them, with the flags each one needs.
struct Milestone {
    int m;
    std::vector<const char*> flags;
};
const Milestone kInOrder[] = {
    {1, {"obj_taken3"}}, {3, {"i_hit4"}},    {5, {"obj_taken6"}},  {6, {"obj_taken7"}},
    {4, {"obj_taken5"}}, {2, {"obj_taken2"}}, {9, {"obj_taken1"}}, {7, {"obj_taken8"}},
    {8, {"obj_taken9", "num4_Corrected"}}, {10, {"puzzlesolved8"}},
};

class Progress : public Level1Fixture {
protected:
    std::string meterText() { return text("ProgressMc.Txt"); }
    int barPage() { return clip("ProgressMc.lbar") ? clip("ProgressMc.lbar")->currentFrame() : 0; }
};

TEST(ProgressMilestones, EachMilestoneNeedsExactlyItsFlags) {
    for (const auto& [m, flags] : kInOrder) {
        SCOPED_TRACE(m);
        level1::Data_1 d;
        for (std::size_t missing = 0; missing < flags.size(); ++missing) {
            level1::Data_1 partial;
            for (std::size_t k = 0; k < flags.size(); ++k) {
                for (auto& [key, field] : partial.flags()) {
                    if (k != missing && key == flags[k]) *field = true;
                }
            }
            EXPECT_FALSE(level1::milestoneReached(partial, m)) << "without " << flags[missing];
        }
        for (auto& [key, field] : d.flags()) {
            for (const char* f : flags) *field = *field || key == f;
        }
        for (int other = 1; other <= level1::kMilestones; ++other) {
            EXPECT_EQ(level1::milestoneReached(d, other), other == m) << other;
        }
        level1::markMilestones(d);
        EXPECT_EQ(level1::progressPercent(d), 10);
    }
}

TEST(ProgressMilestones, MarksStayAndAShortListIsMadeWhole) {
    level1::Data_1 d;
    d.seeHintArr4 = record::Array();  // as a list cut short would be
    d.obj_taken[3] = true;
    level1::markMilestones(d);
    EXPECT_EQ(d.seeHintArr4.size(), static_cast<std::size_t>(runtime::kMilestoneEntries));
    d.obj_taken[3] = false;
    level1::markMilestones(d);
    EXPECT_EQ(level1::progressPercent(d), 10) << "a milestone is never unmarked";
    for (double bad : {0.0, -5.0, 250.0}) {
        d.incval = bad;
        EXPECT_EQ(level1::progressPercent(d), 10) << bad;
    }
    d.incval = 100;
    d.obj_taken[2] = true;
    level1::markMilestones(d);
    EXPECT_EQ(level1::progressPercent(d), 100) << "never past 100";
}

TEST_F(Progress, TheMeterShowsEveryStepOfAPlaythroughAndStoresIt) {
    play();
    EXPECT_EQ(meterText(), "0%");
    EXPECT_EQ(barPage(), 1) << "0 % draws the bar's first page";
    Map flags;
    int percent = 0;
    for (const auto& [m, keys] : kInOrder) {
        SCOPED_TRACE(m);
        for (const char* k : keys) flags[k] = true;
        removeLevel();
        play(flags);
        percent += 10;
        EXPECT_EQ(meterText(), std::to_string(percent) + "%");
        EXPECT_EQ(barPage(), percent);
        EXPECT_EQ(record()["pcount"].asInt(), percent);
        EXPECT_EQ(record()["incval"].asReal(), 10);
    }
}

TEST_F(Progress, RestoredValuesNeverDrawPastTheFlags) {
    struct Case {
        Map rec;
        const char* shows;
        int bar;
    } cases[] = {
        {{{"incval", 0}, {"pcount", 0}}, "0%", 1},
        {{{"incval", 0}, {"obj_taken3", true}}, "10%", 10},
        {{{"pcount", 90}}, "0%", 1},
        {{{"pcount", -20}, {"incval", "ten"}}, "0%", 1},
    };
    for (const auto& c : cases) {
        play(c.rec);
        EXPECT_EQ(meterText(), c.shows);
        EXPECT_EQ(barPage(), c.bar);
        EXPECT_EQ(record()["incval"].asReal(), 10);
        removeLevel();
    }
}

TEST_F(Progress, TheRoomAndTheBackArrowRefreshTheMeter) {
    play({{"labelname", "zoom2"}});
    game().data().obj_taken[3] = true;
    tap("downbtn");  // the back arrow: the display first, then the milestones
    EXPECT_EQ(scene().currentLabel(), "main1");
    EXPECT_EQ(meterText(), "10%") << "the room's own refresh counts the new milestone";
}

}  // namespace
}  // namespace qv::level::test
