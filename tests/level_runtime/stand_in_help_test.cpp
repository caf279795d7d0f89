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
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid);
        host.log.clear();
        press("BGhint");
        ASSERT_TRUE(logged(host, "hint 2 1 0"));
        ASSERT_TRUE(host.hintAnswer);
        host.hintAnswer(paid);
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
    press("BGhint");
    ASSERT_TRUE(host.hintAnswer);
    removeLevel();
    advance(100);
    host.hintAnswer(true);  // a late answer: no crash, nothing touched
    SUCCEED();
}

}  // namespace
}  // namespace qv::level::test
