#pragma once

#include <cstddef>
#include <string>

#include "platform/event.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A one-line text entry. `onValueChanged` runs on every change of the text,
// `onEndEdit` when the player finishes editing.
class InputField : public Widget {
  public:
    const std::string& text() const { return text_; }
    // Cut to characterLimit (in bytes, at a character boundary of UTF-8), then
    // notified if changed.
    void setText(std::string text);
    // 0: no limit.
    std::size_t characterLimit() const { return characterLimit_; }
    void setCharacterLimit(std::size_t limit);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The player confirms the entry; ignored while not interactable.
    void endEdit();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

  private:
    std::string limited(std::string text) const;

    std::string text_;
    std::string placeholder_;
    std::size_t characterLimit_ = 0;
    bool interactable_ = true;
};

}  // namespace engine::ui
