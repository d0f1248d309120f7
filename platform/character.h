#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector3.h"

namespace engine {

class Transform;

// A walking character: a rigid body that does not tip over, with a capsule. Each
// physics step it changes its velocity towards the last move it was given, turns
// to face the way it walks, and jumps when asked while on the ground.
class ThirdPersonCharacter : public Behaviour {
  public:
    float walkSpeed = 4.0f;             // metres per second at full input
    float acceleration = 20.0f;         // metres per second squared
    float turnSpeed = 540.0f;           // degrees per second
    float jumpSpeed = 5.0f;             // metres per second upwards
    float groundCheckDistance = 0.15f;  // below the feet

    // A world direction (length up to 1: how hard to walk) and a jump request.
    void move(Vector3 direction, bool jump);
    bool isGrounded() const { return grounded_; }

  protected:
    void onPhysicsStep() override;
    void onDisable() override;

  private:
    Vector3 move_{};
    bool jump_ = false;
    bool grounded_ = false;
};

// The player-input component of a walking character: while enabled, every
// physics step it reads the touch joystick ("Horizontal", "Vertical") and the
// jump button ("Jump") of the touch controls, turns them by the camera's heading, and
// passes them to the character on its object. Disabled, the character stops.
class CharacterInput : public Behaviour {
  public:
    // The view the joystick is relative to; null: the world's axes.
    Ref<Transform> cameraTransform;

  protected:
    void onPhysicsStep() override;
    void onDisable() override;
};

}  // namespace engine
