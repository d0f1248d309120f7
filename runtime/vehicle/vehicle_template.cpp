/*
 * Builds a complete car from a VehicleDef: body, chassis box, cabin, four wheels and the
 * controller that refers to them. Heights are worked out from the ground line and shifted down by
 * originHeight into the root's space. spawnVehicle wraps buildVehicle in a template and
 * instantiates it at a place.
 */
#include "runtime/vehicle/vehicle_template.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/renderer.h"
#include "platform/vehicle/vehicle_camera_settings.h"
#include "platform/vehicle/vehicle_controller.h"

namespace engine {
namespace {

constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color kGlass{0.16f, 0.2f, 0.26f, 1.0f};
constexpr float kTyreWidth = 0.26f;

void look(GameObject& object, Shape shape, Vector3 size, Color color) {
    object.addComponent<Renderer>().setVisual(
        {.shape = shape, .size = size, .color = color, .mesh = {}});
}

// The tyre's axle is the wheel's x axis: a cylinder stood on its side.
void addTyre(Transform& visual, const VehicleDef& def) {
    GameObject& tyre = createObject("Tyre", &visual);
    tyre.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const float diameter = 2.0f * def.wheelRadius;
    look(tyre, Shape::Cylinder, {diameter, kTyreWidth, diameter}, kTyre);
}

void addBody(GameObject& chassis, const VehicleDef& def) {
    look(chassis, Shape::Box, def.chassisSize, def.paint);
    GameObject& cabin = createObject("Cabin", &chassis.transform());
    // The cabin's centre is raised by half of both heights so that it stands on the chassis. For a
    // chassis 0.7 high the cabin is 0.56 high and centred at 0.63, which puts its bottom at 0.35,
    // the chassis top.
    const Vector3 size{def.chassisSize.x * 0.86f, def.chassisSize.y * 0.8f,
                       def.chassisSize.z * 0.48f};
    cabin.transform().setLocalPosition(
        {0.0f, (def.chassisSize.y + size.y) * 0.5f, -def.chassisSize.z * 0.06f});
    look(cabin, Shape::Box, size, kGlass);
}

// Where a wheel's suspension top sits so that, loaded by a quarter of the car,
// the tyre just touches the ground line.
float mountHeight(const VehicleDef& def) {
    const float load = def.mass * 9.81f / 4.0f;
    // Uses the default spring rate because addWheel leaves the collider's own at its default.
    // Capped at full travel for a heavy car. If the spring settles by 0.08, a radius of 0.34 and
    // travel of 0.2 give a height of 0.46.
    const float settled = std::min(def.suspensionDistance, load / WheelCollider{}.springRate);
    return def.wheelRadius + def.suspensionDistance - settled;
}

WheelCollider& addWheel(Transform& wheels, const char* name, Vector3 at, const VehicleDef& def) {
    GameObject& wheel = createObject(name, &wheels);
    wheel.transform().setLocalPosition(at);
    auto& collider = wheel.addComponent<WheelCollider>();
    collider.radius = def.wheelRadius;
    collider.suspensionDistance = def.suspensionDistance;
    // The tyre hangs under a separate "Visual" object because placeVisual overwrites that first
    // child's local pose each time; the tyre's own 90 degree turn would be lost there.
    addTyre(createObject("Visual", &wheel.transform()).transform(), def);
    return collider;
}

}  // namespace

GameObject& buildVehicle(GameObject& root, const VehicleDef& def) {
    root.setName(def.name);
    auto& body = root.addComponent<RigidBody>();
    body.setMass(def.mass);
    body.setDrag(def.drag);
    // The ground line in the root's space: with an originHeight of 0.5 it lies at -0.5, and the
    // heights below are added to it.
    const float ground = -def.originHeight;
    body.setCenterOfMass({0.0f, ground + def.centerOfMassHeight, 0.0f});

    GameObject& chassis = createObject("Chassis", &root.transform());
    chassis.transform().setLocalPosition(
        {0.0f, ground + def.chassisClearance + def.chassisSize.y * 0.5f, 0.0f});
    chassis.addComponent<BoxCollider>().setSize(def.chassisSize);
    addBody(chassis, def);

    GameObject& wheels = createObject("Wheels", &root.transform());
    const float x = def.track * 0.5f;
    const float y = ground + mountHeight(def);
    const float z = def.wheelbase * 0.5f;
    auto& controller = root.addComponent<VehicleController>();
    controller.chassis = Ref<GameObject>(chassis);
    // Left is -x and front is +z, matching the forward axis the controller drives along.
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
    // Captures the definition by copy, so the template can be used after the caller's own is gone.
    return {def.name, [def](GameObject& root) { buildVehicle(root, def); }};
}

GameObject& spawnVehicle(Vector3 position, Quaternion rotation, const VehicleDef& def) {
    return instantiate(vehicleTemplate(def), position, rotation);
}

}  // namespace engine
