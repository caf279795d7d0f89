// Translated text clips; see language_text.h.
#include "shell/language_text.h"

#include <memory>

#include "platform/packages/behaviour_registry.h"

namespace qv::shell {

// Moves translated clips to the page labelled with a language name, at creation and again on
// request. Registration ties each behaviour name to a language source and a touch rule; the
// factory hands both to a new clip, whose construction applies the rule, stops the clip and asks
// the source for its page.
void LanguageText::onConstruct() {
    if (touch_ == TouchRule::NoTouch) {
        setMouseEnabled(false);
        setMouseChildren(false);
    } else if (touch_ == TouchRule::NoTouchSelf) {
        setMouseEnabled(false);
    }
    stop();
    // A goto from here waits until the clip's first frame is built, like one from a script.
    if (language_) showLanguagePage(this, language_());
}

bool showLanguagePage(display::Clip* clip, std::string_view languge) {
    if (!clip || languge.empty()) return false;
    return clip->gotoAndStop(languge);
}

bool showLanguagePage(display::Clip* holder, std::string_view childName, std::string_view languge) {
    if (!holder) return false;
    // A child that is missing or is no Clip gives a null pointer, which the overload for a clip
    // answers with false.
    auto child = std::dynamic_pointer_cast<display::Clip>(holder->findByPath(childName));
    return showLanguagePage(child.get(), languge);
}

void registerLanguageTexts(packages::BehaviourRegistry& registry, LanguageText::LanguageSource shellLanguage,
                           LanguageText::LanguageSource kitLanguage) {
    const struct {
        const char* name;
        bool shell;
        TouchRule touch;
    } kinds[] = {
        {"ShellLanguageText", true, TouchRule::Normal},
        {"ShellLanguageTextNoTouch", true, TouchRule::NoTouch},
        {"KitLanguageText", false, TouchRule::Normal},
        {"KitLanguageTextNoTouch", false, TouchRule::NoTouch},
        {"KitLanguageTextNoTouchSelf", false, TouchRule::NoTouchSelf},
    };
    for (const auto& kind : kinds) {
        LanguageText::LanguageSource source = kind.shell ? shellLanguage : kitLanguage;
        const TouchRule touch = kind.touch;
        // Source and rule are captured by value, since the factory may run after this call has
        // returned and its table is gone.
        registry.add(kind.name, [source, touch] { return std::make_shared<LanguageText>(source, touch); });
    }
}

}  // namespace qv::shell
