#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"

// On the walking character: standing at a vehicle's get-in handle makes that
// vehicle the one to enter and offers the get-in button; leaving the handle
// takes the offer back. Also carries how the cameras frame this character.
//
// The character leaves every handle when its object is deactivated (getting
// in, a switch of characters), but the contact's end is then told only to the
// side still active: so stopping with an offer up takes the offer back too.
class TpsTriger : public engine::Behaviour {
  public:
    // The third-person camera's distance and look-at offset for this character.
    float cameraDistance = 2.5f;
    engine::Vector3 targetOffset{};
    // Where the character-switch camera moves to.
    engine::Ref<engine::Transform> Hight;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  protected:
    void onDisable() override;

  private:
    void Offer(bool shown);

    // This character put the get-in button up.
    bool offering_ = false;
};
