#include "runtime/vehicle/vehicle_template.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_camera_settings.h"
#include "platform/vehicle/vehicle_controller.h"

namespace engine {
namespace {

// Where a wheel's suspension top sits so that, loaded by a quarter of the car,
// the tyre just touches the ground line.
float mountHeight(const VehicleDef& def) {
    const float load = def.mass * 9.81f / 4.0f;
    const float settled = std::min(def.suspensionDistance, load / WheelCollider{}.springRate);
    return def.wheelRadius + def.suspensionDistance - settled;
}

WheelCollider& addWheel(Transform& wheels, const char* name, Vector3 at, const VehicleDef& def) {
    GameObject& wheel = createObject(name, &wheels);
    wheel.transform().setLocalPosition(at);
    auto& collider = wheel.addComponent<WheelCollider>();
    collider.radius = def.wheelRadius;
    collider.suspensionDistance = def.suspensionDistance;
    createObject("Visual", &wheel.transform());
    return collider;
}

}  // namespace

GameObject& buildVehicle(GameObject& root, const VehicleDef& def) {
    root.setName(def.name);
    auto& body = root.addComponent<RigidBody>();
    body.setMass(def.mass);
    body.setDrag(def.drag);
    const float ground = -def.originHeight;
    body.setCenterOfMass({0.0f, ground + def.centerOfMassHeight, 0.0f});

    GameObject& chassis = createObject("Chassis", &root.transform());
    chassis.transform().setLocalPosition(
        {0.0f, ground + def.chassisClearance + def.chassisSize.y * 0.5f, 0.0f});
    chassis.addComponent<BoxCollider>().setSize(def.chassisSize);

    GameObject& wheels = createObject("Wheels", &root.transform());
    const float x = def.track * 0.5f;
    const float y = ground + mountHeight(def);
    const float z = def.wheelbase * 0.5f;
    auto& controller = root.addComponent<VehicleController>();
    controller.chassis = Ref<GameObject>(chassis);
    controller.frontLeftWheel =
        Ref<WheelCollider>(addWheel(wheels.transform(), "FrontLeft", {-x, y, z}, def));
    controller.frontRightWheel =
        Ref<WheelCollider>(addWheel(wheels.transform(), "FrontRight", {x, y, z}, def));
    controller.rearLeftWheel =
        Ref<WheelCollider>(addWheel(wheels.transform(), "RearLeft", {-x, y, -z}, def));
    controller.rearRightWheel =
        Ref<WheelCollider>(addWheel(wheels.transform(), "RearRight", {x, y, -z}, def));
    root.addComponent<VehicleCameraSettings>();
    return root;
}

Template vehicleTemplate(VehicleDef def) {
    return {def.name, [def](GameObject& root) { buildVehicle(root, def); }};
}

GameObject& spawnVehicle(Vector3 position, Quaternion rotation, const VehicleDef& def) {
    return instantiate(vehicleTemplate(def), position, rotation);
}

}  // namespace engine
