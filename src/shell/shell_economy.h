// The shell's economy areas (coins, rewarded videos, the earn-coins panel, the hint service,
// the help pages, the level bonus), and what they use of the shell: the adapter through
// which the economy reaches GameShell (its record, screen, level, bridge, lifecycle) and the
// screen parts that show coins, looked up by their instance names at each use (absent parts
// are skipped): the title panel in `titlemc`, the newest earn-coins panel in `earnmc1`, the
// newest hint container in `Hmc1` with its `mcHintPuzzle`, the level's heads-up counter
// `coinT.txtCoins` and coin float `numtext` in `MC.mcGamePlayUiContainer`, the gallery
// `TGame1`, the title's gift clips, `adspanel`, the level bonus `levelBonus` and the
// level-complete screen's `mcGameCong.coinT.txtCoins`.
#pragma once

#include <string>

#include "economy/coin_balance.h"
#include "economy/earn_coins_panel.h"
#include "economy/economy_host.h"
#include "economy/help_pages.h"
#include "economy/hint_service.h"
#include "economy/level_bonus.h"
#include "economy/rewarded_videos.h"

namespace qv::ads {
class RewardedVideoService;
}

namespace qv::shell {

class GameShell;

class ShellEconomy final : public economy::EconomyHost {
public:
    ShellEconomy(GameShell& shell, ads::RewardedVideoService& service, const std::string& walkthroughSite)
        : shell_(shell),
          coins_(*this),
          videos_(*this, coins_, service),
          earn_(*this, coins_, videos_),
          hints_(*this, coins_, videos_, earn_),
          help_(*this, coins_, walkthroughSite),
          bonus_(*this, coins_, earn_) {}

    economy::CoinBalance& coins() { return coins_; }
    economy::RewardedVideos& videos() { return videos_; }
    economy::EarnCoinsPanel& earn() { return earn_; }
    economy::HintService& hints() { return hints_; }
    economy::HelpPages& help() { return help_; }
    economy::LevelBonus& bonus() { return bonus_; }

    StateStore& state() override;
    int screenFrame() const override;
    bool inLevel() const override;
    int levelNumber() const override;
    level::CommonCode* bridge() override;
    bool appActive() const override;
    void deActivate() override;
    void continueFun() override;
    void logSpendCoinsEvent(int spent, int level) override;
    void logRewardVideoClickedEvent() override;
    void CheckNetBeforeSave() override;
    display::DisplayObject* titlePanel() override;
    display::Clip* earnCoinsPanel() override;
    display::DisplayObject* levelCoinCounter() override;
    display::Clip* hintContainer() override;
    display::Clip* hintPanel() override;
    display::Clip* adspanel() override;
    std::string language() const override;
    void openLink(const std::string& url) override;
    void clickSound() override;
    display::Clip* levelCoinFloat() override;
    display::Clip* gallery() override;
    display::Clip* titleClip(const char* name) override;
    time::Scheduler& gameClock() override;
    void playSound(const std::string& className) override;
    void logLevelBonusEvent() override;
    display::Clip* levelBonusPopup() override;
    display::DisplayObject* levelCompleteCoinCounter() override;

private:
    GameShell& shell_;
    economy::CoinBalance coins_;
    economy::RewardedVideos videos_;
    economy::EarnCoinsPanel earn_;
    economy::HintService hints_;
    economy::HelpPages help_;
    economy::LevelBonus bonus_;
};

}  // namespace qv::shell
