#pragma once

#include "platform/event.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A push button. Scenes bind handlers to `onClick`; code may run them directly
// with onClick.invoke(), whatever the button's state, as a press relayed from
// elsewhere does.
class Button : public Widget {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The player taps the button: the handlers run only when the button runs
    // (enabled, object active), is interactable and no canvas group above it
    // blocks interaction. Returns whether they ran.
    bool click();

    Event<> onClick;

  private:
    bool interactable_ = true;
};

}  // namespace engine::ui
