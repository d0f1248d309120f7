/*
 * Assembles the whole gameplay scene from the loaded content: town, cameras, navigation markers,
 * character, vehicle manager, HUD, levels, garage cars, free-roam start, drift display and
 * lighting. Each helper builds one group of objects, and buildGamePlayScene passes the results on
 * to the helpers and managers that refer to them. That makes its order matter: cameras, character
 * and markers come before the vehicle manager, which comes before the HUD. LevelManager is filled
 * last, since it refers to much of the rest.
 */
#include <string>

#include "content/camera_rigs.h"
#include "content/character_switch.h"
#include "content/drift_display.h"
#include "content/garage_vehicle.h"
#include "content/hud_builder.h"
#include "content/hud_layout.h"
#include "content/level_builder.h"
#include "content/palette.h"
#include "content/scene_builders.h"
#include "content/scene_parts.h"
#include "content/town_builder.h"
#include "driving/DriftCanvasManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OpenWorldManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/navigation.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/light.h"
#include "platform/rendering/sky.h"
#include "platform/timeline.h"
#include "platform/vehicle/chase_camera.h"
#include "runtime/authoring.h"

namespace content {
namespace {

// Where the garage keeps the vehicles nobody chose, out of the town's way.
constexpr engine::Vector3 kGarageLot{-270, 0, -270};

// Parked out of play: the session start wakes the character where it belongs.
engine::GameObject& buildCharacter() {
    // The spot is (-270, 0, -280), ten metres behind the first garage slot, with yaw 0 facing +z
    // towards the parked row.
    return buildWaitingCharacter("TpsPlayer", {kGarageLot + engine::Vector3{0, 0, -10}, 0});
}

// Makes one parked car per vehicle entry and keeps the entries' order, so index i in the result is
// vehicle i of the town data.
std::vector<engine::Ref<engine::GameObject>> buildGarage(const std::vector<VehicleData>& vehicles) {
    std::vector<engine::Ref<engine::GameObject>> parked;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        // Cars stand 6 m apart along x, lifted so that the origin is at its height above the
        // ground: car 0 at (-270, 0.5, -270), car 2 at (-258, 0.5, -270).
        const engine::Vector3 slot{6.0f * static_cast<float>(i), kVehicleOriginHeight, 0};
        engine::GameObject& car =
            engine::instantiate(garageVehicleTemplate(vehicles[i], i), kGarageLot + slot,
                                engine::Quaternion::identity());
        // A kinematic body ignores gravity and forces, so whatever wakes a car must also clear
        // this flag before physics can drive it.
        car.getComponent<engine::RigidBody>()->setKinematic(true);
        car.setActive(false);
        parked.push_back(car);
    }
    return parked;
}

OpenWorldManager& buildOpenWorld(const TownData& town) {
    engine::GameObject& world = engine::createObject("OpenWorld");
    auto& open = world.addComponent<OpenWorldManager>();
    // The town data gives ground points. A vehicle's origin lies above the ground line, so the
    // car's start is raised by that height, while the character's start below is used as it is.
    open.CarPostiom = pointAt("FreeCarStart", &world.transform(),
                              town.freeCar.position + engine::Vector3{0, kVehicleOriginHeight, 0},
                              town.freeCar.yaw);
    open.TpsPosition = pointAt("FreeTpsStart", &world.transform(), town.freeCharacter.position,
                               town.freeCharacter.yaw);
    open.Timeline = hiddenChild("Timeline", &world.transform());
    open.Director = child("Director", world.transform()).addComponent<engine::TimelinePlayer>();
    return open;
}

// Fills the vehicle manager with its references and its list of deliverable cars. It must run
// before buildHud, because the phone makes one order button per entry of AllCarsOnVedio.
GameManager& buildVehicleManager(const TownData& town, const CameraRigs& cameras,
                                 engine::GameObject& character,
                                 engine::NavigationMarkers& markers) {
    auto& vehicles = engine::createObject("GameManager").addComponent<GameManager>();
    vehicles.TPSPlayer = character;
    vehicles.TpsCamera = cameras.tps->transform();
    vehicles.VehicleCamera = cameras.vehicleRig;
    vehicles.hud = markers;
    vehicles.Weather = engine::createObject("Weather").transform();
    vehicles.TrafficSpawn = engine::createObject("TrafficSpawn").transform();
    // Both lists grow together, so one index means the same vehicle in each. These are templates,
    // separate from the parked cars of buildGarage; passing i as the slot gives both the same
    // paint.
    for (std::size_t i = 0; i < town.vehicles.size(); ++i) {
        vehicles.AllCarsOnVedio.push_back(garageVehicleTemplate(town.vehicles[i], i));
        vehicles.AllShadows.push_back(
            hiddenChild("DeliveryShadow" + std::to_string(i), nullptr).transform());
    }
    // Derived from the free car's start but with a fixed heading: a start at (10, 0, 20) gives a
    // point at (10, 1, 28) with yaw 90, whatever the car's own yaw.
    vehicles.DefaultCarPositionInTps =
        pointAt("DeliveryOnFoot", nullptr, town.freeCar.position + engine::Vector3{0, 1, 8}, 90);
    return vehicles;
}

// Reduces the levels to what the HUD needs, in level order: three levels of 60, 90 and 120 seconds
// give totalLevels 3 and timeLimits {60, 90, 120}.
HudDef hudFor(const GameContent& content) {
    HudDef def;
    def.totalLevels = static_cast<int>(content.levels.size());
    for (const LevelData& level : content.levels) def.timeLimits.push_back(level.timeLimit);
    return def;
}

// The day's sun and sky, and the night's, for the level manager's switch; the
// scene starts by day.
void buildDayAndNight(LevelManager& manager) {
    engine::GameObject& sun = engine::createObject("DirectionLight_Day");
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.addComponent<engine::Light>();
    light.setColor(palette::kSun);
    light.setCastsShadows(true);
    engine::GameObject& moon = engine::createObject("DirectionalLight_Night");
    moon.transform().setEulerAngles({60.0f, 150.0f, 0.0f});
    auto& night = moon.addComponent<engine::Light>();
    night.setColor({0.45f, 0.5f, 0.7f, 1.0f});
    night.setIntensity(0.5f);
    // Only the sun is left active, which has to agree with the day skybox set at the end of this
    // function.
    moon.setActive(false);
    manager.DirectionLight_Day = sun;
    manager.directionalLight_Night = moon;
    manager.daySkybox = std::make_shared<engine::Material>("DaySky");
    manager.daySkybox->setColor(palette::kDaySky);
    manager.nightSkybox = std::make_shared<engine::Material>("NightSky");
    manager.nightSkybox->setColor(palette::kNightSky);
    engine::Sky::setSkybox(manager.daySkybox);
}

}  // namespace

GamePlayParts buildGamePlayScene(const GameContent& content) {
    buildTown(content.town);
    const CameraRigs cameras = buildCameraRigs();
    engine::GameObject& canvas = engine::createObject("NavigationCanvas");
    auto& markers =
        engine::createObject("NavigationMarkers").addComponent<engine::NavigationMarkers>();
    markers.markerCanvas = canvas;

    engine::GameObject& character = buildCharacter();
    GameManager& vehicles = buildVehicleManager(content.town, cameras, character, markers);
    UiManagerObject& hud = buildHud(hudFor(content), vehicles);
    // Needs both the character and the finished HUD. The HUD layout follows it, so that it runs on
    // the tree as this call leaves it.
    buildCharacterSwitch(content, character, hud, *cameras.characterSwitch);
    layOutHud(hud.gameObject());

    auto& manager = engine::createObject("LevelManager").addComponent<LevelManager>();
    manager.Levels = buildLevels(content.levels, markers);
    manager.Players = buildGarage(content.town.vehicles);
    manager.TpsPlayer = character;
    manager.FreeMode = hiddenChild("FreeMode", nullptr);
    manager.canvashud = canvas;
    manager.vehicleCamera = cameras.chase;
    manager.Tpscamera = cameras.tps;
    OpenWorldManager& openWorld = buildOpenWorld(content.town);
    manager.OpenWorldManager = openWorld;
    manager.driftCanvasManagerNow = buildDriftDisplay();
    // The drift display has a root of its own outside the HUD, so layOutHud does not reach it and
    // it is laid out separately.
    layOutDriftDisplay(manager.driftCanvasManagerNow->gameObject());
    buildDayAndNight(manager);
    return {hud, manager, vehicles, openWorld};
}

}  // namespace content
