#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"

// On the walking character: standing at a vehicle's get-in handle makes that
// vehicle the one to enter and offers the get-in button. Also carries how the
// cameras frame this character.
class TpsTriger : public engine::Behaviour {
  public:
    // The third-person camera's distance and look-at offset for this character.
    float cameraDistance = 2.5f;
    engine::Vector3 targetOffset{};
    // Where the character-switch camera moves to.
    engine::Ref<engine::Transform> Hight;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
