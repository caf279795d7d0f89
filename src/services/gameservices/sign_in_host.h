// What the game-services sign-in uses of the shell that composes it: the state record, the
// screen frame and language, the button sound, the shell's delayed calls, the sign-in flags
// (fields of the shell that the cloud save reads too), the overlays it drives and the cloud
// save's two entry points it hands over to. GameShell answers through an adapter of its own;
// tests may answer with a small fake. Screen parts are looked up at each use and may be absent.
#pragma once

#include <functional>
#include <string>

#include "platform/time/scheduler.h"

namespace qv::display {
class Clip;
}
namespace qv::shell {
class StateStore;
}

namespace qv::services {

class SignInHost {
public:
    virtual ~SignInHost() = default;

    virtual shell::StateStore& state() = 0;
    // The shell's screen frame (9 "title1" and later: the screens after start-up).
    virtual int screenFrame() const = 0;
    virtual std::string language() const = 0;
    virtual void btnSoundFun() = 0;
    // One-shot delayed call, cancelled when the shell goes.
    virtual void after(time::Millis delayMs, std::function<void()> task) = 0;

    // The shell's sign-in flags.
    virtual bool& isSignInFailed() = 0;
    virtual bool& isConnectedToGames() = 0;
    virtual bool& isAutoCheck() = 0;

    // The settings panel `settingPanels` (null until the settings screen is shown), and the
    // overlays `loginpopup` and `RS_POP` of the shell (null when absent).
    virtual display::Clip* settingPanels() = 0;
    virtual display::Clip* overlay(const char* name) = 0;

    // The cloud save's first-time check for this device.
    virtual void CheckNetBeforeAutoSave() = 0;
    // The account signed in now ("" after a sign-out), so that the cloud save never writes
    // one account's progress over another's copy.
    virtual void gameServicesAccountChanged(const std::string& playerId) = 0;
};

}  // namespace qv::services
