// Writing into text clips; see text_fields.h.
#include "shell/text_fields.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace qv::shell {
namespace {

// Walks the display tree depth first, in child order, and writes the text into the first text
// field it meets, the object itself included.
display::TextField* firstTextField(display::DisplayObject* object) {
    if (!object) return nullptr;
    if (object->kind() == display::ObjectKind::Text) return static_cast<display::TextField*>(object);
    if (object->kind() != display::ObjectKind::Clip) return nullptr;
    for (const auto& child : static_cast<display::Clip*>(object)->children()) {
        if (auto* field = firstTextField(child.get())) return field;
    }
    return nullptr;
}

}  // namespace

// Null, or a clip tree without a text field, changes nothing and returns false, so a failed lookup
// can be passed straight in.
bool setTextOf(display::DisplayObject* object, const std::string& text) {
    display::TextField* field = firstTextField(object);
    if (!field) return false;
    field->setText(text);
    return true;
}

}  // namespace qv::shell
