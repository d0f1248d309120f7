#include "content/garage_vehicle.h"

#include "content/palette.h"
#include "content/scene_parts.h"
#include "driving/CarShadow.h"
#include "driving/DriftPhysics.h"
#include "gameplay/VehicleProperties.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/vehicle/vehicle_template.h"

namespace content {
namespace {

// The volume the walking character stands in to be offered the get-in button.
void addHandle(engine::Transform& root) {
    engine::GameObject& handle = child("Carhandle", root, {-1.6f, 0.4f, 0.0f});
    handle.setTag("Carhandle");
    auto& volume = handle.addComponent<engine::BoxCollider>();
    volume.setSize({1.4f, 2.0f, 2.4f});
    volume.setTrigger(true);
}

void addGameplay(engine::GameObject& root) {
    engine::Transform& at = root.transform();
    auto& vehicle = root.addComponent<VehicleProperties>();
    vehicle.TpsPosition = child("ExitPoint", at, {-2.6f, 0, 0}).transform();
    vehicle.DefaultCarPosition = child("DeliveryPoint", at, {0, 0, -8}).transform();
    vehicle.ConeEffect = child("Cone", at);
    child("ConeGlow", vehicle.ConeEffect->transform());
    vehicle.Lights = child("Lights", at);
    child(VehicleProperties::kAudioSourcesName, at);
    engine::GameObject& shadow = child("ShadowPlane", at);
    addLook(shadow, engine::Shape::Plane, {2.3f, 1.0f, 4.8f}, palette::kShadow);
    root.addComponent<CarShadow>().ombrePlane = shadow.transform();
    // Parked until the player gets in; the hand-over enables both.
    vehicle.setEnabled(false);
    root.addComponent<DriftPhysics>().setEnabled(false);
}

void buildGarageVehicle(engine::GameObject& root, const VehicleData& data, engine::Color paint) {
    engine::buildVehicle(root, engine::VehicleDef{.name = data.name,
                                                  .mass = data.mass,
                                                  .originHeight = kVehicleOriginHeight,
                                                  .paint = paint});
    root.setTag("Vehicle");
    root.getComponent<engine::VehicleController>()->tuning.maxEngineTorque = data.torque;
    if (engine::Transform* chassis = root.transform().find("Chassis")) {
        chassis->gameObject().setTag("Player");
    }
    addHandle(root.transform());
    addGameplay(root);
}

}  // namespace

engine::Template garageVehicleTemplate(const VehicleData& vehicle, std::size_t slot) {
    const engine::Color paint = palette::pick(palette::kPlayerCars, slot);
    return {vehicle.name, [vehicle, paint](engine::GameObject& root) {
                buildGarageVehicle(root, vehicle, paint);
            }};
}

}  // namespace content
