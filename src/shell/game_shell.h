// GameShell, the game shell: the main clip whose 20 frames are the screens (behaviour
// "GameShell" of the app package's class "GameShell"), and the one object that panels,
// levels and the bridge reach as their host. It is a hub: each area's state and work live in
// a class of its own (the state record, the start-up chain, the consent gate, the UI
// packages, class lookup, the screens, the coins and the rewarded videos, the lifecycle, the
// level packages, entering and leaving a level, its completion, the online services), and
// GameShell offers their members under the game's own names and forwards them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/contract/level_host.h"
#include "platform/audio/audio_engine.h"
#include "platform/display/clip.h"
#include "services/analytics/analytics_events.h"
#include "shell/class_lookup.h"
#include "shell/consent_gate.h"
#include "shell/delayed_calls.h"
#include "shell/how_to_play.h"
#include "shell/language_screen.h"
#include "shell/level_completion.h"
#include "shell/level_entry.h"
#include "shell/level_packages.h"
#include "shell/lifecycle.h"
#include "shell/new_game_promotion.h"
#include "shell/new_release_corner.h"
#include "shell/news_panel.h"
#include "shell/outbound_links.h"
#include "shell/privacy_popup.h"
#include "shell/settings_screen.h"
#include "shell/shell_cloud_sync.h"
#include "shell/shell_config.h"
#include "shell/shell_economy.h"
#include "shell/shell_rating.h"
#include "shell/shell_services.h"
#include "shell/shell_sign_in.h"
#include "shell/shell_sounds.h"
#include "shell/state/debug_channels.h"
#include "shell/state/state_store.h"
#include "shell/ui_packages.h"
#include "shell/update_prompt.h"

namespace qv::level {
class CommonCode;
}

namespace qv::shell {

class StartupChain;
class ScreenMap;

class GameShell : public display::Clip, public level::LevelHost {
public:
    static constexpr const char* kBehaviour = "GameShell";
    static constexpr const char* kClassName = "GameShell";
    static constexpr int kPreloaderFrame = 8;

    explicit GameShell(ShellServices& services);
    ~GameShell() override;

    ShellServices& services() { return services_; }
    const ShellConfig& config() const { return config_; }
    DelayedCalls& delayedCalls() { return calls_; }

    // ---- the state record and the debug channels
    StateStore& state() { return state_; }
    StateFields& fields() { return state_.fields(); }
    const StateFields& fields() const { return state_.fields(); }
    record::Map& stateRecord() { return state_.stateRecord(); }
    void loadStateFile() { state_.loadStateFile(); }
    void storeData1() { state_.storeData1(); }
    DebugChannels& debug() { return debug_; }
    void notifyurl(std::string_view text) { debug_.notifyurl(text); }
    void fff() { debug_.fff(); }

    // ---- start-up fields
    std::string bit = "-(64)";  // the build tag
    std::string ver_bit;        // "v" + version + bit, shown in VerTxt
    std::string MyAirID;        // the app's own store id
    std::string CurrentVer;
    std::string version;
    std::string srcUrl;      // primary level server
    std::string new_srcUrl;  // fallback level server
    std::string strUrl;      // the package the level page loads next
    std::string storeUrl;    // the game's own store page
    bool isNetworkFailed = false;
    bool LoadAndSave = false;
    bool isSaving = false;
    bool isLoading = false;
    bool isSignInFailed = false;
    bool isConnectedToGames = false;
    bool isAutoCheck = false;
    bool s = false;  // the adverts service has started in this launch
    int Exit_count = 0;
    int tutPage = 0;  // return target of the how-to-play screen
    // Advert-service starts that actually ran (at most one per launch).
    int advertStarts() const { return advertStarts_; }

    // ---- the consent gate
    ConsentGate& consentGate() { return gate_; }
    void consentInformation_checked() { gate_.consentInformation_checked(); }
    void consentInformation_updateSuccessHandler() { gate_.consentInformation_updateSuccessHandler(); }
    void consentInformation_updateFailureHandler() { gate_.consentInformation_updateFailureHandler(); }
    void ump_loadFormSuccessHandler() { gate_.ump_loadFormSuccessHandler(); }
    void ump_loadFormFailureHandler() { gate_.ump_loadFormFailureHandler(); }
    void formDismissedHandler() { gate_.formDismissedHandler(); }
    void ump_loadFormSuccessHandler1() { gate_.ump_loadFormSuccessHandler1(); }
    void ShowFun(const display::Event& = {}) { gate_.ShowFun(); }
    // adspanel's three texts to the current language.
    void langh();
    // The last panel package is in: GoGEnter in 100 ms, init_fun at once.
    void startfun();
    void init_fun();
    // Title music, then the route: "lang" before any language was confirmed, else the
    // promotion check and "title1".
    void GoGEnter();
    // Starts the adverts service, once per launch.
    void adintialize();

    // ---- coins (economy/coin_balance.h)
    economy::CoinBalance& coins() { return economy_->coins(); }
    void updateCoins() { economy_->coins().updateCoins(); }
    void CalculateCoinsSpent(int amount) { economy_->coins().CalculateCoinsSpent(amount); }
    void clearfun(const display::Event& = {}) { economy_->coins().clearfun(); }

    // ---- rewarded videos (economy/rewarded_videos.h)
    economy::RewardedVideos& rewardedVideos() { return economy_->videos(); }
    void InitAdIronSource() { economy_->videos().InitAdIronSource(); }
    void InitAdverts() { economy_->videos().InitAdverts(); }
    void InitRewarded() { economy_->videos().InitRewarded(); }
    void LoadRewarded() { economy_->videos().LoadRewarded(); }
    void displayIncentivizedAd(const display::Event& = {}) { economy_->videos().displayIncentivizedAd(); }
    void ShowRewarded() { economy_->videos().ShowRewarded(); }

    // ---- the earn-coins panel and the title's gift (economy/earn_coins_panel.h)
    economy::EarnCoinsPanel& earnCoinsPanel() { return economy_->earn(); }
    int selectedState() const { return economy_->earn().selectedState; }
    void earnCoins(int requestCode = 0) { economy_->earn().earnCoins(requestCode); }
    void showCoinsPanel(bool show) { economy_->earn().showCoinsPanel(show); }
    void earnCoinsActivity(const display::Event& e) { economy_->earn().earnCoinsActivity(e); }
    void reset_earn() { economy_->earn().reset_earn(); }
    void langChange_earn() { economy_->earn().langChange_earn(); }
    void InitDailyBonus() { economy_->earn().InitDailyBonus(); }
    void DailyGift(const display::Event& e = {}) { economy_->earn().DailyGift(e); }
    // Quitting a level through the exit dialog.
    void hideEarnCoinsPanel() { economy_->earn().showCoinsPanel(false); }

    // ---- the hint service (economy/hint_service.h)
    economy::HintService& hintService() { return economy_->hints(); }
    void deductHintPuzzleCoinsNE(std::function<void(bool)> done, int level, int hintId, int kind) override {
        economy_->hints().deductHintPuzzleCoinsNE(std::move(done), level, hintId, kind);
    }
    void resetHintRequest() { economy_->hints().resetHintRequest(); }
    // Leaving a level: its hint and earn-coins panels go, its pending hint request is dropped.
    void closeLevelPanels() { economy_->hints().closeLevelPanels(); }

    // ---- walkthrough and video-solution pages (economy/help_pages.h)
    economy::HelpPages& helpPages() { return economy_->help(); }
    // The title visit: the page tables, and the skip container in Smc1.
    void fillHelpPages();

    // ---- the level bonus (economy/level_bonus.h)
    economy::LevelBonus& levelBonus() { return economy_->bonus(); }
    void offerLevelBonus(int level, int spentCoins) { economy_->bonus().offerLevelBonus(level, spentCoins); }
    void resetLevelBonusFace() { economy_->bonus().resetLevelBonusFace(); }

    // ---- the UI packages
    UiPackages& uiPackages() { return packages_; }
    void loadSwf() { packages_.loadSwf(); }
    void graphicsLoaded() { packages_.graphicsLoaded(); }
    void sndgraphicsLoaded() { packages_.sndgraphicsLoaded(); }
    const std::vector<std::string>& arrSwfUrl() const { return packages_.arrSwfUrl(); }
    int SwfNum() const { return packages_.SwfNum(); }
    level::CommonCode* commonObj() const { return packages_.commonObj(); }
    std::shared_ptr<display::DisplayObject> getClass(const std::string& name) override {
        return lookup_.getClass(name);
    }

    // ---- language
    const std::string& languge() const { return state_.fields().languge; }
    const std::string& str3() const { return state_.fields().str3; }
    // The one way the shell's language changes; the bridge follows it.
    void setLanguge(const std::string& languge, const std::string& str3) override;
    void common_langsave() override;

    // The shell's panels, texts and support mail to the language (the language screen's
    // continue, a level's language panel).
    void langChange() override;

    // ---- settings, the privacy popup, the language screen, how to play
    SettingsScreen& settingsScreen() { return settings_; }
    PrivacyPopup& privacyPopup() { return privacy_; }
    LanguageScreen& languageScreen() { return language_; }
    HowToPlay& howToPlay() { return howToPlay_; }
    std::shared_ptr<display::Clip> settingPanels() const { return settings_.settingPanels(); }
    void sonundfun() { settings_.sonundfun(); }
    void effectfun(const display::Event& = {}) { settings_.effectfun(); }
    void onclickLan(const display::Event& = {}) { settings_.onclickLan(); }
    void onclicktutorial(const display::Event& = {}) { settings_.onclicktutorial(); }
    void closeFun22(const display::Event& = {}) { settings_.closeFun22(); }
    void privacyfun(const display::Event& = {}) { settings_.privacyfun(); }
    void onClikt(const display::Event& = {}) { settings_.onClikt(); }
    void ShowPrivacyPop() { privacy_.ShowPrivacyPop(); }
    void AddPrivacyPopListeners() { privacy_.AddPrivacyPopListeners(); }
    void LangChange() { privacy_.LangChange(); }
    void NextPage(const display::Event& = {}) { privacy_.NextPage(); }
    void PrevPage(const display::Event& = {}) { privacy_.PrevPage(); }
    void NxtComplete() { privacy_.NxtComplete(); }
    void PrevComplete() { privacy_.PrevComplete(); }
    void ClsPopup(const display::Event& = {}) { privacy_.ClsPopup(); }
    void removeListeners() { privacy_.removeListeners(); }
    void PrivacyCtFun(const display::Event& = {}) { privacy_.PrivacyCtFun(); }
    void languageStart() { language_.languageStart(); }
    void selectLanguageFun(int n) { language_.selectLanguageFun(n); }
    void resetFrames() { language_.resetFrames(); }
    void Titlecontinuefun1(const display::Event& = {}) { language_.Titlecontinuefun1(); }
    void skipfun(const display::Event& = {}) { howToPlay_.skipfun(); }

    // ---- completed levels: LearderValue recounted from the completion map
    void Calc_total_levels();

    // ---- the new-release corner, the new-game promotion, the news panel and links out of the game
    void HidePromotion() { corner_.hide(); }
    void HidePromo() { corner_.hide(); }
    void ShowPromo() { corner_.show(languge(), false); }
    void showStartupCorner() { corner_.show(languge(), true); }
    NewGamePromotion& promotion() { return *promotion_; }
    const NewGamePromotion& promotion() const { return *promotion_; }
    void newGamePromotion1() { promotion_->newGamePromotion1(); }
    void newgamepromotionHandler() { promotion_->newgamepromotionHandler(); }
    void newGamePromotion() { promotion_->newGamePromotion(); }
    NewsPanel& newsPanel() { return news_; }
    void news_btnFun(const display::Event& = {}) { news_.news_btnFun(); }
    void askFun1() { links_.askFun1(); }
    void onclickyes1() { links_.onclickyes1(); }
    void onclickno() { links_.onclickno(); }
    void ReleasedGame(const display::Event& = {}) { links_.ReleasedGame(); }
    void share_btnFun() override { links_.share_btnFun(); }
    void newpromocongfun() { links_.newpromocongfun(); }
    void zelClick() { links_.zelClick(); }

    // ---- lifecycle: started means the shell stands on the preloader or later
    Lifecycle& lifecycle() { return lifecycle_; }
    bool started() const { return currentFrame() >= kPreloaderFrame; }
    void deActivate() { lifecycle_.deActivate(); }
    void Activate() { lifecycle_.Activate(); }
    void continueFun(const display::Event& = {}) { lifecycle_.continueFun(); }
    void soundreset() { lifecycle_.soundreset(); }
    // Whether a level is being played (handed to the lifecycle by the level host).
    bool inLevel() const { return lifecycle_.inLevel(); }
    // Whether the app is in the foreground, as the app reports it.
    bool appActive() const { return appActive_; }
    void setAppActive(bool active) { appActive_ = active; }
    // The hardware Back key. True when the shell has taken it (from the preloader on).
    bool buttonPressed() { return lifecycle_.buttonPressed(); }
    void enableBackKey() { backKeyHandler_ = true; }
    bool backKeyTaken() const { return backKeyHandler_; }
    void exit_viewfun() { lifecycle_.exit_viewfun(); }
    void quitFun(const display::Event& = {}) { lifecycle_.quitFun(); }
    void Enter_in(const display::Event& = {}) { lifecycle_.Enter_in(); }
    void quit_it_fun(const display::Event& = {}) { lifecycle_.quit_it_fun(); }

    // ---- sound
    ShellSounds& sounds() { return sounds_; }
    void Playsound(const std::string& className) { sounds_.Playsound(className); }
    void ClickSound(const display::Event& = {}) { sounds_.ClickSound(); }
    void btnSoundFun() override { sounds_.btnSoundFun(); }
    void mainplaysound() { sounds_.mainplaysound(); }
    void soundOff() override { sounds_.soundOff(); }

    // ---- analytics: the catalogue of events
    qv::services::AnalyticsEvents& analytics() { return analytics_; }
    void initAnalytics() { analytics_.initAnalytics(); }
    void logLevelStartEvent(const std::string& level) { analytics_.logLevelStartEvent(level); }
    void logLevelEndEvent(const std::string& level) { analytics_.logLevelEndEvent(level); }
    void logSpendCoinsEvent(const std::string& spent, const std::string& level) {
        analytics_.logSpendCoinsEvent(spent, level);
    }
    void logGameZELserver(const std::string& levelName) { analytics_.logGameZELserver(levelName); }
    void logGameCLOUDserver(const std::string& levelName) { analytics_.logGameCLOUDserver(levelName); }
    void logRewardVideoClickedEvent() { analytics_.logRewardVideoClickedEvent(); }
    void logLevelBonusEvent() { analytics_.logLevelBonusEvent(); }
    void loglangugeEvent(const std::string& languge) { analytics_.loglangugeEvent(languge); }
    void logRatingEvent() { analytics_.logRatingEvent(); }
    void logNewReleaseEvent(const std::string& name) { analytics_.logNewReleaseEvent(name); }
    void logMoreGameNewsEvent(const std::string& name) { analytics_.logMoreGameNewsEvent(name); }
    void logMoreGameTitlePage(const std::string& id) { analytics_.logMoreGameTitlePage(id); }
    // ---- game-services sign-in and the leaderboard (services/gameservices/sign_in.h)
    services::SignIn& gameSignIn() { return signIn_->area(); }
    void CheckPlayGamesServices() { signIn_->area().CheckPlayGamesServices(); }
    void login(const display::Event& = {}) { signIn_->area().login(); }
    void SwitchBetweenAccounts(const display::Event& = {}) { signIn_->area().SwitchBetweenAccounts(); }
    void submitScore() { signIn_->area().submitScore(); }
    void ShowNotiPop() { signIn_->area().ShowNotiPop(); }
    void showLoginPopup() { signIn_->area().showLoginPopup(); }
    bool gameServicesSupported() const { return signIn_->area().supported(); }
    bool gameServicesSignedIn() const { return signIn_->area().signedIn(); }

    // ---- the cloud save (services/cloud/cloud_sync.h)
    services::CloudSync& cloudSync() { return cloud_->area(); }
    void createCloudMonitors() { cloud_->area().createCloudMonitors(); }
    void resetCloudPopups() { cloud_->area().resetCloudPopups(); }
    // Counted too, so that tests see how often a cloud save is asked for.
    void CheckNetBeforeSave() {
        ++cloudSaveChecks_;
        cloud_->area().CheckNetBeforeSave();
    }
    int cloudSaveChecks() const { return cloudSaveChecks_; }
    void CheckNetBeforeAutoSave() { cloud_->area().CheckNetBeforeAutoSave(); }
    void CheckSnapShots(const display::Event& = {}) { cloud_->area().CheckSnapShots(); }
    void gameServicesAccountChanged(const std::string& playerId) {
        cloud_->area().gameServicesAccountChanged(playerId);
    }

    // ---- level packages: the version feed, where a level's package comes from, its download
    LevelPackages& levelPackages() { return *levels_; }
    const LevelPackages& levelPackages() const { return *levels_; }
    void levelVersionCheckFun() { levels_->levelVersionCheckFun(); }
    void CheckFileValidate() { levels_->CheckFileValidate(); }
    void DownloadFile() { levels_->DownloadFile(); }
    void jusDownloadDisplayError() { levels_->jusDownloadDisplayError(); }
    void refDownloadFun(const display::Event& = {}) { levels_->refDownloadFun(); }
    void DeleteFile(int n) { levels_->DeleteFile(n); }
    void DeleteFileCheck(int n) { levels_->DeleteFileCheck(n); }

    // ---- entering and leaving a level (level_entry.h)
    LevelEntry& levelEntry() { return *entry_; }
    std::string urlstr;  // the package name of a packaged level being entered
    // The help prices the bridge is given at each hand-over; the help panels change them.
    int REQUIRED_SKIP_PUZZLE_COINS = 25;
    int REQUIRED_HINT_PUZZLE_COINS = 5;
    int REQUIRED_VIDEO_PUZZLE_COINS = 20;
    void GameLoadfun() override { entry_->GameLoadfun(); }
    void gameload() { entry_->gameload(); }
    void MainMenu() override { entry_->MainMenu(); }
    void homefun(const display::Event& = {}) { entry_->homefun(); }
    void reset_btnFun() override { entry_->reset_btnFun(); }
    void playagnfn(const display::Event& = {}) { entry_->playagnfn(); }
    void ErrorOnLoading(const std::string& why) { entry_->ErrorOnLoading(why); }
    void refFun(const display::Event& = {}) { entry_->refFun(); }
    void startNetworkMonitor() { entry_->startNetworkMonitor(); }
    void onConnection(bool available) { entry_->onConnection(available); }
    level::LevelRoot* MainRefMc() const { return entry_->MainRefMc(); }

    // ---- level completion (level_completion.h)
    LevelCompletion& completion() { return completion_; }
    void shared_object(int level) override { completion_.shared_object(level); }
    void More_object() { completion_.More_object(); }

    // ---- the title (frame 9); see title_screen.h
    std::shared_ptr<display::Clip> Titlepanel;   // the title panel of the current visit
    std::shared_ptr<display::Clip> mcEarnCoins;  // the earn-coins panel of the newest title visit
    std::string UrlSGet1;       // the link the leave-game dialog would open
    std::string version1;       // the latest version the offers feed announced in this launch
    std::string newGamelaunch;  // "YES" while the promotion feed announces a campaign
    void onclickstartFun(const display::Event& = {});
    void onclicksetting(const display::Event& = {});
    void onEarnFun2(const display::Event& = {});
    void onclickmoreGames(const display::Event& = {});
    void mainhome_fun(const display::Event& = {});
    void onFFunwa();

    // ---- the level gallery (frame 10); see gallery_screen.h and level_gallery.h
    void story_read(const display::Event& = {});
    void closefun(const display::Event& = {});

    // ---- the app's own updates: the store's check, the offers feed, the prompt and the reward
    UpdatePrompt& updatePrompt() { return *update_; }
    void checkStoreUpdate() { update_->checkStoreUpdate(); }
    void LoadExternalOffers() { update_->LoadExternalOffers(); }
    // The title's step: rewardPanel shows when the update reward is due, else it hides.
    void showUpdateReward() { update_->showRewardPanelIfDue(); }
    bool IsUpdateClicked() const { return fields().IsUpdateClicked; }

    // ---- rating, feedback, the contact page and the support mail (shell_rating.h)
    ShellRating& rating() { return *rating_; }
    void RateStrategy(int level) { rating_->prompt().RateStrategy(level); }
    void askRate() { rating_->prompt().askRate(); }
    void askFeed() { rating_->prompt().askFeed(); }
    void RateMe() { rating_->prompt().RateMe(); }
    void Ratingfun1() { RateMe(); }
    void rateusFun() override { Ratingfun1(); }
    void contact_Queries() { rating_->contact().contact_Queries(); }
    void ContactFun2() override { rating_->contact().ContactFun2(); }
    void onShare(const display::Event& = {}) { rating_->contact().onShare(); }
    void ContactDetails() { rating_->ContactDetails(); }
    // The contact page's buttons; the news panel's contact row uses the same five.
    void EmailJrv() { rating_->contact().EmailJrv(); }
    void FbJrv() { rating_->contact().FbJrv(); }
    void InstaJrv() { rating_->contact().InstaJrv(); }
    void TweetJrv() { rating_->contact().TweetJrv(); }
    void WatsappJrv() { rating_->contact().WatsappJrv(); }

    // The start-up's set-up of the device's service extensions: a desktop has none.
    void initServiceExtensions() {}
    // The level being played; 1 until levels are entered.
    int ssst() const override { return ssst_; }
    // The level's earn button: the level has cleared its hint overlays; the panel opens.
    void gameearn_reset() override { earnCoins(0); }
    void GotoWalkthrough() override { economy_->help().GotoWalkthrough(); }
    void skippuzzlefun(int level, int part) override { economy_->help().skippuzzlefun(level, part); }

    // ---- what a running level uses of its host (the level contract)
    record::Map levelRecord(int level) override { return state_.levelRecord(level); }
    void storeData1(const record::Map& levelMap) override { state_.storeData1(levelMap, ssst_); }
    audio::AudioEngine* soundEngine() override;
    void setSsst(int level) override { ssst_ = level; }
    int WalkThrough_url_no() const override { return ssst_; }
    record::Array SarrShownHint() override { return state_.fields().SarrShownHint; }
    record::Array ZSarrShownHint() override { return state_.fields().ZSarrShownHint; }
    void promoCloseFun() override { corner_.hide(); }
    // The level took the hand-over: "LEVEL_START" with its number.
    void responseFun() override { logLevelStartEvent(std::to_string(entry_->str())); }

protected:
    void onConstruct() override;

private:
    void bridgeReady(level::CommonCode* bridge);
    // A fault of the loaded content: one line on standard error and on the debug text.
    void contentFault(const std::string& message);

    ShellServices& services_;
    ShellConfig config_;
    DelayedCalls calls_;
    DebugChannels debug_;
    StateStore state_;
    NewReleaseCorner corner_;
    qv::services::AnalyticsEvents analytics_;
    ClassLookup lookup_;
    ConsentGate gate_;
    UiPackages packages_;
    SettingsScreen settings_{*this};
    PrivacyPopup privacy_;
    LanguageScreen language_{*this};
    HowToPlay howToPlay_{*this};
    std::unique_ptr<LevelPackages> levels_;
    std::unique_ptr<StartupChain> startup_;
    std::unique_ptr<ScreenMap> screens_;
    std::unique_ptr<ShellEconomy> economy_;
    std::unique_ptr<ShellRating> rating_;
    std::unique_ptr<LevelEntry> entry_;
    LevelCompletion completion_{*this};
    std::unique_ptr<UpdatePrompt> update_;
    std::unique_ptr<ShellCloudSync> cloud_;
    std::unique_ptr<NewGamePromotion> promotion_;
    NewsPanel news_{*this};
    OutboundLinks links_{*this};
    std::unique_ptr<ShellSignIn> signIn_;
    bool backKeyHandler_ = false;
    bool appActive_ = true;
    int advertStarts_ = 0;
    int cloudSaveChecks_ = 0;
    int ssst_ = 1;  // the level being entered or played
    ShellSounds sounds_;
    Lifecycle lifecycle_{*this};
};

}  // namespace qv::shell
