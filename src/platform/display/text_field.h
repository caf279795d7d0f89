// A box of text in one language and one style. The renderer shapes it (right to left for
// Arabic), picks the language's font and wraps it at the box width.
#pragma once

#include "platform/display/display_object.h"

namespace qv::display {

class TextField : public DisplayObject {
public:
    TextField() : DisplayObject(ObjectKind::Text) {}
    explicit TextField(const TextSpec& desc);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& lang() const { return lang_; }
    void setLang(std::string lang);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(std::uint32_t rgb);
    void setSize(double size);

    // The text box (0, 0, width, height).
    Rect contentBounds() const override { return {0, 0, style_.width, style_.height}; }
    // Bumped on every change of text, language or style: renderers key their caches on it.
    std::uint64_t revision() const { return revision_; }

private:
    void touched();
    std::string text_;
    std::string lang_ = "en";
    TextStyle style_;
    std::uint64_t revision_ = 1;
};

// Writes into a text clip: a text field itself, or the first text field inside a clip (a
// label placed as a clip holding its field). False when there is no object or no field.
bool setTextOf(DisplayObject* object, const std::string& text);

}  // namespace qv::display
