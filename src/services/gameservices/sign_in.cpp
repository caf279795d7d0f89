// The game-services sign-in and the leaderboard; see sign_in.h.
#include "services/gameservices/sign_in.h"

#include "platform/gameservices/game_services.h"
#include "shell/state/state_store.h"

namespace qv::services {
namespace {

using display::Clip;
using display::DisplayObject;
using display::EventType;

std::shared_ptr<Clip> childClip(const Clip* holder, const char* name) {
    return holder ? std::dynamic_pointer_cast<Clip>(holder->findByPath(name)) : nullptr;
}

void setShown(const Clip* holder, const char* name, bool shown) {
    if (auto part = holder ? holder->findByPath(name) : nullptr) part->setVisible(shown);
}

// A translated text clip to the page of `languge`, when it has that page.
void toLanguagePage(const Clip* holder, const char* name, const std::string& languge) {
    auto clip = childClip(holder, name);
    if (clip && !languge.empty() && clip->frameOfLabel(languge) != 0) clip->gotoAndStop(languge);
}

}  // namespace

SignIn::SignIn(SignInHost& host, gameservices::GameServices* client, display::Stage& stage, std::string Lead_ID)
    : host_(host), client_(client), tweener_(stage), leadId_(Lead_ID.empty() ? kDefaultLeaderboard : std::move(Lead_ID)) {}

SignIn::~SignIn() { *alive_ = false; }

bool SignIn::supported() const { return client_ && client_->isSupported(); }

bool SignIn::signedIn() const { return supported() && client_->isSignedIn(); }

// ---- start-up ------------------------------------------------------------------------------

void SignIn::CheckPlayGamesServices() {
    // The prompt starts on its first page, hidden, whether or not the device has a client:
    // the language screen sends it to its second page either way.
    loginpopup();
    if (!supported() || initialised_ || phase_ == Phase::Initialising) return;
    whenAvailable(
        [this] {
            phase_ = Phase::Initialising;
            std::weak_ptr<bool> alive = alive_;
            client_->initialise(true, [this, alive] {
                if (alive.lock()) initialisedHandler();
            });
        },
        [] {});
}

void SignIn::whenAvailable(std::function<void()> onSuccess, std::function<void()> onFailure) {
    std::weak_ptr<bool> alive = alive_;
    client_->checkAvailability([this, alive, onSuccess = std::move(onSuccess),
                                onFailure = std::move(onFailure)](gameservices::Availability a) {
        if (!alive.lock()) return;
        if (a == gameservices::Availability::Success) return onSuccess();
        // The services' own dialog offers the fix; its outcome is not awaited.
        if (gameservices::isUserResolvable(a)) client_->showResolutionDialog(a);
        onFailure();
    });
}

void SignIn::initialisedHandler() {
    initialised_ = true;
    phase_ = Phase::SignedOut;
    // The launch counter is raised at "preloader": on a first launch it still reads 1 here,
    // and an account found signed in is not taken over.
    if (host_.state().fields().SessionNumber >= 2 && client_->isSignedIn()) signedInNow();
}

// ---- signing in ----------------------------------------------------------------------------

void SignIn::login() {
    host_.btnSoundFun();
    signIn();
}

void SignIn::signIn() { CheckPlayGamesIntalled(); }

void SignIn::CheckPlayGamesIntalled() {
    // One sign-in at a time: a second tap while the chooser is up is not a failure.
    if (!supported() || signingIn_ || phase_ == Phase::SigningOut) return;
    signingIn_ = true;
    whenAvailable(
        [this] {
            // A client being initialised is asked at once: its answer comes after the
            // initialisation's.
            if (initialised_ || phase_ == Phase::Initialising) return askClientToSignIn();
            // The services were missing at start-up and have been fixed since: the client is
            // initialised now, so that the sign-in reaches a client that is ready for it.
            std::weak_ptr<bool> alive = alive_;
            client_->initialise(true, [this, alive] {
                if (!alive.lock()) return;
                initialised_ = true;
                if (phase_ == Phase::Unavailable) phase_ = Phase::SignedOut;
                askClientToSignIn();
            });
        },
        // Nothing was asked for; the next tap asks again.
        [this] { signingIn_ = false; });
}

void SignIn::askClientToSignIn() {
    std::weak_ptr<bool> alive = alive_;
    client_->signIn([this, alive](gameservices::SignInResult r) {
        if (!alive.lock()) return;
        signingIn_ = false;
        if (r.signedIn) {
            signInSuccessHandler();
        } else {
            signInFailedHandler(r.message);
        }
    });
}

void SignIn::signInSuccessHandler() {
    signedInNow();
    if (host_.screenFrame() >= kTitleFrame) hideLoginPopup();
}

void SignIn::signedInNow() {
    phase_ = Phase::SignedIn;
    ShowNotiPop();
    host_.isSignInFailed() = false;
    host_.isConnectedToGames() = true;
    showSignInButtons();
    const auto player = client_->player();
    host_.gameServicesAccountChanged(player ? player->id : std::string());
    firstTimeCheck();
}

void SignIn::signInFailedHandler(const std::string&) {
    // A chooser cancelled while an account is still signed in leaves that account in place.
    const bool still = client_ && client_->isSignedIn();
    host_.isSignInFailed() = !still;
    phase_ = still ? Phase::SignedIn : Phase::SignedOut;
    showSignInButtons();
}

void SignIn::firstTimeCheck() {
    // Once per device. The cloud save sets CloudCheck1 when the check has completed, so a
    // check that fails on the way is started again at the next sign-in; one under way is
    // not started twice.
    if (host_.state().fields().CloudCheck1) {
        host_.isAutoCheck() = false;
        return;
    }
    if (host_.isAutoCheck()) return;
    host_.isAutoCheck() = true;
    host_.CheckNetBeforeAutoSave();
}

// ---- signing out, switching accounts -------------------------------------------------------

void SignIn::SwitchBetweenAccounts() {
    if (signedIn()) return signout();
    showLoginPopup();
}

void SignIn::signout() {
    if (phase_ == Phase::SigningOut || phase_ == Phase::ResigningIn) return;
    phase_ = Phase::SigningOut;
    std::weak_ptr<bool> alive = alive_;
    client_->signOut([this, alive] {
        if (alive.lock()) gameServices_signOutSuccessHandler();
    });
}

void SignIn::gameServices_signOutSuccessHandler() {
    phase_ = Phase::ResigningIn;
    ShowNotiPop();
    host_.isSignInFailed() = true;
    host_.gameServicesAccountChanged({});
    if (auto* panel = host_.settingPanels()) {
        setShown(panel, "switchAcc", false);
        setShown(panel, "gplayLogin", true);
    }
    std::weak_ptr<bool> alive = alive_;
    host_.after(kResignInDelayMs, [this, alive] {
        if (!alive.lock()) return;
        phase_ = Phase::SignedOut;
        signIn();
    });
}

// ---- the settings' buttons and the prompt --------------------------------------------------

void SignIn::showSignInButtons() {
    auto* panel = host_.settingPanels();
    if (!panel) return;
    const bool on = signedIn();
    setShown(panel, "gplayLogin", supported() && !on);
    setShown(panel, "switchAcc", on);
}

display::Clip* SignIn::loginpopup() {
    Clip* popup = host_.overlay("loginpopup");
    if (!popup) return nullptr;
    if (wiredPopup_.lock().get() == popup) return popup;
    wiredPopup_ = popup->shared_from_this();
    auto firstPage = [this, popup] {
        popup->setVisible(false);
        if (auto btn = popup->findByPath("loginBtn")) {
            btn->addEventListener(EventType::Tap, "login", [this](const display::Event&) { login(); });
        }
        if (auto btn = popup->findByPath("clbtn")) {
            btn->addEventListener(EventType::Tap, "close", [this](const display::Event&) {
                host_.btnSoundFun();
                hideLoginPopup();
            });
        }
    };
    popup->addFrameScript(1, firstPage);
    if (popup->totalFrames() >= 2) popup->addFrameScript(2, [popup] { popup->gotoAndStop(1); });
    // The clip stood on its first page before it was wired.
    if (popup->currentFrame() == 1) firstPage();
    return popup;
}

void SignIn::showLoginPopup() {
    Clip* popup = loginpopup();
    if (!popup) return;
    const std::string languge = host_.language();
    for (const char* name : {"txt1", "txt2", "txt3", "txt4"}) toLanguagePage(popup, name, languge);
    if (popup->currentFrame() != 1) popup->gotoAndStop(1);
    popup->setVisible(true);
}

void SignIn::hideLoginPopup() {
    if (Clip* popup = loginpopup()) popup->setVisible(false);
}

// ---- the leaderboard -----------------------------------------------------------------------

void SignIn::submitScore() {
    // Only to an account the client has signed in: after a sign-out the game's flag that an
    // account was connected in this run stays true, but the score has nowhere to go.
    if (!signedIn()) return;
    shell::StateStore& state = host_.state();
    const std::int32_t count = state.fields().LearderValue;
    state.stateRecord()["LearderValue"] = std::to_string(count);
    state.storeData1();
    if (!client_->supportsLeaderboards()) return;
    // Any error is ignored: the record holds the count and the next completion sends it again.
    client_->submitScore(leadId_, count, [](bool) {});
}

// ---- the toast -----------------------------------------------------------------------------

void SignIn::ShowNotiPop() {
    Clip* toast = host_.overlay("RS_POP");
    if (!toast) return;
    const std::uint64_t run = ++toastRun_;
    std::shared_ptr<DisplayObject> target = toast->shared_from_this();
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<DisplayObject> weak = target;
    tween::TweenProps in;
    in.y = kToastShownY;
    tweener_.to(target, in, kToastSlideMs, display::Ease::QuadOut, [this, alive, weak, run] {
        host_.after(kToastHoldMs, [this, alive, weak, run] {
            // A toast started since takes over; this one's way out is dropped.
            if (!alive.lock() || run != toastRun_) return;
            tween::TweenProps out;
            out.y = kToastHiddenY;
            if (auto t = weak.lock()) tweener_.to(t, out, kToastSlideMs);
        });
    });
}

}  // namespace qv::services
