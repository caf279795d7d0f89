// The key table of the state record.
#include "shell/state/state_keys.h"

#include <array>

namespace qv::shell {

namespace {

using F = StateFields;
using R = Restore;

// The merge walks these rows from top to bottom, and the type of the member pointer picks the
// conversion, so changing a field's type also changes what its key accepts. The restore rule
// decides what an absent key does: without "hintPuzz" (Always) the field becomes 0, while without
// "fpromonews1" (IfPresent) it keeps its value, 1 by default. OwnStep rows are passed over in that
// walk and handled by later steps of mergeRecord, which can rebuild a missing list. NotRestored
// rows are passed over for good, so fpromo2 keeps its 2 through a first load.
const std::array kTable = {
    KeyRule{"tcoin", &F::totalCoins, R::Always},
    KeyRule{"languge", &F::languge, R::IfPresent},
    KeyRule{"str3", &F::str3, R::IfPresent},
    KeyRule{"LangEnter", &F::LangEnter, R::Always},
    KeyRule{"effctsound", &F::effctsound, R::IfPresent},
    KeyRule{"bgsoundon", &F::bgsoundon, R::Always},
    KeyRule{"SessionNumber", &F::SessionNumber, R::IfPresent},
    KeyRule{"IEntered", &F::IEntered, R::IfPresent},
    KeyRule{"consent_showed", &F::consent_showed, R::IfPresent},
    KeyRule{"story_var", &F::story_var, R::Always},
    KeyRule{"CloudCheck1", &F::CloudCheck1, R::IfPresent},
    KeyRule{"LearderValue", &F::LearderValue, R::IfPresent},
    KeyRule{"completed", &F::CompletedLevels, R::OwnStep},
    KeyRule{"isWaitingTimeArr", &F::isWaitingTimeArr, R::OwnStep, true},
    KeyRule{"isAllreadyEnterArr", &F::isAllreadyEnterArr, R::OwnStep, true},
    KeyRule{"arrWalkthroughEnabled", &F::arrWalkthroughEnabled, R::OwnStep, true},
    KeyRule{"arrcurrentLevel", &F::arrcurrentLevel, R::IfPresent, true},
    KeyRule{"DeleteCheckArray", &F::DeleteCheckArray, R::IfPresent, true},
    KeyRule{"mistakeRecover", &F::mistakeRecover, R::OwnStep},
    KeyRule{"SpentCount", &F::SpentCount, R::IfPresent, true},
    KeyRule{"_LevelBonusClaimed", &F::LevelBonusClaimed, R::IfPresent, true},
    KeyRule{"SarrShownHint", &F::SarrShownHint, R::IfPresent},
    KeyRule{"ZSarrShownHint", &F::ZSarrShownHint, R::IfPresent},
    KeyRule{"dontshow_hintvar", &F::dontshow_hintvar, R::Always},
    KeyRule{"dontshow_skipvar", &F::dontshow_skipvar, R::Always},
    KeyRule{"dontshow_videovar", &F::dontshow_videovar, R::Always},
    KeyRule{"hintPuzz", &F::hintPuzz, R::Always},
    KeyRule{"skipPuzz", &F::skipPuzz, R::Always},
    KeyRule{"Rate_Now", &F::Rate_Now, R::IfPresent},
    KeyRule{"IsUpdateClicked", &F::IsUpdateClicked, R::IfPresent},
    KeyRule{"fpromonews1", &F::fpromonews1, R::IfPresent},
    KeyRule{"fpromonews2", &F::fpromonews2, R::IfPresent},
    KeyRule{"fpromo1", &F::fpromo1, R::NotRestored},
    KeyRule{"fpromo2", &F::fpromo2, R::NotRestored},
    KeyRule{"gCount1", &F::gCount1, R::Always},
    KeyRule{"adsshow", &F::adsshow, R::IfPresent},
    KeyRule{"EXIT_var", &F::EXIT_var, R::NotRestored},
    // Promotion.
    KeyRule{"promoshowed", &F::promoshowed, R::IfPresent},
    KeyRule{"remind_me", &F::remind_me, R::IfPresent},
    KeyRule{"remindLater", &F::remindLater, R::IfPresent},
    KeyRule{"remind_megreatertwo", &F::remind_megreatertwo, R::IfPresent},
    KeyRule{"SessionCheckFull", &F::SessionCheckFull, R::IfPresent},
    KeyRule{"dont_showN", &F::dont_showN, R::IfPresent},
    KeyRule{"get_now", &F::get_now, R::IfPresent},
    KeyRule{"stvalue", &F::stvalue, R::IfPresent},
    KeyRule{"entry", &F::entry, R::IfPresent},
    KeyRule{"ChangeIdNewCheck", &F::ChangeIdNewCheck, R::IfPresent},
    KeyRule{"PromotionDownloaded", &F::PromotionDownloaded, R::IfPresent},
    KeyRule{"FullPromotion", &F::FullPromotion, R::IfPresent},
    KeyRule{"lastVer", &F::lastVer, R::IfPresent},
    KeyRule{"NewgameNameIdChange", &F::NewgameNameIdChange, R::NotRestored},
    // Left by earlier versions.
    KeyRule{"offlinecount", &F::offlinecount, R::IfPresent},
    KeyRule{"isGiftBoxAvaiable", &F::isGiftBoxAvaiable, R::IfPresent},
    KeyRule{"RewardStance", &F::RewardStance, R::IfPresent},
    KeyRule{"NewgameNameId", &F::NewgameNameId, R::IfPresent},
};

}  // namespace

std::span<const KeyRule> keyTable() { return kTable; }

// Compares whole names, case included, and gives nullptr for a key without a row. That covers the
// per-level families too: "Game7" and "L7" are not found here. The pointer leads into the static
// table, so it stays valid and must not be freed.
const KeyRule* findKeyRule(std::string_view key) {
    for (const KeyRule& rule : kTable)
        if (rule.key == key) return &rule;
    return nullptr;
}

// The number is written without padding and without a range check; the callers keep to 1 to
// kLevelCount. Saved records hold these exact spellings, so a changed prefix would make existing
// progress look absent.
std::string levelRecordKey(int level) { return "Game" + std::to_string(level); }
std::string levelVersionKey(int level) { return "L" + std::to_string(level); }
// The digits stay unambiguous because a part has one digit: level 1 part 1 gives
// "puzzlevideo_var_111" and level 11 part 1 gives "puzzlevideo_var_1111". With more than ten
// parts, level 1 part 11 would give that second key as well.
std::string videoFlagKey(int level, int part) {
    return "puzzlevideo_var_1" + std::to_string(level) + std::to_string(part);
}
std::string legacyWalkthroughKey(int level) {
    return "isWalkthroughEnabled_level_id_" + std::to_string(level);
}
// The repair also asks for the last entry of isWaitingTimeArr, which may lie outside 1 to 30. With
// a last entry of 5 and no "isAllreadyEnter_level_5" in the record, it opens level 6.
std::string legacyEnteredKey(int level) { return "isAllreadyEnter_level_" + std::to_string(level); }
std::string legacyWaitingKey(int level) {
    return "isWaitingTimeRemove_level_" + std::to_string(level);
}

}  // namespace qv::shell
