// The economy's view of the shell; see shell_economy.h.
#include "shell/shell_economy.h"

#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "shell/game_shell.h"

namespace qv::shell {
namespace {

// The newest panel a placeholder holds: panels are added to it at each title visit.
display::Clip* newestPanel(GameShell& shell, const char* placeholder) {
    // Null covers two cases here: nothing at that path, or something there that is not a clip.
    auto holder = std::dynamic_pointer_cast<display::Clip>(shell.findByPath(placeholder));
    if (!holder) return nullptr;
    const auto& children = holder->children();
    // Walks from the last child, the most recently added, to the first: for clip A, a text, clip
    // B, a text, the answer is B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // The kind test is what makes the static_cast valid. The returned pointer owns nothing and
        // lasts only as long as the holder keeps that child.
        if ((*it)->kind() == display::ObjectKind::Clip) return static_cast<display::Clip*>(it->get());
    }
    return nullptr;
}

}  // namespace

StateStore& ShellEconomy::state() { return shell_.state(); }
int ShellEconomy::screenFrame() const { return shell_.currentFrame(); }
bool ShellEconomy::inLevel() const { return shell_.inLevel(); }
int ShellEconomy::levelNumber() const { return shell_.ssst(); }
level::CommonCode* ShellEconomy::bridge() { return shell_.commonObj(); }
bool ShellEconomy::appActive() const { return shell_.appActive(); }
void ShellEconomy::deActivate() { shell_.deActivate(); }
void ShellEconomy::continueFun() { shell_.continueFun(); }
void ShellEconomy::logSpendCoinsEvent(int spent, int level) {
    shell_.logSpendCoinsEvent(std::to_string(spent), std::to_string(level));  // numbers go as decimal text
}
void ShellEconomy::logRewardVideoClickedEvent() { shell_.logRewardVideoClickedEvent(); }
void ShellEconomy::CheckNetBeforeSave() { shell_.CheckNetBeforeSave(); }

// Looked up anew on each call rather than cached, because a later title visit adds another panel
// and the older one is no longer the one to update.
display::DisplayObject* ShellEconomy::titlePanel() { return newestPanel(shell_, "titlemc"); }
display::Clip* ShellEconomy::earnCoinsPanel() { return newestPanel(shell_, "earnmc1"); }
display::DisplayObject* ShellEconomy::levelCoinCounter() {
    return shell_.findByPath("MC.mcGamePlayUiContainer.coinT.txtCoins").get();
}
display::Clip* ShellEconomy::hintContainer() { return newestPanel(shell_, "Hmc1"); }
display::Clip* ShellEconomy::hintPanel() {
    display::Clip* container = hintContainer();
    // mcHintPuzzle is searched for inside the newest container only, so an older container's panel
    // is never returned. Without a container, or if the part is not a clip, the result is null.
    return container ? dynamic_cast<display::Clip*>(container->findByPath("mcHintPuzzle").get()) : nullptr;
}
std::string ShellEconomy::language() const { return shell_.languge(); }
void ShellEconomy::openLink(const std::string& url) {
    // The opener is optional in the services; when it is unset the request is dropped.
    if (shell_.services().openLink) shell_.services().openLink(url);
}
// The click effect comes with the shell's sounds.
void ShellEconomy::clickSound() {}
display::Clip* ShellEconomy::levelCoinFloat() {
    // Each dot in the path steps into a child; if a step is missing or the end is not a clip, the
    // caller gets null.
    return dynamic_cast<display::Clip*>(shell_.findByPath("MC.mcGamePlayUiContainer.numtext").get());
}
display::Clip* ShellEconomy::gallery() { return shell_.child<display::Clip>("TGame1").get(); }
display::Clip* ShellEconomy::titleClip(const char* name) { return shell_.child<display::Clip>(name).get(); }
// Taken from the shell's delayed calls, not from services().scheduler, so economy timers run on
// the same clock as those calls.
time::Scheduler& ShellEconomy::gameClock() { return shell_.delayedCalls().scheduler(); }
void ShellEconomy::playSound(const std::string& className) { shell_.Playsound(className); }
void ShellEconomy::logLevelBonusEvent() { shell_.logLevelBonusEvent(); }
display::Clip* ShellEconomy::levelBonusPopup() { return shell_.child<display::Clip>("levelBonus").get(); }
display::DisplayObject* ShellEconomy::levelCompleteCoinCounter() {
    level::LevelRoot* root = shell_.MainRefMc();
    // Root, scene and panel are tested in turn, since each may be absent; the counter is looked up
    // only when all three exist.
    display::Clip* panel = root && root->gameMc ? root->gameMc->mcGameCong.get() : nullptr;
    return panel ? panel->findByPath("coinT.txtCoins").get() : nullptr;
}
display::Clip* ShellEconomy::adspanel() { return dynamic_cast<display::Clip*>(shell_.findByPath("adspanel").get()); }

}  // namespace qv::shell
