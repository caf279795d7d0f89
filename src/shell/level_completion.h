// Level completion: what the shell does when a level reaches its level-complete screen
// ("cong") and reports it through `shared_object`: the completion map `CompletedLevels` and
// its count `LearderValue`, the emptied level record, the cache cleaned of the packages of
// levels completed before, the promotion tile of the level-complete panel, the coins spent
// in the level, the next level listed as open, the bonus, rating, promotion, analytics,
// cloud save and leaderboard at their places, and the title music a second later.
#pragma once

#include <cstdint>

namespace qv::shell {

class GameShell;

class LevelCompletion {
public:
    static constexpr int kTitleMusicDelayMs = 1000;
    static constexpr std::uint32_t kPromoPages = 8;

    explicit LevelCompletion(GameShell& shell) : shell_(shell) {}

    // The level numbered `level` (the ssst it was handed) reached "cong".
    void shared_object(int level);
    // Lists the level after the one entered as open, while the level-complete panel offers
    // a next level.
    void More_object();

    // The level's SpentCount entry read at the last completion, before its reset.
    std::int32_t UseCoinCount = 0;

private:
    void wirePanel();

    GameShell& shell_;
};

}  // namespace qv::shell
