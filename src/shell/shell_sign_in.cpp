// The sign-in area's adapter; see shell_sign_in.h.
#include "shell/shell_sign_in.h"

#include "shell/game_shell.h"
#include "shell/screen_panels.h"

namespace qv::shell {

// Connects the sign-in area to GameShell: each host call forwards to the shell, so the area keeps
// no second copy of the shell's flags or state. The leaderboard id is read from the configuration
// once, at construction, and is empty when a level is absent or has the wrong type.
std::string leaderboardId(const nlohmann::json& config) {
    if (!config.is_object() || !config.contains("gameServices")) return {};
    const nlohmann::json& gs = config["gameServices"];
    if (!gs.is_object() || !gs.contains("leaderboard") || !gs["leaderboard"].is_string()) return {};
    return gs["leaderboard"].get<std::string>();
}

// The shell's services must already be usable here, since the client, stage and configuration are
// taken from them at once.
ShellSignIn::ShellSignIn(GameShell& shell)
    : shell_(shell),
      signIn_(*this, shell.services().gameServices, shell.services().stage, leaderboardId(shell.services().config)) {}

StateStore& ShellSignIn::state() { return shell_.state(); }
int ShellSignIn::screenFrame() const { return shell_.currentFrame(); }
std::string ShellSignIn::language() const { return shell_.languge(); }
void ShellSignIn::btnSoundFun() { shell_.btnSoundFun(); }
void ShellSignIn::after(time::Millis delayMs, std::function<void()> task) {
    shell_.delayedCalls().after(delayMs, std::move(task));
}
// These three return references, so an assignment by the sign-in area changes the shell's own
// flag.
bool& ShellSignIn::isSignInFailed() { return shell_.isSignInFailed; }
bool& ShellSignIn::isConnectedToGames() { return shell_.isConnectedToGames; }
bool& ShellSignIn::isAutoCheck() { return shell_.isAutoCheck; }
// The raw pointer carries no ownership; it is good only while the clip is held elsewhere.
display::Clip* ShellSignIn::settingPanels() { return shell_.settingPanels().get(); }
display::Clip* ShellSignIn::overlay(const char* name) { return partOf(&shell_, name).get(); }
void ShellSignIn::CheckNetBeforeAutoSave() { shell_.CheckNetBeforeAutoSave(); }
void ShellSignIn::gameServicesAccountChanged(const std::string& playerId) {
    shell_.gameServicesAccountChanged(playerId);
}

}  // namespace qv::shell
