// The start-up steps; see startup_chain.h. Work that belongs to other areas is called at its
// place through the shell.
#include "shell/startup_chain.h"

#include "shell/game_shell.h"
#include "shell/jrv_logo.h"
#include "shell/language_change.h"
#include "shell/text_fields.h"
#include "platform/system/display_mode.h"

namespace qv::shell {
namespace {

std::shared_ptr<display::Clip> clipNamed(GameShell& shell, const char* name) {
    return std::dynamic_pointer_cast<display::Clip>(shell.findByPath(name));
}

void setHidden(GameShell& shell, const char* name) {
    if (auto object = shell.findByPath(name)) object->setVisible(false);
}

}  // namespace

void StartupChain::install() {
    shell_.addFrameScript(1, [this] { splash(); });
    const std::pair<const char*, void (StartupChain::*)()> steps[] = {
        {"declaration", &StartupChain::declaration}, {"purchase", &StartupChain::purchase},
        {"ganalytics", &StartupChain::ganalytics},   {"admob", &StartupChain::admob},
        {"promote", &StartupChain::promote},         {"coremob", &StartupChain::coremob},
        {"preloader", &StartupChain::preloader},
    };
    for (const auto& [label, step] : steps) {
        shell_.addFrameScript(label, [this, step = step] { (this->*step)(); });
    }
}

void StartupChain::goAfter(time::Millis delayMs, const std::string& label) {
    shell_.delayedCalls().after(delayMs, [this, label] { shell_.gotoAndStop(label); });
}

void StartupChain::splash() {
    shell_.stop();
    // The developer controls: btn empties the debug text, clBtn clears the coins.
    if (auto btn = shell_.findByPath("btn")) {
        btn->addEventListener(display::EventType::Press, "fff", [this](const display::Event&) { shell_.fff(); });
    }
    // Clearing the coins is for developers only: players never see that control.
    if (auto clBtn = shell_.findByPath("clBtn")) {
        if (shell_.config().developerControls) {
            clBtn->addEventListener(display::EventType::Tap, "clearfun",
                                    [this](const display::Event& e) { shell_.clearfun(e); });
        } else {
            clBtn->setVisible(false);
        }
    }
    shell_.srcUrl = shell_.config().srcUrl;
    shell_.new_srcUrl = shell_.config().newSrcUrl;
    // The state file's place is the private storage the shell was given; the stage already
    // stretches to fill the screen.
    if (auto logo = std::dynamic_pointer_cast<JrvLogo>(shell_.findByPath("JRV"))) {
        logo->playFromStart([this] { shell_.gotoAndStop("declaration"); });
    } else {
        shell_.notifyurl("The logo animation JRV is missing: start-up goes on without it.");
        shell_.delayedCalls().after(0, [this] { shell_.gotoAndStop("declaration"); });
    }
    // Immersive where there is a window to make full screen; skipped headless.
    shell_.services().display.setImmersive(true);
    shell_.services().display.setRenderQuality(system::RenderQuality::Medium);
    // Activate and deactivate reach the shell from the app; the pause popup starts hidden.
    if (auto popup = clipNamed(shell_, "popupMc")) {
        popup->setVisible(false);
        if (auto continu = popup->findByPath("continu")) {
            continu->addEventListener(display::EventType::Press, "continueFun",
                                      [this](const display::Event& e) { shell_.continueFun(e); });
        }
    }
}

void StartupChain::declaration() {
    shell_.stop();
    shell_.levelVersionCheckFun();
    shell_.state().setDefaults();
    shell_.CurrentVer = shell_.services().app.version;
    shell_.version = shell_.services().app.version;
    shell_.MyAirID = shell_.services().app.id;
    shell_.ver_bit = "v" + shell_.version + shell_.bit;
    setTextOf(shell_.findByPath("VerTxt").get(), shell_.ver_bit);
    shell_.loadStateFile();
    relabelShellTexts(shell_);
    shell_.initAnalytics();
    shell_.HidePromotion();
    goAfter(kStepDelayMs, "purchase");
}

void StartupChain::purchase() {
    shell_.stop();
    setHidden(shell_, "askpanel");
    shell_.isNetworkFailed = false;
    shell_.startNetworkMonitor();
    shell_.rewardedVideos().setUpAtPurchase(shell_.config().rewardedUnitId);
    goAfter(kStepDelayMs, "ganalytics");
    shell_.HidePromotion();
    shell_.Calc_total_levels();
}

void StartupChain::ganalytics() {
    shell_.stop();
    shell_.createCloudMonitors();
    shell_.LoadAndSave = false;
    shell_.isSaving = false;
    shell_.isLoading = false;
    shell_.isSignInFailed = true;
    shell_.isConnectedToGames = false;
    shell_.isAutoCheck = false;
    shell_.CheckPlayGamesServices();
    goAfter(kStepDelayMs, "admob");
    shell_.showStartupCorner();
    if (auto button = shell_.findByPath("newReleaseButton")) {
        button->addEventListener(display::EventType::Tap, "ReleasedGame",
                                 [this](const display::Event& e) { shell_.ReleasedGame(e); });
    }
    shell_.resetCloudPopups();
}

void StartupChain::admob() {
    shell_.stop();
    shell_.initServiceExtensions();
    goAfter(kStepDelayMs, "promote");
}

void StartupChain::promote() {
    shell_.stop();
    goAfter(kStepDelayMs, "coremob");
    shell_.storeUrl = shell_.config().storePage;
    shell_.checkStoreUpdate();
    if (shell_.fields().IEntered) shell_.LoadExternalOffers();
}

void StartupChain::coremob() {
    shell_.stop();
    shell_.ContactDetails();
    goAfter(kCoremobDelayMs, "preloader");
}

void StartupChain::preloader() {
    shell_.stop();
    // The exit dialog is closed from here on (also when a package never comes); adspanel and
    // the wait popup manage their own first look: hidden, closable.
    setHidden(shell_, "exit_panel");
    shell_.consentGate().wire(clipNamed(shell_, "adspanel"), clipNamed(shell_, "consentrtpopup"));
    shell_.consentInformation_checked();
    shell_.s = false;
    shell_.uiPackages().start();
    if (auto adspanel = clipNamed(shell_, "adspanel")) {
        if (auto testBtn = adspanel->findByPath("test_btn")) {
            testBtn->addEventListener(display::EventType::Tap, "ShowFun",
                                      [this](const display::Event& e) { shell_.ShowFun(e); });
        }
    }
    shell_.langh();
    StateFields& f = shell_.fields();
    f.SessionNumber += 1;
    shell_.stateRecord()["SessionNumber"] = f.SessionNumber;
    shell_.storeData1();
    shell_.Exit_count = 0;
    shell_.enableBackKey();
    shell_.newGamePromotion1();
}

}  // namespace qv::shell
