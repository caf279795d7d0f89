// The language convention of translated text clips: one page per language, labelled with
// the language name. A translated clip goes to the page of the current language when it is
// created and stays there until a screen sends it elsewhere (showLanguagePage). Shell clips
// read the shell's language, clips of the kit and of levels the bridge's; some clips also
// ignore touches. The behaviours, by the names the packages give them:
//
//   ShellLanguageText, ShellLanguageTextNoTouch             the shell's language
//   KitLanguageText, KitLanguageTextNoTouch, KitLanguageTextNoTouchSelf   the bridge's
//   ...NoTouch: neither the clip nor its children take touches; ...NoTouchSelf: the clip
//   itself takes none, its children still do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace qv::packages {
class BehaviourRegistry;
}

namespace qv::shell {

enum class TouchRule { Normal, NoTouch, NoTouchSelf };

class LanguageText : public display::Clip {
public:
    using LanguageSource = std::function<std::string()>;

    LanguageText(LanguageSource language, TouchRule touch) : language_(std::move(language)), touch_(touch) {}

protected:
    void onConstruct() override;

private:
    LanguageSource language_;
    TouchRule touch_;
};

// Sends a translated clip to the page of `languge`; false (and nothing changes) for a null
// clip, an empty language or a clip without that page (the clip reports the missing label).
bool showLanguagePage(display::Clip* clip, std::string_view languge);
// The same for a named child (searched breadth first below `holder`).
bool showLanguagePage(display::Clip* holder, std::string_view childName, std::string_view languge);

// Registers the five behaviours; `shellLanguage` and `kitLanguage` are asked at each creation.
void registerLanguageTexts(packages::BehaviourRegistry& registry, LanguageText::LanguageSource shellLanguage,
                           LanguageText::LanguageSource kitLanguage);

}  // namespace qv::shell
