#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/wheel_collider.h"

namespace engine {

// What the controller asks of one wheel this step.
struct WheelDrive {
    float steerAngle = 0.0f;  // degrees, positive to the right
    float driveForce = 0.0f;  // newtons, forwards positive
    float brakeForce = 0.0f;  // newtons, at least 0
    bool locked = false;      // handbrake
};

// One step of a wheel on its vehicle's body: the suspension ray, the spring and
// damper pushing the body up, the tyre forces at the contact, the contact record,
// the wheel's spin and ground particles, and its visual's pose.
void stepWheel(WheelCollider& wheel, RigidBody& body, const WheelDrive& drive,
               const VehicleTuning& tuning, const VehicleSettings& settings, float step);

// A wheel that is not simulated this step (disabled, or its controller is):
// off the ground, its visual hanging at full travel.
void idleWheel(WheelCollider& wheel);

}  // namespace engine
