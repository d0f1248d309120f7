#include "gameplay/handover_fixture.h"

#include "gameplay/CarShadow.h"
#include "platform/character.h"
#include "platform/engine/scenes.h"
#include "platform/physics/capsule_collider.h"
#include "platform/rendering/camera.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine::testing {
namespace {

Ref<GameObject> part(const std::string& name, Transform& parent, Vector3 at = {}) {
    GameObject& object = createObject(name, &parent);
    object.transform().setLocalPosition(at);
    return object;
}

// The ground ray starts at the vehicle's origin, so the origin sits inside the body.
constexpr float kOriginHeight = 0.5f;

// One ground material whose wheels throw up dust.
std::shared_ptr<const VehicleSettings> dustySettings() {
    auto settings = std::make_shared<VehicleSettings>();
    settings->groundMaterials = {GroundMaterial{.groundParticles = {"Dust", [](GameObject&) {}}}};
    return settings;
}

}  // namespace

HandOverTest::HandOverTest() {
    PrefsManager::SetGameMode(PrefsManager::FreeModeValue);
    engine.registerScene("GamePlay", [this] { buildScene(); });
    scenes::loadAsync("GamePlay");
    frames(2);
}

Template HandOverTest::carTemplate(std::string name) {
    return {name, [name](GameObject& root) {
                buildVehicle(root, VehicleDef{.name = name, .originHeight = kOriginHeight});
                root.getComponent<VehicleController>()->settings = dustySettings();
                Transform& at = root.transform();
                auto& vehicle = root.addComponent<VehicleProperties>();
                vehicle.TpsPosition = part("ExitPoint", at, {-2, 0, 0})->transform();
                vehicle.DefaultCarPosition = part("DeliveryPoint", at, {0, 0, -8})->transform();
                vehicle.ConeEffect = part("Cone", at);
                part("ConeGlow", vehicle.ConeEffect->transform());
                vehicle.Lights = part("Lights", at);
                part(VehicleProperties::kAudioSourcesName, at);
                auto& shadow = root.addComponent<CarShadow>();
                shadow.ombrePlane = part("ShadowPlane", at)->transform();
                shadow.ombrePlane->gameObject().setActive(false);
                shadow.setEnabled(false);
                root.addComponent<DriftProbe>().setEnabled(false);
                // Parked until the player gets in.
                vehicle.setEnabled(false);
            }};
}

GameObject& HandOverTest::spawnCar(Vector3 position, const std::string& name) {
    return instantiate(carTemplate(name), position + Vector3{0, kOriginHeight, 0},
                       Quaternion::identity());
}

void HandOverTest::buildScene() {
    buildGround(400);

    GameObject& screen = createObject("HUD");
    auto& panels = screen.addComponent<UiManagerObject>();
    panels.panels.CarControle = part("CarControle", screen.transform());
    panels.panels.TpsControle = part("TpsControle", screen.transform());
    panels.blankimage = part("blankimage", screen.transform());
    panels.Mobile = part("Mobile", screen.transform());
    panels.MobileOnBtn = part("MobileOnBtn", screen.transform());
    panels.MobileOnBtn->setActive(false);
    panels.Driftbutton = part("Driftbutton", screen.transform())->addComponent<ui::Button>();
    panels.Driftbutton->onClick.addListener([this] { ++driftPresses; });

    car = spawnCar({0, 0, 0});
    character = createObject("Character");
    character->transform().setPosition({-3, 0.1f, 0});
    character->addComponent<RigidBody>().setConstraints(RigidBodyConstraints::FreezeRotation);
    character->addComponent<CapsuleCollider>().setCenter({0, 1, 0});
    character->addComponent<ThirdPersonCharacter>();
    character->addComponent<CharacterInput>();

    GameObject& tps = createObject("TpsCamera");
    tps.addComponent<Camera>();
    tpsCamera = tps.transform();
    GameObject& rig = createObject("VehicleCamera");
    chase = rig.addComponent<ChaseCamera>();
    part("Camera", rig.transform())->addComponent<Camera>();
    rig.setActive(false);
    vehicleCamera = rig.transform();
    markers = createObject("NavigationMarkers").addComponent<NavigationMarkers>();
    weather = createObject("Weather").transform();
    trafficSpawn = createObject("TrafficSpawn").transform();

    auto& level = createObject("LevelManager").addComponent<LevelManager>();
    level.Players = {car};
    level.TpsPlayer = character;
    level.vehicleCamera = chase;
    level.Tpscamera = tps.getComponent<Camera>();

    auto& vehicles = createObject("GameManager").addComponent<GameManager>();
    vehicles.TPSPlayer = character;
    vehicles.TpsCamera = tpsCamera;
    vehicles.VehicleCamera = vehicleCamera;
    vehicles.hud = markers;
    vehicles.Weather = weather;
    vehicles.TrafficSpawn = trafficSpawn;
    vehicles.AllCarsOnVedio = {carTemplate("Delivered0"), carTemplate("Delivered1")};
    for (int i = 0; i < 2; ++i) {
        vehicles.AllShadows.push_back(createObject("Shadow" + std::to_string(i)).transform());
    }
    GameObject& point = createObject("DeliveryOnFoot");
    point.transform().setPosition({10, 0.5f, 10});
    point.transform().setEulerAngles({0, 90, 0});
    vehicles.DefaultCarPositionInTps = point.transform();
}

}  // namespace engine::testing
