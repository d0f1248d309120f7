#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/rendering/look_at_constraint.h"

// On a camera object: points the object's look-at constraint at a chosen
// object, as the character switch does to look at the character.
class LookAtTargetSetter : public engine::Behaviour {
  public:
    engine::Ref<engine::LookAtConstraint> lookAtConstraint;

    // Replaces the constraint's first source with the new target at full weight
    // and makes the constraint active. Without a constraint: a warning, nothing else.
    void SetTarget(engine::GameObject* newTarget);
    // Takes the constraint on this object when none is set.
    void AddSourceGameObject();
};
