// The game-services sign-in of one run and the leaderboard of completed levels: the client
// initialised at start-up, an account already signed in taken over from the second launch
// on, sign-in from the settings and the sign-in prompt, sign-out and a switch of accounts,
// the count of completed levels submitted after each completion, the toast RS_POP, the
// prompt loginpopup and the settings' two sign-in buttons. The first sign-in on a device
// hands over to the cloud save's first-time check. GameShell offers these operations under
// the same names.
//
// Where the client and the game's flags could disagree, the client wins: a chooser the
// player cancels while an account is signed in changes nothing, and the score goes only to
// an account the client has signed in.
#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/tween/tweener.h"
#include "services/gameservices/sign_in_host.h"

namespace qv::gameservices {
class GameServices;
enum class Availability;
}

namespace qv::services {

class SignIn {
public:
    static constexpr const char* kDefaultLeaderboard = "completed_levels";
    static constexpr time::Millis kResignInDelayMs = 250;
    static constexpr double kToastShownY = 110;
    static constexpr double kToastHiddenY = -120;
    static constexpr time::Millis kToastSlideMs = 500;
    static constexpr time::Millis kToastHoldMs = 1800;
    static constexpr int kTitleFrame = 9;  // the screens after start-up begin here

    // `client` null: the device has no game-services client.
    SignIn(SignInHost& host, gameservices::GameServices* client, display::Stage& stage, std::string Lead_ID);
    ~SignIn();
    SignIn(const SignIn&) = delete;
    SignIn& operator=(const SignIn&) = delete;

    // Start-up: availability, then the client initialised with saved games.
    void CheckPlayGamesServices();
    void initialisedHandler();
    // The sign-in buttons: the button sound, then signIn.
    void login();
    void signIn();
    void CheckPlayGamesIntalled();
    void signInSuccessHandler();
    void signInFailedHandler(const std::string& message);
    // settings switchAcc: sign out and in again when signed in, else the prompt.
    void SwitchBetweenAccounts();
    void signout();
    void gameServices_signOutSuccessHandler();
    // After a completion: the count of completed levels stored as text and submitted.
    void submitScore();
    // The toast: in to y 110, 1800 ms, out to y -120.
    void ShowNotiPop();
    // loginpopup shown, its texts in the current language.
    void showLoginPopup();

    // What the settings screen shows.
    bool supported() const;
    bool signedIn() const;
    // gplayLogin while signed out, switchAcc while signed in, neither without a client.
    void showSignInButtons();

private:
    enum class Phase { Unavailable, Initialising, SignedOut, SignedIn, SigningOut, ResigningIn };

    // Availability, then `onSuccess`; a resolvable failure shows the client's dialog.
    void whenAvailable(std::function<void()> onSuccess, std::function<void()> onFailure);
    void askClientToSignIn();
    // Takes the account over: toast, flags, buttons, the cloud told, the first-time check.
    void signedInNow();
    void firstTimeCheck();
    // loginpopup's two pages: 1 hides it and wires its buttons, 2 goes back to 1.
    display::Clip* loginpopup();
    void hideLoginPopup();

    SignInHost& host_;
    gameservices::GameServices* client_;
    tween::Tweener tweener_;
    std::string leadId_;
    Phase phase_ = Phase::Unavailable;
    bool initialised_ = false;
    bool signingIn_ = false;
    std::weak_ptr<display::DisplayObject> wiredPopup_;
    std::uint64_t toastRun_ = 0;  // a newer toast replaces an older one's remaining steps
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv::services
