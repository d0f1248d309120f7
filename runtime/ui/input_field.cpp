/*
 * Holds a field's text within its limit and reports changes and the end of editing.
 */
#include "platform/ui/input_field.h"

namespace engine::ui {
namespace {

// In UTF-8 these bytes, 10xxxxxx, continue a character begun earlier.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

std::string InputField::limited(std::string text) const {
    if (characterLimit_ == 0 || text.size() <= characterLimit_) return text;
    // The limit counts bytes, and 0 means none. The cut backs up to a character's start: "a" plus
    // a two-byte letter, limited to 2, leaves "a".
    std::size_t cut = characterLimit_;
    while (cut > 0 && isContinuationByte(text[cut])) --cut;
    text.resize(cut);
    return text;
}

void InputField::setText(std::string text) {
    std::string next = limited(std::move(text));
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    // Text that is now too long is shortened, and listeners hear of it.
    setText(text_);
}

void InputField::endEdit() {
    if (!interactable_) return;
    onEndEdit.invoke(text_);
}

}  // namespace engine::ui
