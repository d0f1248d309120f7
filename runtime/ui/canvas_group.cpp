/*
 * Combines the canvas groups on an object and its ancestors into one opacity and one permission to
 * interact. Disabled groups count for neither.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"
#include "platform/math/scalar.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float alpha) {
    alpha_ = clamp01(alpha);
}

// Opacities multiply up the hierarchy: a group at 0.5 inside another at 0.5 gives 0.25.
float CanvasGroup::combinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject().getComponents<CanvasGroup>()) {
            if (group->enabled()) alpha *= group->alpha();
        }
    }
    return alpha;
}

// One enabled group that refuses is enough, and no group further down can overrule it.
bool CanvasGroup::allowsInteraction(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject().getComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) return false;
        }
    }
    return true;
}

}  // namespace engine::ui
