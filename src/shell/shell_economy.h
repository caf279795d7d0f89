// The shell's coin and video areas, and what they use of the shell: the adapter through
// which the economy reaches GameShell (its record, screen, level, bridge, lifecycle) and the
// screen parts that show coins, looked up by their instance names at each use (absent parts
// are skipped): the title panel in `titlemc`, the newest earn-coins panel in `earnmc1`, the
// newest hint container in `Hmc1` with its `mcHintPuzzle`, the level's heads-up counter
// `coinT.txtCoins` in `MC.mcGamePlayUiContainer`, and `adspanel`.
#pragma once

#include "economy/coin_balance.h"
#include "economy/economy_host.h"
#include "economy/rewarded_videos.h"

namespace qv::ads {
class RewardedVideoService;
}

namespace qv::shell {

class GameShell;

class ShellEconomy final : public economy::EconomyHost {
public:
    ShellEconomy(GameShell& shell, ads::RewardedVideoService& service)
        : shell_(shell), coins_(*this), videos_(*this, coins_, service) {}

    economy::CoinBalance& coins() { return coins_; }
    economy::RewardedVideos& videos() { return videos_; }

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

private:
    GameShell& shell_;
    economy::CoinBalance coins_;
    economy::RewardedVideos videos_;
};

}  // namespace qv::shell
