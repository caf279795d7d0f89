// `mcLanguagePanel`, the in-level language chooser: 21 buttons `l1` to `l21` inside `mcLang`
// (page 1 normal, page 2 chosen), the chosen language's name `lang_btn` (a page per language)
// and the confirm button `Titlecontinue`, which the level wires.
//
// A tap on a language makes it the bridge's language at once (`str3` and `languge`), marks
// it chosen and, in a level a shell runs, hands it to the shell, which saves it. The buttons
// are wired once, when the chooser is created.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class mcLanguagePanel : public KitClip {
public:
    static constexpr const char* kBehaviour = "mcLanguagePanel";
    static constexpr int kLanguages = 21;
    using KitClip::KitClip;

    // The bridge's language number `str3` as 1 to 21; an empty, malformed or out-of-range
    // number counts as 1, English.
    static int chosenNumber(const CommonCode& bridge);

    // Marks the bridge's language as chosen: its button on page 2, every other on page 1,
    // `lang_btn` on its page.
    void showChosenLanguage();

protected:
    void onConstruct() override;

private:
    void choose(int number);
    void markChosen(int number);
};

}  // namespace qv::level::kit
