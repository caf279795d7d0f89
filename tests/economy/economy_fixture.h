// A small stand-in for the shell that the economy's areas live in: a real state record on a
// fresh storage folder, a bridge of the test's own, a screen frame and a level flag the test
// sets, the coin displays as plain clips on a stage (each may be left out), and what the
// areas asked of it (links opened, click and other sounds, analytics events).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/coin_balance.h"
#include "economy/economy_host.h"
#include "level/contract/common_code.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/storage/private_storage.h"
#include "shell/state/state_file.h"
#include "shell/state/state_store.h"
#include "storage/temp_dir.h"

namespace qv::economy::test {

// A panel clip holding a `txtCoins` field (and spinners where asked).
inline std::shared_ptr<display::Clip> panelWithCoins(const std::string& name, const char* spinner = nullptr) {
    // Builds the least a coin display needs: a named clip with a text field that coinsShown can
    // find by name. The caller owns the result, and a null spinner name leaves the spinner out.
    auto panel = std::make_shared<display::Clip>();
    panel->setName(name);
    auto txt = std::make_shared<display::TextField>();
    txt->setName("txtCoins");
    panel->addChild(txt);
    if (spinner) {
        auto pros = std::make_shared<display::Clip>();
        pros->setName(spinner);
        panel->addChild(pros);
    }
    return panel;
}

// The two bracketed answers tell an absent panel from a panel without its field, so a failed
// comparison prints the cause instead of crashing on a null pointer.
inline std::string coinsShown(display::Clip* panel) {
    if (!panel) return "(absent)";
    auto txt = std::dynamic_pointer_cast<display::TextField>(panel->findByPath("txtCoins"));
    return txt ? txt->text() : "(no field)";
}

// Answers the economy code from plain public members: a test sets the flags and numbers, runs the
// code, then reads the clips, counters and lists. The pointers handed out are non-owning; the
// shared pointers held here keep the clips alive for the length of the test.
class FakeShell : public EconomyHost {
public:
    FakeShell() {
        // Runs against the fresh folder, before a test touches the fields, so no state carries
        // over from one test to another.
        store.loadStateFile();
        stage.root().addChild(title);
        stage.root().addChild(earn);
        stage.root().addChild(hintHolder);
        // The hint panel sits inside its holder, so hiding the holder takes the panel off the
        // screen with it.
        hintHolder->addChild(hint);
        stage.root().addChild(hud);
        stage.root().addChild(ads);
        // The pop-up panels start hidden, which lets a test take a visible one as proof that the
        // code under test opened it.
        earn->setVisible(false);
        hintHolder->setVisible(false);
        ads->setVisible(false);
    }

    // ---- EconomyHost
    shell::StateStore& state() override { return store; }
    int screenFrame() const override { return frame; }
    bool inLevel() const override { return levelLoaded; }
    int levelNumber() const override { return ssst; }
    level::CommonCode* bridge() override { return withBridge ? &commonCode : nullptr; }
    bool appActive() const override { return active; }
    void deActivate() override { ++paused; }
    void continueFun() override { ++resumed; }
    void logSpendCoinsEvent(int spent, int level) override {
        // Recorded as one string, so amount and level are checked together: 5 coins in level 2
        // give "COINS_SPENT 5_in_L2".
        events.push_back("COINS_SPENT " + std::to_string(spent) + "_in_L" + std::to_string(level));
    }
    void logRewardVideoClickedEvent() override { events.push_back("REW_AD_CLICK NoCoinShop_Coin"); }
    void CheckNetBeforeSave() override { ++cloudChecks; }
    display::DisplayObject* titlePanel() override { return withPanels ? title.get() : nullptr; }
    display::Clip* earnCoinsPanel() override { return withPanels ? earn.get() : nullptr; }
    display::DisplayObject* levelCoinCounter() override {
        // The shared pointer from the lookup is a temporary, but the raw pointer stays valid
        // because `hud` keeps the field as its child.
        return withPanels ? hud->findByPath("txtCoins").get() : nullptr;
    }
    display::Clip* hintContainer() override { return withPanels ? hintHolder.get() : nullptr; }
    display::Clip* hintPanel() override {
        // Looked up in the tree at each call rather than taken from `hint`, so it follows
        // whichever child of that name the holder has at the time. A child that is not a clip
        // gives null.
        return withPanels ? dynamic_cast<display::Clip*>(hintHolder->findByPath("mcHintPuzzle").get()) : nullptr;
    }
    display::Clip* adspanel() override { return ads.get(); }
    std::string language() const override { return lang; }
    void openLink(const std::string& url) override { opened.push_back(url); }
    void clickSound() override { ++clicks; }
    display::Clip* levelCoinFloat() override { return levelLoaded ? coinFloat.get() : nullptr; }
    display::Clip* gallery() override { return galleryClip.get(); }
    time::Scheduler& gameClock() override { return scheduler; }
    void playSound(const std::string& className) override { sounds.push_back(className); }
    void logLevelBonusEvent() override { events.push_back("REWARDED_AD-GIFT LVL BONUS"); }
    display::Clip* levelBonusPopup() override { return bonusPopup.get(); }
    display::DisplayObject* levelCompleteCoinCounter() override { return levelLoaded ? congCoins.get() : nullptr; }
    display::Clip* titleClip(const char* name) override {
        // Uses find because operator[] would add an empty entry for an unknown name.
        auto it = titleClips.find(name);
        return it == titleClips.end() ? nullptr : it->second.get();
    }

    // The balance as the state file holds it.
    std::optional<std::int32_t> savedCoins() const {
        shell::StateFile file(storage);
        auto read = file.read();
        if (read.status != shell::StateFile::Status::Read) return std::nullopt;
        return read.record.get("tcoin").toInt();
    }
    // A reference into the record in memory. Writing through it neither saves nor updates
    // `commonCode.coins`, so a test that needs the level's copy to agree must set both.
    std::int32_t& totalCoins() { return store.fields().totalCoins; }

    // The order of these members matters: storage is built from the folder and the store from the
    // storage, and destruction runs in reverse, so the folder outlives both.
    qv::testing::TempDir dir;
    storage::PrivateStorage storage{dir.path()};
    shell::StateStore store{storage};
    level::CommonCode commonCode;
    time::Scheduler scheduler;
    // Built on the scheduler, so it must be declared after it.
    display::Stage stage{scheduler};
    std::shared_ptr<display::Clip> title = panelWithCoins("Titlepanel");
    std::shared_ptr<display::Clip> earn = panelWithCoins("mcEarnCoins", "pros1");
    std::shared_ptr<display::Clip> hintHolder = std::make_shared<display::Clip>();
    std::shared_ptr<display::Clip> hint = panelWithCoins("mcHintPuzzle", "pros");
    std::shared_ptr<display::Clip> hud = panelWithCoins("coinT");
    std::shared_ptr<display::Clip> ads = std::make_shared<display::Clip>();
    std::shared_ptr<display::Clip> coinFloat = std::make_shared<display::Clip>();
    // Null until a test places a clip, so gallery() normally reports that there is no gallery.
    std::shared_ptr<display::Clip> galleryClip;
    std::map<std::string, std::shared_ptr<display::Clip>> titleClips;
    std::shared_ptr<display::Clip> bonusPopup;  // the level bonus's popup, when the test places one
    std::shared_ptr<display::TextField> congCoins = std::make_shared<display::TextField>();

    int frame = 9;
    bool levelLoaded = false;
    int ssst = 1;
    bool withBridge = true;
    // When false, the title, earn-coins, hint and level counter getters answer null; the ads panel
    // and the level's float do not depend on it.
    bool withPanels = true;
    bool active = true;
    std::string lang = "english";
    int paused = 0, resumed = 0, cloudChecks = 0, clicks = 0;
    std::vector<std::string> events;
    std::vector<std::string> opened;
    std::vector<std::string> sounds;
};

}  // namespace qv::economy::test
