/*
 * Raises onClick only if the button and the canvas groups above it allow it.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"

namespace engine::ui {

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable_) return false;
    if (!CanvasGroup::allowsInteraction(gameObject())) return false;
    onClick.invoke();
    return true;
}

}  // namespace engine::ui
