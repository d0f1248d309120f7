#pragma once

#include "platform/engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Fades and locks a whole branch of the interface at once.
class CanvasGroup : public Behaviour {
  public:
    // 0 (invisible) to 1 (opaque); values outside are clamped.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the alphas of the enabled groups on the object and above it.
    static float combinedAlpha(const GameObject& object);
    // False when an enabled group on the object or above it is not interactable.
    static bool allowsInteraction(const GameObject& object);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
