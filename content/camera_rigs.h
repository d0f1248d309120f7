#pragma once

#include "frontend/CameraMovement.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/rendering/camera.h"
#include "platform/vehicle/chase_camera.h"

namespace content {

// The gameplay cameras, both tagged "MainCamera" (one is active at a time).
// On foot: the third-person orbit camera, which also carries the character
// switch's glide and look-at. At the wheel: the vehicle rig, whose package
// chase camera only names the car followed (through the "Player" point) and
// whose own chase camera places the view; its first child is the nitrous effect.
struct CameraRigs {
    engine::Ref<engine::Camera> tps;
    engine::Ref<CameraMovement> characterSwitch;
    engine::Ref<engine::ChaseCamera> chase;
    engine::Ref<engine::Transform> vehicleRig;
};

CameraRigs buildCameraRigs();

}  // namespace content
