// The cloud save's adapter; see shell_cloud_sync.h.
#include "shell/shell_cloud_sync.h"

#include "platform/net/reachability_monitor.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/screen_panels.h"

namespace qv::shell {

namespace {

// A probe's answer must come within the cloud save's window.
constexpr time::Millis kProbeTimeoutMs = 3000;

// Lets the cloud save run a network monitor through the small start/stop interface it knows; the
// monitor reports reachability through the callback passed in.
class MonitorProbe final : public services::ReachabilityProbe {
public:
    // Probes are set 30 seconds apart, and connecting has the same 3 second limit as the whole
    // probe, so a slow connection cannot use up more than the probe's own time.
    MonitorProbe(time::Scheduler& scheduler, net::HttpService& http, std::string url, std::function<void(bool)> report)
        : monitor_(scheduler, http, std::move(url),
                   net::ReachabilityOptions{.intervalMs = 30000, .probeTimeoutMs = kProbeTimeoutMs,
                                            .connectTimeoutMs = kProbeTimeoutMs},
                   std::move(report)) {}
    void start() override { monitor_.start(); }
    void stop() override { monitor_.stop(); }

private:
    net::ReachabilityMonitor monitor_;
};

}  // namespace

// sync_ receives this adapter while it is still being built; shell_ is declared first, so it is
// already bound by then.
ShellCloudSync::ShellCloudSync(GameShell& shell) : shell_(shell), sync_(*this) {}

StateStore& ShellCloudSync::state() { return shell_.state(); }
time::Scheduler& ShellCloudSync::scheduler() { return shell_.services().scheduler; }
display::Stage& ShellCloudSync::stage() { return shell_.services().stage; }
gameservices::GameServices* ShellCloudSync::client() { return shell_.services().gameServices; }

std::unique_ptr<services::ReachabilityProbe> ShellCloudSync::makeProbe(std::function<void(bool)> report) {
    // The address of the connectivity monitor: the configured probe, else the level server.
    std::string url = shell_.config().networkProbe.empty() ? shell_.srcUrl : shell_.config().networkProbe;
    // Null means there is no address to probe, so the caller has to cope without a probe.
    if (url.empty()) return nullptr;
    return std::make_unique<MonitorProbe>(scheduler(), shell_.services().http, std::move(url), std::move(report));
}

// These four flags are returned by reference, so a write by the cloud save lands in the shell's
// own field; the two sign-in flags below are only copies.
bool& ShellCloudSync::isLoading() { return shell_.isLoading; }
bool& ShellCloudSync::isSaving() { return shell_.isSaving; }
bool& ShellCloudSync::LoadAndSave() { return shell_.LoadAndSave; }
bool& ShellCloudSync::isAutoCheck() { return shell_.isAutoCheck; }
bool ShellCloudSync::isSignInFailed() const { return shell_.isSignInFailed; }
bool ShellCloudSync::isConnectedToGames() const { return shell_.isConnectedToGames; }
std::string ShellCloudSync::language() const { return shell_.languge(); }
void ShellCloudSync::showLanguagePage(display::Clip* holder, const char* child) {
    // The shell:: prefix is required: inside the class the member of the same name hides the free
    // function.
    shell::showLanguagePage(holder, child, shell_.languge());
}
void ShellCloudSync::btnSoundFun() { shell_.btnSoundFun(); }
// A raw pointer without ownership: look the overlay up again at each use, since a frame change may
// remove it.
display::Clip* ShellCloudSync::overlay(const char* name) { return partOf(&shell_, name).get(); }
bool ShellCloudSync::onGamePage() const { return shell_.currentFrame() == LevelEntry::kGamePage; }
bool ShellCloudSync::settingsVisited() const { return shell_.settingsScreen().visited(); }
bool ShellCloudSync::inLevel() const { return shell_.inLevel(); }
void ShellCloudSync::showLoginPopup() { shell_.showLoginPopup(); }
void ShellCloudSync::ShowNotiPop() { shell_.ShowNotiPop(); }

void ShellCloudSync::adopted() {
    // The adopted record's completions, language and sound switch take effect on the screens.
    shell_.Calc_total_levels();
    shell_.langChange();
    // Last, so that whatever the two calls above changed in the record is there when it is stored.
    shell_.storeData1();
}

void ShellCloudSync::notify(std::string_view line) { shell_.notifyurl(line); }

}  // namespace qv::shell
