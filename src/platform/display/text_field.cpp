// Text, language and style of a text field; every change bumps the revision renderers key on.
#include "platform/display/text_field.h"

#include "platform/display/clip.h"

namespace qv::display {

// Holds a field's text, language and style, and finds the field to write to inside a clip. The
// setters return early when the new value equals the old one, and otherwise store it and go
// through touched(). The constructor fills the members directly, so a new field still has revision
// 1.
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
    // Works on a copy so that setStyle can compare it with the current style; changing style_ here
    // would make the two equal and skip touched().
    TextStyle s = style_;
    s.color = rgb;
    setStyle(s);
}

void TextField::setSize(double size) {
    TextStyle s = style_;
    s.size = size;
    setStyle(s);
}

namespace {

TextField* firstTextField(DisplayObject* object) {
    if (!object) return nullptr;
    if (object->kind() == ObjectKind::Text) return static_cast<TextField*>(object);
    if (object->kind() != ObjectKind::Clip) return nullptr;
    // Depth first in child order: a field nested in the first child is found before one that is
    // the second child itself.
    for (const auto& child : static_cast<Clip*>(object)->children()) {
        if (auto* field = firstTextField(child.get())) return field;
    }
    return nullptr;
}

}  // namespace

bool setTextOf(DisplayObject* object, const std::string& text) {
    TextField* field = firstTextField(object);
    if (!field) return false;
    // The result is true even when the text was already the same.
    field->setText(text);
    return true;
}

}  // namespace qv::display
