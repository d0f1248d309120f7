#include "content/garage_vehicle.h"

#include <memory>

#include "content/palette.h"
#include "content/scene_parts.h"
#include "driving/BrakeEmissionController.h"
#include "driving/DriftPhysics.h"
#include "driving/Rotatee.h"
#include "gameplay/CarShadow.h"
#include "gameplay/VehicleNitrous.h"
#include "gameplay/VehicleProperties.h"
#include "platform/audio.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"
#include "runtime/authoring.h"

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

// The garage's vehicles share their settings: on-screen controls, dust from
// the wheels, and the blow-off after a nitrous burn.
std::shared_ptr<const engine::VehicleSettings> garageSettings() {
    static const auto settings = [] {
        auto made = std::make_shared<engine::VehicleSettings>();
        made->blowoffClips = {{"blowoff_short", 0.6f}, {"blowoff_long", 1.1f}};
        return std::shared_ptr<const engine::VehicleSettings>(std::move(made));
    }();
    return settings;
}

engine::AudioSource& sound(const std::string& name, engine::Transform& at,
                           const engine::AudioClip& clip) {
    auto& source = child(name, at).addComponent<engine::AudioSource>();
    source.setClip(clip);
    return source;
}

// The flame and the view come from the level's vehicle camera once driven.
void addNitrous(engine::GameObject& root) {
    auto& nitrous = root.addComponent<VehicleNitrous>();
    nitrous.nitrousSound = sound("NitrousSound", root.transform(), {"nitrous_burn", 4.0f});
    nitrous.nitrousSound->setLoop(true);
    nitrous.blowoffSound = sound("BlowoffSound", root.transform(), {});
}

// Both rear lights share one material, so they glow together.
void addBrakeLights(engine::GameObject& root) {
    auto& lights = root.addComponent<BrakeEmissionController>();
    lights.carController = root.getComponent<engine::VehicleController>();
    lights.emissionMaterial = std::make_shared<engine::Material>("BrakeLight");
    lights.emissionMaterial->setColor(palette::kBrakeLight);
    // Just behind the body's rear face, so the two never fight over the same depth.
    for (const float side : {-0.6f, 0.6f}) {
        auto& lamp = child(side < 0 ? "BrakeLightLeft" : "BrakeLightRight", root.transform(),
                           {side, 0.3f, -2.115f})
                         .addComponent<engine::Renderer>();
        engine::Visual lit;
        lit.shape = engine::Shape::Quad;
        lit.size = {0.3f, 0.15f, 1.0f};
        lamp.setVisual(lit);
        lamp.setSharedMaterials({lights.emissionMaterial});
    }
}

void addGameplay(engine::GameObject& root) {
    engine::Transform& at = root.transform();
    auto& vehicle = root.addComponent<VehicleProperties>();
    vehicle.TpsPosition = child("ExitPoint", at, {-2.6f, 0, 0}).transform();
    vehicle.DefaultCarPosition = child("DeliveryPoint", at, {0, 0, -8}).transform();
    // The parked marker turns about the world's up axis, however the car stands.
    vehicle.ConeEffect = child("Cone", at);
    vehicle.ConeEffect->addComponent<Rotatee>();
    child("ConeGlow", vehicle.ConeEffect->transform());
    vehicle.Lights = child("Lights", at);
    child(VehicleProperties::kAudioSourcesName, at);
    engine::GameObject& shadow = child("ShadowPlane", at);
    addLook(shadow, engine::Shape::Plane, {2.3f, 1.0f, 4.8f}, palette::kShadow);
    root.addComponent<CarShadow>().ombrePlane = shadow.transform();
    // Parked until the player gets in; the hand-over enables both.
    vehicle.setEnabled(false);
    root.addComponent<DriftPhysics>().setEnabled(false);
    addNitrous(root);
    addBrakeLights(root);
}

void buildGarageVehicle(engine::GameObject& root, const VehicleData& data, engine::Color paint) {
    engine::buildVehicle(root, engine::VehicleDef{.name = data.name,
                                                  .mass = data.mass,
                                                  .originHeight = kVehicleOriginHeight,
                                                  .paint = paint});
    root.setTag("Vehicle");
    auto& controller = *root.getComponent<engine::VehicleController>();
    controller.tuning.maxEngineTorque = data.torque;
    controller.settings = garageSettings();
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
