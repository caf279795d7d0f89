// The bridge's defaults and forwarding; see common_code.h.
#include "level/contract/common_code.h"

#include "content/languages.h"
#include "level/contract/level_host.h"

namespace qv::level {

// Passes the requests of levels and kit on to the shell in rootAccess, and keeps the list of
// language names. Some operations need only rootAccess, others the full handedOver() test; either
// way a missing shell makes the call a no-op. The page buttons bypass the shell and use the opener
// given to setPageOpener. The list starts with an empty entry, so languages count from 1 and the
// last of the 21 sits at index 21.
CommonCode::CommonCode() {
    LanguageArray.reserve(content::kLanguageCount + 1);
    LanguageArray.emplace_back();
    for (const content::Language& l : content::kLanguages) LanguageArray.emplace_back(l.label);
}

CommonCode& CommonCode::getInstance() {
    static CommonCode instance;
    return instance;
}

void CommonCode::ResetGameFun(const display::Event&) {
    if (!rootAccess) return;
    rootAccess->reset_btnFun();
    rootAccess->btnSoundFun();
}

void CommonCode::Contact(const display::Event&) {
    if (!rootAccess) return;
    rootAccess->ContactFun2();
    rootAccess->btnSoundFun();
}

void CommonCode::shareFun(const display::Event&) {
    if (rootAccess) rootAccess->share_btnFun();
}

// A level asking for sound wants sound, handed over or not.
void CommonCode::sound_ON() { effctsound = true; }

void CommonCode::main_lang() {
    if (!rootAccess) return;
    // The shell must take the new values before common_langsave, which stores the shell's own
    // copy; the other way round would save the previous language.
    rootAccess->setLanguge(languge, str3);
    rootAccess->common_langsave();
}

void CommonCode::funHome(const display::Event&) {
    if (handedOver()) rootAccess->MainMenu();
}

void CommonCode::earnvisible(const display::Event&) {
    if (handedOver()) rootAccess->gameearn_reset();
}

void CommonCode::funRateUs(const display::Event&) {
    if (handedOver()) rootAccess->rateusFun();
}

void CommonCode::funFeedBack(const display::Event&) { openPage(); }
void CommonCode::funMoregame(const display::Event&) { openPage(); }
void CommonCode::funZelgame(const display::Event&) { openPage(); }
void CommonCode::funMoreBtnAction(const display::Event&) { openPage(); }

void CommonCode::funWalkThrough(const display::Event&) {
    if (rootAccess) rootAccess->GotoWalkthrough();
}

void CommonCode::skipThisPuzzle(const std::function<void(bool)>& done) {
    // An empty callback is allowed and skipped; calling it unchecked would throw.
    if (done) done(true);
}

void CommonCode::videoThisPuzzle(int level, int part) {
    if (handedOver()) rootAccess->skippuzzlefun(level, part);
}

void CommonCode::skipThisHint(int, int, const std::function<void(bool)>& done) {
    if (done) done(true);
}

void CommonCode::setPageOpener(std::function<void(const std::string&)> open, std::string pageUrl) {
    openPage_ = std::move(open);
    pageUrl_ = std::move(pageUrl);
}

void CommonCode::openPage() {
    // Without an opener or with an empty page address, the page buttons do nothing.
    if (openPage_ && !pageUrl_.empty()) openPage_(pageUrl_);
}

void CommonCode::detachHost(const LevelHost* host) {
    // Only the shell now attached can detach itself, so an old shell going away late does not cut
    // off the one that replaced it. Language, coins and switches keep their values.
    if (host == nullptr || rootAccess != host) return;
    rootAccess = nullptr;
    isMobilePlatform = false;
}

}  // namespace qv::level
