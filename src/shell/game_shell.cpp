// The shell hub: composes the areas and carries the few operations that join them; see
// game_shell.h.
#include "shell/game_shell.h"

#include <cstdio>

#include "level/contract/common_code.h"
#include "platform/packages/class_space.h"
#include "shell/language_change.h"
#include "shell/language_text.h"
#include "shell/screen_map.h"
#include "shell/startup_chain.h"
#include "shell/text_fields.h"

namespace qv::shell {

// Members are built in the order the header declares them, not in the order listed here. So
// config_ is ready before economy_ and rating_ read it. The hooks only capture this: the gate's
// first hook ends in economy_, which is built after gate_, so it must not run before construction
// is over.
GameShell::GameShell(ShellServices& services)
    : services_(services),
      config_(shellConfig(services.config)),
      calls_(services.scheduler),
      state_(services.storage),
      corner_(*this),
      analytics_(services.analytics),
      lookup_(services.classes, services.programClasses,
              [this](const std::string& message) { contentFault(message); }),
      gate_(services.consent, ConsentGate::Hooks{[this] { adintialize(); },
                                                 [this] {
                                                     // The flag goes into both the typed field and the
                                                     // record; this hook does not call storeData1 itself.
                                                     fields().consent_showed = true;
                                                     stateRecord()["consent_showed"] = true;
                                                 }}),
      packages_(services.classes, services.behaviours, services.bundleDir, calls_,
                UiPackages::Hooks{[this] { startfun(); }, [this](level::CommonCode* b) { bridgeReady(b); },
                                  [this](const std::string& message) { notifyurl(message); }}),
      privacy_(*this, services.stage),
      levels_(std::make_unique<LevelPackages>(*this)),
      startup_(std::make_unique<StartupChain>(*this)),
      screens_(std::make_unique<ScreenMap>(*this)),
      economy_(std::make_unique<ShellEconomy>(*this, services.rewarded, config_.walkthroughSite)),
      rating_(std::make_unique<ShellRating>(*this, config_)),
      entry_(std::make_unique<LevelEntry>(*this)),
      update_(std::make_unique<UpdatePrompt>(*this, services.appUpdate)),
      promotion_(std::make_unique<NewGamePromotion>(*this)),
      signIn_(std::make_unique<ShellSignIn>(*this)),
      sounds_(services.audio, services.classes, [this] { return fields().effctsound; },
              [this](const std::string& message) { contentFault(message); }) {
    services_.shell = this;
    // Set in the body because updateCoins goes through economy_, which exists only once the
    // initialiser list is done.
    state_.setUpdateCoins([this] { updateCoins(); });
}

GameShell::~GameShell() {
    // Waiting calls capture this, so they are cancelled before anything else is taken down.
    calls_.cancelAll();
    // Cleared only if it still points here, so a shell registered later in the same services keeps
    // its place.
    if (services_.shell == this) services_.shell = nullptr;
    level::CommonCode& bridge = level::CommonCode::getInstance();
    bridge.detachHost(this);
    // The opener is emptied but the page address is kept, and only if this shell's packages had a
    // bridge.
    if (packages_.commonObj()) bridge.setPageOpener({}, bridge.pageUrl());
}

// The class lookup and the sounds report through here; debug_ is declared before both, so it
// already exists when they call.
void GameShell::contentFault(const std::string& message) {
    std::fprintf(stderr, "quorvane: %s\n", message.c_str());
    notifyurl(message);
}

void GameShell::onConstruct() {
    // The text field is looked up again for each message, so no pointer to it is held between
    // messages.
    debug_.setTextHook([this](const std::string& text) { setTextOf(findByPath("inftxt").get(), text); });
    startup_->install();
    screens_->install();
}

void GameShell::bridgeReady(level::CommonCode* bridge) {
    // The kit's and the panels' texts read the bridge's language: outside a level it is the
    // shell's own, so that they speak the player's language on the shell's screens too.
    bridge->languge = languge();
    bridge->str3 = str3();
    // The bridge's page buttons open the maker's walkthrough site through the shell's opener.
    auto open = services_.openLink;
    // The lambda holds its own copy of openLink and not this, so it does not depend on the shell's
    // lifetime.
    bridge->setPageOpener([open](const std::string& url) {
        // Calling an empty std::function would throw, so without an opener the button does
        // nothing.
        if (open) open(url);
    }, config_.walkthroughSite);
}

void GameShell::langh() {
    auto adspanel = std::dynamic_pointer_cast<display::Clip>(findByPath("adspanel"));
    if (!adspanel) return;
    for (const char* name : {"txt77", "txt78", "txt79"}) showLanguagePage(adspanel.get(), name, languge());
}

// Although written second, init_fun runs first: GoGEnter is only queued here, so the exit panel is
// hidden and EXIT_var stored before the route is chosen.
void GameShell::startfun() {
    calls_.after(StartupChain::kRouteDelayMs, [this] { GoGEnter(); });
    init_fun();
}

void GameShell::init_fun() {
    if (auto exitPanel = findByPath("exit_panel")) exitPanel->setVisible(false);
    fields().EXIT_var = true;
    stateRecord()["EXIT_var"] = true;
    storeData1();
    exit_viewfun();
}

void GameShell::GoGEnter() {
    mainplaysound();
    // This route ends here, so the promotion check is not made on the way to the language screen.
    if (!fields().LangEnter) {
        gotoAndStop("lang");
        return;
    }
    newgamepromotionHandler();
    gotoAndStop("title1");
}

void GameShell::adintialize() {
    if (s) return;
    // Set before the service is started, so a call arriving during the start also returns at once.
    s = true;
    ++advertStarts_;
    economy_->videos().initializeAdverts();
}

// Changes the live language only; common_langsave puts it in the record and saves it. If there is
// no bridge yet, bridgeReady hands it these fields later.
void GameShell::setLanguge(const std::string& languge, const std::string& str3) {
    fields().languge = languge;
    fields().str3 = str3;
    if (level::CommonCode* bridge = commonObj()) {
        bridge->languge = languge;
        bridge->str3 = str3;
    }
}

void GameShell::common_langsave() {
    stateRecord()["languge"] = fields().languge;
    stateRecord()["str3"] = fields().str3;
    storeData1();
}

// The qualifier is needed: a plain langChange would find this member, which takes no argument.
void GameShell::langChange() { shell::langChange(*this); }

// Counts afresh from zero, so repeated calls do not add up. With Game1, Game2 and Game5 true and
// the rest false, the result is 3. The record is updated but not saved here.
void GameShell::Calc_total_levels() {
    int count = 0;
    const record::Map& completed = fields().CompletedLevels;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (completed.get("Game" + std::to_string(level)).asBool(false)) ++count;
    }
    fields().LearderValue = count;
    stateRecord()["LearderValue"] = count;
}

// These forwards are defined here because the header only declares ScreenMap, and calling into it
// needs the full type.
void GameShell::onclickstartFun(const display::Event&) { screens_->title().onclickstartFun(); }
void GameShell::onclicksetting(const display::Event&) { screens_->title().onclicksetting(); }
void GameShell::onEarnFun2(const display::Event&) { screens_->title().onEarnFun2(); }
void GameShell::onclickmoreGames(const display::Event&) { screens_->title().onclickmoreGames(); }
void GameShell::mainhome_fun(const display::Event&) { screens_->title().mainhome_fun(); }
void GameShell::onFFunwa() { screens_->onFFunwa(); }
void GameShell::story_read(const display::Event&) { screens_->gallery().story_read(); }
void GameShell::closefun(const display::Event&) { screens_->gallery().closefun(); }

void GameShell::fillHelpPages() {
    auto holder = child<display::Clip>("Smc1");
    display::Clip* skip = nullptr;
    if (holder && holder->numChildren() > 0) {
        // The last child is taken as the skip container: with three children, index 2. If it is
        // not a Clip, or Smc1 is absent or empty, skip stays null and the page tables are still
        // requested.
        skip = dynamic_cast<display::Clip*>(holder->getChildAt(holder->numChildren() - 1).get());
    }
    economy_->help().fillHelpPages(skip);
}

audio::AudioEngine* GameShell::soundEngine() { return &services_.audio; }

}  // namespace qv::shell
