#pragma once

#include "platform/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

// Opens a door while the player stands in its trigger and closes it when they
// leave. Two kinds of door rig exist in the scenes, each with its own state names.
class DoorControler : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> DoorContrer;
    engine::Ref<engine::Animator> Door1Contrer;
    // True: `DoorContrer` with "DoorOpen" / "DoorClose"; false: `Door1Contrer`
    // with "Open" / "Close".
    bool Door1 = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    engine::Animator* Door() const;
};
