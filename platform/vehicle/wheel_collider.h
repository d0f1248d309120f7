#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/rendering/particle_system.h"

namespace engine {

class GameObject;

// Where a wheel touches the ground, as of the last physics step.
struct WheelHit {
    Vector3 point{};
    Vector3 normal{};
    // The tyre's rolling direction and its right, both along the ground.
    Vector3 forwardDir{};
    Vector3 sidewaysDir{};
    // Suspension force pushing the body up, newtons.
    float force = 0.0f;
    // 0 while the tyre grips; towards +1 as it spins under power, towards -1 as
    // it locks or brakes beyond its grip.
    float forwardSlip = 0.0f;
    // The slip angle in radians, positive while the contact patch slides to the
    // tyre's right; measured against at least kSlipSpeedFloor of rolling speed, so
    // creeping about at a standstill reads as nothing.
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

// One wheel of a vehicle: a suspension ray cast straight down the body from this
// object's position (the top of the suspension travel) and a tyre. The vehicle
// controller on a parent object drives, steers and brakes it and runs it every
// physics step while both are enabled; a disabled wheel holds nothing up.
//
// The first child object is the wheel's visual: the controller places it at the
// wheel centre and turns it with the steering and the rolling.
class WheelCollider final : public Component {
  public:
    static constexpr float kSlipSpeedFloor = 3.0f;

    // Designer values; see docs/driving-model.md.
    float radius = 0.34f;
    float suspensionDistance = 0.2f;  // metres of travel
    float springRate = 36000.0f;      // newtons per metre of compression
    float damperRate = 3500.0f;       // newtons per metre per second
    float forwardGrip = 1.0f;         // multiplies the tyre's grip along its rolling direction
    float sidewaysGrip = 1.0f;        // ... and across it

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool isGrounded() const { return grounded_; }
    // The last step's contact; false (and hit untouched) while in the air.
    bool getGroundHit(WheelHit& hit) const;
    // Metres the suspension is pushed in, 0 to suspensionDistance.
    float compression() const { return compression_; }
    // Degrees, positive to the right.
    float steerAngle() const { return steerAngle_; }
    float rpm() const { return rpm_; }

    // Makes one ground-particle object per ground material of the controller's
    // settings (each call adds a further set), parented here with zero offset and
    // the emission of its particle system off. Nothing when the settings switch
    // particles off. While the wheel slides, the particles of the ground it is on
    // emit.
    void GenrateWheelParticals();
    struct Particles {
        std::string physicsMaterial;
        Ref<GameObject> object;
    };
    const std::vector<Particles>& particles() const { return particles_; }
    // The particle system of the object created last, or null.
    ParticleSystem* emissionHandle() const { return emissionHandle_.get(); }

  private:
    friend struct WheelAccess;

    bool enabled_ = true;
    bool grounded_ = false;
    WheelHit hit_;
    Ref<Collider> hitCollider_;  // the hit's collider, read as null once it is gone
    float compression_ = 0.0f;
    float steerAngle_ = 0.0f;
    float rpm_ = 0.0f;
    float spin_ = 0.0f;  // degrees the visual has rolled
    std::vector<Particles> particles_;
    std::vector<bool> emitting_;
    Ref<ParticleSystem> emissionHandle_;
};

}  // namespace engine
