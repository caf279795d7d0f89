// Level 1's scene navigation on the real QGame1 package: every row of the tap dispatch, the
// back arrow of every close-up, the examine view, the spent hotspots of the room, the resume
// in every scene and what blocks navigation.
#include <gtest/gtest.h>

#include "level_runtime/level1_fixture.h"

namespace qv::level::test {
namespace {

using record::Map;

constexpr std::array<const char*, 10> kHotspots = {"zoom1", "zoom2", "zoom4", "zoom5", "zoom6",
                                                   "zoom7", "zoom8", "zoom9", "zoom12", "zoom13"};

class Navigation : public Level1Fixture {
protected:
    int arrowSounds() {
        int n = 0;
        for (const auto& name : host.output().played()) n += name == "arrowsnd_2" ? 1 : 0;
        // Let every effect end, so the next one finds a free channel.
        for (int channel = 0; channel < 16; ++channel) host.output().finish(channel);
        return n;
    }
    // The three-slot holder of the current scene, made to show `label`.
    void holderShows(const std::string& label) {
        holder9_ = standIn("puz9", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"other", 4}});
        holder9_->gotoAndStop(label);
    }
    std::shared_ptr<display::Clip> holder9_;
};

TEST_F(Navigation, EveryHotspotOpensItsCloseUpAndItsBackArrowReturnsToTheRoom) {
    play();
    for (const char* name : kHotspots) {
        SCOPED_TRACE(name);
        ASSERT_EQ(scene().currentLabel(), "main1");
        const int sounds = arrowSounds();
        tap(name);  // through the stage's hit test, as a finger
        EXPECT_EQ(scene().currentLabel(), name);
        EXPECT_EQ(arrowSounds(), sounds + 1);
        EXPECT_EQ(game().backFrame, "main1");
        EXPECT_EQ(record()["labelname"].asText(), name);
        EXPECT_EQ(record()["saved"].asText(), "saved");
        ASSERT_NE(find("downbtn"), nullptr);
        tap("downbtn");
        EXPECT_EQ(scene().currentLabel(), "main1");
        EXPECT_EQ(arrowSounds(), sounds + 2);
        EXPECT_EQ(record()["labelname"].asText(), "main1");
    }
}

TEST_F(Navigation, TheDispatchGoesOnlyToTheLevelsScenesByExactName) {
    struct Case {
        const char* from;
        const char* name;
        const char* to;
        int sounds;
    } cases[] = {
        {"zoom4", "main1", "main1", 1},
        {"main1", "zoom5", "zoom5", 1},
        {"main1", "cong", "main1", 1},      // a screen is never reached: no completion
        {"main1", "main", "main1", 1},
        {"main1", "main3", "main1", 1},     // a template view of the timeline, not a scene
        {"main1", "zoom3", "main1", 1},     // a view level 1 does not use
        {"main1", "btnzoom1", "main1", 1},  // "zoom" inside a longer name: no such scene
        {"main1", "zoom", "main1", 1},
        {"main1", "door", "main1", 0},
        {"zoom7", "room", "zoom7", 0},
        {"zoom7", "", "zoom7", 0},
    };
    play();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.name);
        scene().gotoAndStop(c.from);
        const int sounds = arrowSounds();
        game().navigateByName(c.name);
        EXPECT_EQ(scene().currentLabel(), c.to);
        EXPECT_EQ(arrowSounds(), sounds + c.sounds);
    }
    EXPECT_FALSE(scene().gameFinished());
    for (const auto& line : host.log) EXPECT_NE(line.rfind("shared_object", 0), 0u) << line;
}

TEST_F(Navigation, TheHolderDecidesWhereZoom9Leads) {
    struct Case {
        const char* shows;
        const char* to;
    } cases[] = {{"a1", "zoom9"}, {"a2", "zoom12"}, {"a3", "zoom9"}, {"other", "main1"}};
    play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        holderShows(c.shows);
        const int sounds = arrowSounds();
        game().navigateByName("zoom9");
        EXPECT_EQ(scene().currentLabel(), c.to);
        EXPECT_EQ(arrowSounds(), sounds + 1) << "the sound plays even where it leads nowhere";
        scene().gotoAndStop("main1");
    }
}

TEST_F(Navigation, BackArrowAndCloseButtonWaitForTheTutorial) {
    // Guided play, resumed in a close-up.
    host.records[1] = Map{{"saved", "saved"}, {"labelname", "zoom6"}, {"promo_var", true}, {"open1", true},
                          {"starttuto", true}};
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    ASSERT_EQ(scene().currentLabel(), "zoom6");
    EXPECT_FALSE(game().closecheck);
    const int sounds = arrowSounds();
    tap("downbtn");
    EXPECT_EQ(scene().currentLabel(), "zoom6");
    EXPECT_EQ(arrowSounds(), sounds) << "not even the sound";
    game().closecheck = true;  // as the hint engine does when it points at the arrow
    tap("downbtn");
    EXPECT_EQ(scene().currentLabel(), "main1");
    // The tutorial's skip button on screen: entering a close-up makes no arrow sound.
    ASSERT_TRUE(find("tutorialskip")->visible());
    const int before = arrowSounds();
    tap("zoom2");
    EXPECT_EQ(scene().currentLabel(), "zoom2");
    EXPECT_EQ(arrowSounds(), before);
    tap("downbtn");
    EXPECT_EQ(arrowSounds(), before + 1) << "the back arrow always sounds";
}

TEST_F(Navigation, TheRoomHidesItsSpentHotspots) {
    struct Case {
        const char* flag;
        std::vector<const char*> hidden;
    } cases[] = {
        {"puzzlesolved3", {"zoom4"}}, {"obj_taken1", {"zoom13"}}, {"obj_taken3", {"zoom2"}},
        {"obj_taken7", {"zoom7"}},    {"obj_taken5", {"zoom5"}},  {"obj_taken8", {"zoom8"}},
        {"obj_taken2", {"zoom1"}},    {"obj_taken6", {"zoom6"}},  {"obj_taken9", {}},
        {"obj_taken10", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        play({{c.flag, true}});
        for (const char* name : kHotspots) {
            const bool spent = std::find(c.hidden.begin(), c.hidden.end(), std::string_view(name)) != c.hidden.end();
            EXPECT_EQ(find(name)->visible(), !spent) << name;
        }
        removeLevel();
    }
    // Items 9 and 10 both taken: the two over the door go, with the holder's own control.
    play({{"puzzlesolved7", true}, {"num4_Corrected", true}, {"obj_taken9", true}, {"obj_taken10", true}});
    tap("zoom4");
    tap("downbtn");  // the room's entry again
    EXPECT_FALSE(find("zoom9")->visible());
    EXPECT_FALSE(find("zoom12")->visible());
    ASSERT_EQ(clip("puz9")->currentLabel(), "a3");
    EXPECT_FALSE(find("puz9.zoom9")->visible());
    EXPECT_TRUE(find("zoom4")->visible());
}

TEST_F(Navigation, TheExitDoorIsReachedOnlyOnceTheHotspotsOverItAreHidden) {
    play();
    tap("door");
    EXPECT_NE(scene().currentLabel(), "main1") << "the holder's hotspots cover the door";
    EXPECT_FALSE(record()["puzzlesolved8"].asBool());
    removeLevel();
    play({{"obj_taken9", true}, {"obj_taken10", true}});
    tap("door");
    EXPECT_TRUE(record()["puzzlesolved8"].asBool());
}

TEST_F(Navigation, AHotspotIsOneControlWhereverItIsTouched) {
    play();
    auto spot = find("zoom5");
    const auto b = spot->stageBounds();
    for (display::Point p : {display::Point{b.x + 3, b.y + 3}, display::Point{b.x + b.width - 6, b.y + 6},
                             display::Point{b.x + b.width / 2, b.y + b.height / 2}}) {
        scene().gotoAndStop("main1");
        ASSERT_TRUE(tapAt(p));
        EXPECT_EQ(scene().currentLabel(), "zoom5");
    }
}

TEST_F(Navigation, NothingNavigatesUnderTheInputLock) {
    play();
    scene().state().enablefalse();
    tap("zoom1");
    EXPECT_EQ(scene().currentLabel(), "main1");
    scene().state().enabletrue();
    tap("zoom1");
    EXPECT_EQ(scene().currentLabel(), "zoom1");
}

TEST_F(Navigation, ARingPuzzleCloseUpHidesTheInventoryBarUntilLeft) {
    play();
    tap("zoom12");
    ASSERT_EQ(scene().currentLabel(), "zoom12");
    EXPECT_FALSE(find("scrollMc")->visible());
    EXPECT_FALSE(find("ZelUI")->visible());
    tap("downbtn");
    EXPECT_TRUE(find("scrollMc")->visible());
    EXPECT_TRUE(find("ZelUI")->visible());
}

TEST_F(Navigation, TheExamineViewReturnsWhereItWasOpenedWithItsSlotShownAgain) {
    play();
    auto slot = clip("mcContent.mcContainer.i3");
    slot->setVisible(true);
    tap("zoom4");
    game().openExamineView(*slot);
    EXPECT_EQ(scene().currentLabel(), "iner1");
    EXPECT_FALSE(slot->visible());
    EXPECT_EQ(game().lastFrame, "zoom4");
    EXPECT_EQ(game().lastobj, "i3");
    EXPECT_EQ(record()["labelname"].asText(), "iner1");
    tap("closeBtn");
    EXPECT_EQ(scene().currentLabel(), "zoom4");
    EXPECT_TRUE(slot->visible());
    tap("downbtn");
    EXPECT_EQ(scene().currentLabel(), "main1");
}

TEST_F(Navigation, EveryStoredSceneResumesTwiceTheSameAndStaysLeavable) {
    for (auto label : level1::GameMc_1::kScenes) {
        const std::string name(label);
        SCOPED_TRACE(name);
        for (int round = 0; round < 2; ++round) {
            play({{"labelname", name}});
            EXPECT_EQ(scene().currentLabel(), name);
            EXPECT_EQ(record()["labelname"].asText(), name);
            EXPECT_EQ(game().lastFrame, "");
            if (name != "main1") {
                // The close-ups set their back target; the examine view, opened from nowhere
                // known, closes to the room.
                tap(name == "iner1" ? "closeBtn" : "downbtn");
                EXPECT_EQ(scene().currentLabel(), "main1");
            }
            removeLevel();
        }
    }
}

}  // namespace
}  // namespace qv::level::test
