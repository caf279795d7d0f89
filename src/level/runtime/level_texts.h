// The level's small symbols: the translated text clips (`LanguageText`, behaviours
// "LanguageText" and "LanguageTextNoTouch"), which show the page of the bridge's language on
// their first frame, and those that keep the language the level was handed over in
// ("HandOverLanguageTextNoTouch", taking no touches: level 1's tutorial), and the home panel
// (`HomePanel`) with its `homebtn`, which leaves the
// level while a shell hosts it and shows its second page otherwise.
#pragma once

#include "platform/display/clip.h"

namespace qv::level::runtime {

class LanguageText : public display::Clip {
public:
    static constexpr const char* kBehaviour = "LanguageText";
    static constexpr const char* kNoTouchBehaviour = "LanguageTextNoTouch";
    static constexpr const char* kHandOverBehaviour = "HandOverLanguageTextNoTouch";
    explicit LanguageText(bool noTouch, bool handedOver = false) : noTouch_(noTouch), handedOver_(handedOver) {}

protected:
    void onConstruct() override;

private:
    bool noTouch_;
    bool handedOver_;
};

class HomePanel : public display::Clip {
public:
    static constexpr const char* kBehaviour = "HomePanel";

protected:
    void onConstruct() override;
};

}  // namespace qv::level::runtime
