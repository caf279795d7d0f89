// The in-level language chooser; see language_panel.h.
#include "level/kit/language_panel.h"

#include <charconv>
#include <string>

namespace qv::level::kit {
namespace {

// Keeps the bridge's language, the row of buttons and the name clip in step. Creation wires the
// taps and then marks the language the bridge already holds; a tap goes through `choose`, which
// updates the bridge before it marks the new button.
std::string buttonName(int number) { return "mcLang.l" + std::to_string(number); }

}  // namespace

int mcLanguagePanel::chosenNumber(const CommonCode& bridge) {
    const std::string& text = bridge.str3;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that is not a digit, so "12a" yields 12 with no error;
    // the end check turns it down.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    const int known = static_cast<int>(bridge.LanguageArray.size()) - 1;  // entry 0 is empty
    // With 10 entries in the array `known` is 9, so "12" falls back to 1 although 21 buttons
    // exist.
    if (!whole || number < 1 || number > kLanguages || number > known) return 1;
    return number;
}

void mcLanguagePanel::onConstruct() {
    if (auto name = clipOf(*this, "mcLang.lang_btn")) name->stop();
    for (const char* part : {"mcLang", "Titlecontinue"}) {
        if (auto child = childByPath(part)) child->setVisible(true);
    }
    for (int n = 1; n <= kLanguages; ++n) {
        auto button = clipOf(*this, buttonName(n));
        if (!button) continue;
        button->gotoAndStop(1);
        onTap(button.get(), [this, n](const display::Event&) { choose(n); });
    }
    showChosenLanguage();
}

void mcLanguagePanel::showChosenLanguage() { markChosen(chosenNumber(bridge())); }

void mcLanguagePanel::choose(int number) {
    CommonCode& common = bridge();
    common.str3 = std::to_string(number);
    // A number beyond the array leaves `languge` unchanged, while `str3` and the marked button
    // still take the new number.
    if (number < static_cast<int>(common.LanguageArray.size())) common.languge = common.LanguageArray[number];
    if (common.isMobilePlatform) common.main_lang();
    markChosen(number);
}

void mcLanguagePanel::markChosen(int number) {
    for (int n = 1; n <= kLanguages; ++n) {
        if (auto button = clipOf(*this, buttonName(n))) button->gotoAndStop(n == number ? 2 : 1);
    }
    if (auto name = clipOf(*this, "mcLang.lang_btn")) name->gotoAndStop(number);
}

}  // namespace qv::level::kit
