// Text, language and style of a text field; every change bumps the revision renderers key on.
#include "platform/display/text_field.h"

namespace qv::display {

TextField::TextField(const TextSpec& desc) : TextField() {
    text_ = desc.text;
    lang_ = desc.lang;
    style_ = desc.style;
}

void TextField::touched() {
    ++revision_;
    changed();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    touched();
}

void TextField::setLang(std::string lang) {
    if (lang == lang_) return;
    lang_ = std::move(lang);
    touched();
}

void TextField::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    touched();
}

void TextField::setColor(std::uint32_t rgb) {
    TextStyle s = style_;
    s.color = rgb;
    setStyle(s);
}

void TextField::setSize(double size) {
    TextStyle s = style_;
    s.size = size;
    setStyle(s);
}

}  // namespace qv::display
