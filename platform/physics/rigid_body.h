#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// How addForce and its kin read their vector.
enum class ForceMode {
    Force,           // newtons, spread over the next step (mass matters)
    Acceleration,    // metres per second squared over the next step (mass does not)
    Impulse,         // newton seconds, at once at the next step (mass matters)
    VelocityChange,  // metres per second, at once at the next step (mass does not)
};

// World axes a body may not move along or turn about; combine with |.
enum class RigidBodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<std::uint8_t>(a) |
                                             static_cast<std::uint8_t>(b));
}
constexpr bool hasConstraint(RigidBodyConstraints set, RigidBodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// Makes its object a moving body: the colliders on it and on its children form
// its shape. Added or destroyed at any time; a body on an inactive object is out
// of the world.
//
// The world reads the body's Transform before every step (moving the object by
// hand teleports the body, velocities kept) and writes the pose back after it.
// A kinematic body goes exactly where its Transform is put, pushes dynamic
// bodies aside and ignores forces and gravity.
//
// Forces, impulses and velocity changes act at the next physics step, whatever
// the mode. Drag and angular drag damp the velocities once per step by
// max(0, 1 - drag * step): 0 leaves them, 1/step (50 at 0.02 s) stops the body.
class RigidBody final : public Component {
  public:
    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 velocity);
    // Radians per second about world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vector3 angularVelocity);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    // Spin faster than this (radians per second) is cut back after each step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float limit);

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    RigidBodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidBodyConstraints constraints);

    // In the object's local space; where gravity and forces without a point act.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vector3 localPoint);
    Vector3 worldCenterOfMass() const;

    Vector3 position() const;
    Quaternion rotation() const;
    // Velocity of a world point fixed to the body, from the last step's motion.
    Vector3 pointVelocity(Vector3 worldPoint) const;

    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  private:
    friend struct PhysicsAccess;

    // What has been asked of the body since the last step; the world takes it.
    struct PendingMotion {
        Vector3 force{};                  // newtons
        Vector3 torque{};                 // newton metres
        Vector3 velocityChange{};         // metres per second
        Vector3 torqueImpulse{};          // newton metre seconds
        Vector3 angularVelocityChange{};  // radians per second
    };
    // Every change the physics world has to apply again goes through here.
    void changed();

    float mass_ = 1.0f;
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 50.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool velocityEdited_ = false;
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;
    Vector3 centerOfMass_{};
    PendingMotion pending_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
