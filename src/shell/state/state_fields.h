// The shell's typed mirror of the state record: one field per persisted key, under the
// key's own name, holding its default until a record is merged in. Arrays and maps are shared
// with the record once merged or stored, so a change made through a field is a change of the
// record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/record/value.h"

namespace qv::shell {

inline constexpr int kLevelCount = 30;
inline constexpr int kVideoParts = 8;  // video-solution pages per level

struct StateFields {
    StateFields();  // every default

    std::int32_t totalCoins = 50;  // key "tcoin"
    std::string languge = "english";
    std::string str3;  // language position 1 to 21 as text, empty before any choice
    bool LangEnter = false;
    bool effctsound = true;
    bool bgsoundon = true;  // never stored: false after any load
    std::uint32_t SessionNumber = 1;
    bool IEntered = false;
    bool consent_showed = false;
    bool story_var = false;
    bool CloudCheck1 = false;
    std::int32_t LearderValue = 0;
    record::Map CompletedLevels;  // key "completed"

    // Indexed by level number: Game[1] .. Game[30]; slot 0 is not a level and is never saved.
    std::array<record::Map, kLevelCount + 1> Game;
    std::array<std::int32_t, kLevelCount + 1> L;  // cached package versions, 1 each

    record::Array isWaitingTimeArr;  // [1]
    record::Array isAllreadyEnterArr;
    record::Array arrWalkthroughEnabled;
    record::Array arrcurrentLevel;
    record::Array DeleteCheckArray;
    bool mistakeRecover = false;
    record::Array SpentCount;  // "" then 101 zeros
    // Key "_LevelBonusClaimed": C++ reserves names that start with an underscore and a
    // capital, so only the field drops it.
    record::Array LevelBonusClaimed;  // "" then 25 zeros
    record::Array SarrShownHint;
    record::Array ZSarrShownHint;
    bool dontshow_hintvar = false;
    bool dontshow_skipvar = false;
    bool dontshow_videovar = false;
    std::int32_t hintPuzz = 0;
    std::int32_t skipPuzz = 0;
    // puzzlevideo_var[level][part], level 1 to 30, part 1 to 8; slot 0 of each is unused.
    std::array<std::array<bool, kVideoParts + 1>, kLevelCount + 1> puzzlevideo_var{};
    bool Rate_Now = false;
    bool IsUpdateClicked = false;
    std::int32_t fpromonews1 = 1;
    std::int32_t fpromonews2 = 1;
    std::uint32_t fpromo1 = 1;
    std::uint32_t fpromo2 = 2;
    std::int32_t gCount1 = 0;
    bool adsshow = false;
    bool EXIT_var = false;

    // Promotion.
    std::int32_t promoshowed = 0;
    std::int32_t remind_me = 0;
    bool remindLater = false;
    bool remind_megreatertwo = false;
    std::int32_t SessionCheckFull = 0;
    bool dont_showN = false;
    bool get_now = false;
    bool stvalue = false;
    double entry;  // unset: not a number
    std::string ChangeIdNewCheck;
    std::int32_t PromotionDownloaded = 0;
    std::int32_t FullPromotion = 0;
    double lastVer = 0.0;
    std::string NewgameNameIdChange;

    // Written by earlier versions only; still read back.
    std::int32_t offlinecount = 1;
    bool isGiftBoxAvaiable = false;
    std::uint32_t RewardStance = 1;
    std::string NewgameNameId;
};

}  // namespace qv::shell
