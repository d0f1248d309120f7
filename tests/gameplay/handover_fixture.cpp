/*
 * Builds the gameplay scene from small content data and collects references to its vehicle,
 * character, cameras and markers for the hand-over tests. The constructor stores the mode,
 * registers buildScene as the scene's builder and loads it, so the members are set only once the
 * load has run.
 */
#include "gameplay/handover_fixture.h"

#include "content/garage_vehicle.h"
#include "content/scene_builders.h"
#include "platform/engine/scenes.h"
#include "support/small_game.h"

namespace engine::testing {
namespace {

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
    // The load is asynchronous; these frames let it finish before a test body uses the references.
    frames(2);
}

Template HandOverTest::carTemplate(std::string name) {
    const Template garage = content::garageVehicleTemplate({.name = name});
    return {name, [garage](GameObject& root) {
                garage.build(root);
                // The controller exists only after garage.build has run, so its settings are
                // replaced last. The garage template is captured by value because the returned one
                // outlives this call.
                root.getComponent<VehicleController>()->settings = dustySettings();
            }};
}

GameObject& HandOverTest::spawnCar(Vector3 position, const std::string& name) {
    // position is the point on the ground; the origin height lifts the vehicle's root above it.
    return instantiate(carTemplate(name), position + Vector3{0, content::kVehicleOriginHeight, 0},
                       Quaternion::identity());
}

void HandOverTest::buildScene() {
    content::GameContent game =
        testing_support::smallGame({.levels = 1, .objectives = 0, .vehicles = 2});
    game.town.freeCar = {{0, 0, 0}, 0};
    game.town.freeCharacter = {{-3, 0, 0}, 0};
    const content::GamePlayParts built = content::buildGamePlayScene(game);

    // Delivered under names of their own, so they cannot be taken for the garage's.
    GameManager& vehicles = *built.vehicles;
    vehicles.AllCarsOnVedio = {carTemplate("Delivered0"), carTemplate("Delivered1")};
    car = built.levels->Players.front();
    // The session's vehicle comes from the scene builder and not from carTemplate, so it needs the
    // dusty settings set here.
    controller(*car).settings = dustySettings();
    character = built.levels->TpsPlayer;
    tpsCamera = vehicles.TpsCamera;
    vehicleCamera = vehicles.VehicleCamera;
    chase = built.levels->vehicleCamera;
    markers = vehicles.hud;
    weather = vehicles.Weather;
    trafficSpawn = vehicles.TrafficSpawn;
    built.hud->Driftbutton->onClick.addListener([this] { ++driftPresses; });
}

}  // namespace engine::testing
