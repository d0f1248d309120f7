#pragma once

#include <string>

#include "platform/engine/objects.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace engine {

// The measurements of a drivable car built by vehicleTemplate(). The root sits
// `originHeight` above the ground line: place it that high above where the
// tyres should touch. Raise it when something casts down from the origin (the
// game's ground check), so the ray starts inside the car, not under the ground.
struct VehicleDef {
    std::string name = "Vehicle";
    float mass = 1200.0f;
    float drag = 0.05f;
    Vector3 chassisSize{1.8f, 0.7f, 4.2f};
    float chassisClearance = 0.3f;  // from the ground line to the bottom of the chassis box
    float centerOfMassHeight = 0.45f;
    float track = 1.6f;      // between left and right wheel centres
    float wheelbase = 2.6f;  // between front and rear axles
    float wheelRadius = 0.34f;
    float suspensionDistance = 0.2f;
    float originHeight = 0.0f;
    Color paint{0.75f, 0.1f, 0.1f, 1.0f};
};

// A complete drivable car:
//   <name>       RigidBody, VehicleController, VehicleCameraSettings
//     Chassis    BoxCollider, Renderer (the body, in its paint)
//       Cabin    Renderer (the glasshouse)
//     Wheels
//       FrontLeft, FrontRight, RearLeft, RearRight   WheelCollider
//         Visual (each wheel's first child; the wheel turns and spins it)
//           Tyre Renderer
GameObject& buildVehicle(GameObject& root, const VehicleDef& def);
Template vehicleTemplate(VehicleDef def = {});
// One line for tests and content: builds the car at a place and heading.
GameObject& spawnVehicle(Vector3 position, Quaternion rotation = Quaternion::identity(),
                         const VehicleDef& def = {});

}  // namespace engine
