#pragma once

namespace engine {

// One tyre's contact for one step, in the tyre's own frame on the ground.
struct TyreInput {
    float load = 0.0f;          // newtons pressing the tyre down
    float forwardSpeed = 0.0f;  // contact patch velocity along the rolling direction
    float sideSpeed = 0.0f;     // ... and across it, positive to the right
    float driveForce = 0.0f;    // newtons the drivetrain asks for, forwards positive
    float brakeForce = 0.0f;    // newtons of braking asked for, at least 0
    bool locked = false;        // the handbrake holds the wheel still
    float forwardFriction = 1.0f;
    float sideFriction = 1.0f;
    float corneringStiffness = 9.0f;  // lateral force per unit load per radian
    float lateralGrip = 1.0f;         // share of lateral grip left (less under the handbrake)
    float rollingResistance = 0.015f;
    float step = 0.02f;
};

struct TyreOutput {
    float forwardForce = 0.0f;
    float sideForce = 0.0f;
    float forwardSlip = 0.0f;   // see WheelHit
    float sidewaysSlip = 0.0f;  // radians
};

// Our tyre: lateral force grows with the slip angle up to the side friction,
// longitudinal force is what drive and brakes ask up to the forward friction,
// and the two together stay inside the friction ellipse. Near a standstill the
// forces never exceed what stops the contact patch within the step, so a parked
// vehicle does not jitter. docs/driving-model.md has the reasoning.
TyreOutput tyreForces(const TyreInput& input);

}  // namespace engine
