// The platform dialogs' texts from the translation table; see dialog_texts.h.
#include "shell/dialog_texts.h"

#include <initializer_list>
#include <utility>

#include "content/languages.h"
#include "content/text_table.h"

namespace qv::shell {

namespace {

// Fills each field from its key; returns the tag of the language the texts are in.
std::string fromTable(const content::TextTable* table, const std::string& languge,
                      std::initializer_list<std::pair<const char*, std::string*>> fields) {
    // Records whether at least one text came from the table; the language tag depends on it.
    bool any = false;
    for (const auto& [key, out] : fields) {
        // Without a table each text counts as empty and takes the same path as a missing one.
        const std::string_view text = table ? table->text(key, languge) : std::string_view();
        // Skipping the assignment keeps the default that the field already holds, so a gap in the
        // table does not blank a dialog.
        if (text.empty()) continue;
        *out = std::string(text);
        any = true;
    }
    // One text found is enough for the language's own tag: if the table has only consent.title,
    // the form carries that tag while the other three fields keep their defaults. With nothing
    // found, or a label without a tag, the result is "en".
    const std::string tag = any ? std::string(content::tagOfLabel(languge)) : std::string();
    return tag.empty() ? "en" : tag;
}

}  // namespace

ads::ConsentFormTexts consentTexts(const content::TextTable* table, const std::string& languge) {
    ads::ConsentFormTexts t;
    // The list holds pointers into `t`, which fromTable writes through during the call; `lang` is
    // not among them and takes the returned tag.
    t.lang = fromTable(table, languge,
                       {{"consent.title", &t.title}, {"consent.message", &t.message}, {"consent.agree", &t.agree},
                        {"consent.refuse", &t.refuse}});
    return t;
}

ads::RewardedVideoTexts videoTexts(const content::TextTable* table, const std::string& languge) {
    ads::RewardedVideoTexts t;
    // A field left out of this list would keep its default in every language, so a new text needs
    // its key added here.
    t.lang = fromTable(table, languge,
                       {{"rewardedvideo.badge", &t.badge},
                        {"rewardedvideo.watching", &t.watching},
                        {"rewardedvideo.forfeit", &t.forfeit},
                        {"rewardedvideo.earned", &t.earned},
                        {"rewardedvideo.close", &t.close}});
    return t;
}

gameservices::DialogTexts gameServicesTexts(const content::TextTable* table, const std::string& languge) {
    gameservices::DialogTexts t;
    // The chooser and the resolution dialog share one set of texts and one tag, so a translation
    // found for either sets the language of both.
    t.lang = fromTable(table, languge,
                       {{"gameservices.chooser.title", &t.chooserTitle},
                        {"gameservices.chooser.subtitle", &t.chooserSubtitle},
                        {"gameservices.chooser.empty", &t.chooserEmpty},
                        {"gameservices.resolve.title", &t.resolveTitle},
                        {"gameservices.resolve.missing", &t.resolveMissing},
                        {"gameservices.resolve.update", &t.resolveUpdate},
                        {"gameservices.resolve.disabled", &t.resolveDisabled},
                        {"gameservices.resolve.retry", &t.retry}});
    return t;
}

}  // namespace qv::shell
