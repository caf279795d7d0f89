// Level completion, step by step in the game's order; see level_completion.h.
#include "shell/level_completion.h"

#include <memory>
#include <string>

#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "shell/game_shell.h"
#include "shell/level_cache.h"

namespace qv::shell {
namespace {

using display::EventType;

std::uint32_t nextPromoPage(std::uint32_t page) {
    return page + 1 > LevelCompletion::kPromoPages ? 1 : page + 1;
}

}  // namespace

void LevelCompletion::shared_object(int level) {
    // A report of a number that is no level (a damaged package) books nothing.
    if (!isLevelNumber(level)) return;
    StateFields& f = shell_.fields();
    record::Map& rec = shell_.stateRecord();
    const int ssst = shell_.ssst();
    level::LevelRoot* root = shell_.MainRefMc();
    level::LevelSceneClip* scene = root ? root->gameMc.get() : nullptr;
    display::Clip* panel = scene ? scene->mcGameCong.get() : nullptr;

    // 1, 2. The completed level is listed; the packages of the others completed go.
    f.DeleteCheckArray.push(std::int32_t{ssst});
    rec["DeleteCheckArray"] = f.DeleteCheckArray;
    shell_.DeleteFileCheck(ssst);
    // 3. The level starts afresh next time.
    shell_.state().clearLevelRecord(level);
    // 4. The promotion tile turns one page per completion.
    if (panel) {
        if (auto promo = std::dynamic_pointer_cast<display::Clip>(panel->findByPath("promo1"))) {
            promo->gotoAndStop(static_cast<int>(f.fpromo1));
        }
    }
    f.fpromo1 = nextPromoPage(f.fpromo1);
    rec["fpromo1"] = f.fpromo1;
    f.fpromo2 = nextPromoPage(f.fpromo2);
    rec["fpromo2"] = f.fpromo2;
    // 5. The panel's buttons.
    wirePanel();
    // 6. The level's record is let go.
    if (root) root->bbj = record::Map();
    if (scene && scene->sharedobj) scene->sharedobj->data.reset();
    // 7, 8. The coins spent in it; on the first completion logged and reset.
    const std::string key = "Game" + std::to_string(level);
    const bool first = !f.CompletedLevels.has(key);
    UseCoinCount = shell_.coins().takeSpentAtCompletion(ssst, first);
    if (first) shell_.storeData1();
    // 9. The next level is open.
    More_object();
    // 10. Completed.
    f.CompletedLevels[key] = true;
    rec["completed"] = f.CompletedLevels;
    shell_.storeData1();
    // 11, 12.
    shell_.ShowPromo();
    shell_.Calc_total_levels();
    // 13 to 15. Bonus, rating and the promotion check.
    shell_.offerLevelBonus(level, UseCoinCount);
    shell_.RateStrategy(level);
    if (f.LearderValue == 3 && !f.remindLater) shell_.newgamepromotionHandler();
    // 16, 17. No longer in progress; analytics.
    f.arrcurrentLevel.pop();
    rec["arrcurrentLevel"] = f.arrcurrentLevel;
    shell_.logLevelEndEvent(std::to_string(level));
    // 18, 19. The cloud and the leaderboard.
    shell_.CheckNetBeforeSave();
    if (shell_.isConnectedToGames) shell_.submitScore();
    // 20.
    if (scene && scene->mcSettings) scene->mcSettings->setVisible(false);
    // 21. The title music, unless the player has gone on (next, play again) in that second.
    std::weak_ptr<display::DisplayObject> completed;
    if (root) completed = root->shared_from_this();
    shell_.delayedCalls().after(kTitleMusicDelayMs, [this, completed] {
        level::LevelRoot* now = shell_.MainRefMc();
        if (!now || completed.lock().get() != now) return;
        if (!now->gameMc || now->gameMc->currentLabel() != "cong") return;
        shell_.mainplaysound();
    });
}

void LevelCompletion::wirePanel() {
    level::LevelRoot* root = shell_.MainRefMc();
    display::Clip* panel = root && root->gameMc ? root->gameMc->mcGameCong.get() : nullptr;
    if (!panel) return;
    auto wire = [panel](const char* path, EventType type, std::function<void()> action) {
        if (auto control = panel->findByPath(path)) {
            control->addEventListener(type, "shell", [action = std::move(action)](const display::Event&) { action(); });
        }
    };
    wire("promo1.btn", EventType::Press, [this] { shell_.newpromocongfun(); });
    wire("support", EventType::Tap, [this] { shell_.ContactFun2(); });
    wire("share_btn", EventType::Tap, [this] { shell_.share_btnFun(); });
    wire("playagnbtn3", EventType::Tap, [this] { shell_.playagnfn(); });
}

void LevelCompletion::More_object() {
    level::LevelRoot* root = shell_.MainRefMc();
    display::Clip* panel = root && root->gameMc ? root->gameMc->mcGameCong.get() : nullptr;
    if (!panel || !panel->findByPath("mccs")) return;
    StateFields& f = shell_.fields();
    const std::int32_t next = shell_.levelEntry().str() + 1;
    if (!f.isWaitingTimeArr.contains(next)) f.isWaitingTimeArr.push(next);
    shell_.stateRecord()["isWaitingTimeArr"] = f.isWaitingTimeArr;
    shell_.storeData1();
}

}  // namespace qv::shell
