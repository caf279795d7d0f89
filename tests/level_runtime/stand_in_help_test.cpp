// The stand-in levels' help on the fake host: the hint button asks for the door's hint and a
// paid answer makes the door glow; the room's video button asks for the door's video
// solution; an answer that comes after the level is gone reaches nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_fixture.h"

namespace qv::level::test {
namespace {

bool logged(const FakeHost& host, const std::string& line) {
    return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
}

TEST_F(LevelFixture, TheStandInsHintButtonAsksForTheDoorsHintAndAPaidAnswerLightsTheDoor) {
    enter(2);
    advance(runtime::SceneClip::kGameStartDelay);
    ASSERT_TRUE(find("BGhint") && find("BGhint")->visibleOnStage());
    host.holdHints = true;
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid);
        host.hintRequests.clear();
        press("BGhint");
        ASSERT_EQ(host.hintRequests, (std::vector<FakeHost::HintRequest>{{2, 1, 0}}));
        ASSERT_TRUE(host.heldHint);
        host.heldHint(paid);
        EXPECT_EQ(find("door")->glow().has_value(), paid);
    }
}

TEST_F(LevelFixture, TheStandInsVideoButtonAsksForTheDoorsVideoSolution) {
    enter(7);
    advance(runtime::SceneClip::kGameStartDelay);
    tap("videoBtn");
    EXPECT_TRUE(logged(host, "skippuzzlefun 7 1"));
}

TEST_F(LevelFixture, AHintAnswerAfterTheStandInIsGoneReachesNothing) {
    enter(2);
    advance(runtime::SceneClip::kGameStartDelay);
    host.holdHints = true;
    press("BGhint");
    ASSERT_TRUE(host.heldHint);
    removeLevel();
    advance(100);
    host.heldHint(true);  // a late answer: no crash, nothing touched
    SUCCEED();
}

}  // namespace
}  // namespace qv::level::test
