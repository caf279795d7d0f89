// What the cloud save uses of the shell that composes it: the state record, the clock, the
// game-services client, the reachability probes of the configured probe address, the shell's
// cloud flags (fields of the shell that the start-up chain and the sign-in also set), the
// screen it shows itself on (the overlays saveMc, RT_POP and SYNC_POP), the sign-in's
// prompt and toast, and what must follow an adopted record. GameShell answers through an
// adapter of its own; tests answer with a small fake. Overlays are looked up at each use and
// may be absent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv::display {
class Clip;
class Stage;
}
namespace qv::time {
class Scheduler;
}
namespace qv::gameservices {
class GameServices;
}
namespace qv::shell {
class StateStore;
}

namespace qv::services {

// A probe of one address: after start(), reports whether the address answers.
class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

class CloudSyncHost {
public:
    virtual ~CloudSyncHost() = default;

    virtual shell::StateStore& state() = 0;
    virtual time::Scheduler& scheduler() = 0;
    virtual display::Stage& stage() = 0;
    // Null: the device has no game-services client.
    virtual gameservices::GameServices* client() = 0;
    // A probe of the configured probe address reporting to `report`; null when none is set.
    virtual std::unique_ptr<ReachabilityProbe> makeProbe(std::function<void(bool reachable)> report) = 0;

    // The shell's cloud flags.
    virtual bool& isLoading() = 0;
    virtual bool& isSaving() = 0;
    virtual bool& LoadAndSave() = 0;
    virtual bool& isAutoCheck() = 0;
    virtual bool isSignInFailed() const = 0;
    virtual bool isConnectedToGames() const = 0;

    virtual std::string language() const = 0;
    // The translated clip `child` of `holder` to the page of the current language.
    virtual void showLanguagePage(display::Clip* holder, const char* child) = 0;
    virtual void btnSoundFun() = 0;
    // The shell's overlay `name` (saveMc, RT_POP, SYNC_POP); null when absent.
    virtual display::Clip* overlay(const char* name) = 0;
    // The level page ("game page") is showing.
    virtual bool onGamePage() const = 0;
    // The settings screen has been shown since launch.
    virtual bool settingsVisited() const = 0;
    // A level package is loaded and handed over.
    virtual bool inLevel() const = 0;
    // The sign-in prompt and the toast of the sign-in.
    virtual void showLoginPopup() = 0;
    virtual void ShowNotiPop() = 0;
    // A record was adopted: its counts, language and coins take effect on the screens.
    virtual void adopted() = 0;
    // One line for the debug channel.
    virtual void notify(std::string_view line) = 0;
};

}  // namespace qv::services
