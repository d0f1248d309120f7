#include "gameplay/session_fixture.h"

#include "platform/character.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_loader.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

using testing_support::hidden;

Transform& point(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject& object = createObject(name, parent);
    object.transform().setPosition(position);
    object.transform().setEulerAngles({0, yaw, 0});
    return object.transform();
}

}  // namespace

std::vector<std::string> SessionTest::progression() const {
    std::vector<std::string> sent;
    for (const nlohmann::json& event : services.analytics.events()) {
        if (event.value("event", "") != "progression") continue;
        sent.push_back(event.value("status", "") + " " + event.value("name", "") + " " +
                       std::to_string(event.value("score", 0)));
    }
    return sent;
}

void SessionTest::buildGamePlay() {
    scene = {};
    buildHud();
    GameObject& bootstrap = createObject("LevelManager");
    LevelManager& manager = bootstrap.addComponent<LevelManager>();
    buildLevels(manager);

    // Parked as the garage leaves them: kinematic, with some motion left over.
    for (int i = 0; i < 2; ++i) {
        Ref<GameObject> vehicle = hidden("Vehicle" + std::to_string(i), nullptr);
        RigidBody& body = vehicle->addComponent<RigidBody>();
        body.setKinematic(true);
        body.setVelocity({3, 0, 0});
        body.setAngularVelocity({0, 1, 0});
        manager.Players.push_back(vehicle);
        scene.vehicles.push_back(vehicle);
    }
    manager.TpsPlayer = scene.character = hidden("Character", nullptr);
    scene.character->addComponent<RigidBody>().setKinematic(true);
    scene.character->addComponent<ThirdPersonCharacter>();
    scene.character->addComponent<CharacterInput>().setEnabled(false);
    manager.FreeMode = scene.freeMode = hidden("FreeMode", nullptr);
    manager.canvashud = scene.navigationCanvas = createObject("NavigationCanvas");
    manager.Tpscamera = createObject("TpsCamera").addComponent<Camera>();

    GameObject& world = createObject("OpenWorld");
    OpenWorldManager& open = world.addComponent<OpenWorldManager>();
    open.CarPostiom = scene.freeCarPoint = point("CarStart", &world.transform(), {50, 0, 5}, 90);
    open.TpsPosition = scene.freeCharacterPoint =
        point("TpsStart", &world.transform(), {48, 0, 5}, 45);
    open.isCutScene = cutScene;
    open.Timeline = hidden("Timeline", &world.transform());
    open.Director = createObject("Director", &world.transform()).addComponent<TimelinePlayer>();
    open.Director->setDuration(5.0);
    manager.OpenWorldManager = open;
}

void SessionTest::buildHud() {
    GameObject& root = createObject("HUD");
    scene.hud = root;
    UiManagerObject& manager = root.addComponent<UiManagerObject>();
    Transform* at = &root.transform();
    manager.panels.CarControle = createObject("CarControle", at);
    manager.panels.TpsControle = createObject("TpsControle", at);
    manager.panels.RateUsPanel = hidden("RateUsPanel", at);
    manager.ObjectivePannel = hidden("ObjectivePannel", at);
    manager.Pause = hidden("Pause", at);
    manager.Fail = hidden("Fail", at);
    manager.Complete = hidden("Complete", at);
    manager.Loading = hidden("Loading", at);
    createObject("SceneLoader", &manager.Loading->transform()).addComponent<SceneLoader>();
    manager.OutOfFuel = hidden("OutOfFuel", at);
    manager.error = hidden("error", at);
    manager.AdPanel = hidden("AdPanel", at);
    manager.AdBrakepanel = hidden("AdBrakepanel", at);
    manager.blankimage = createObject("blankimage", at);
    manager.TimeBar = createObject("TimeBar", at);
    manager.Mobile = hidden("Mobile", at);
    manager.MobileOnBtn = createObject("MobileOnBtn", at);
    manager.ObjectiveText = createObject("ObjectiveText", at).addComponent<ui::Text>();
    manager.LevelRewardText = createObject("LevelRewardText", at).addComponent<ui::Text>();
    manager.fuelBar = createObject("fuelBar", at).addComponent<ui::Image>();
    manager.Driftbutton = createObject("Driftbutton", at).addComponent<ui::Button>();
    manager.TotalLevels = totalLevels;
}

void SessionTest::buildLevels(LevelManager& manager) {
    for (int n = 1; n <= levelCount; ++n) {
        const std::string name = "Level" + std::to_string(n);
        Ref<GameObject> root = hidden(name, nullptr);
        FW_LevelProperties& properties = root->addComponent<FW_LevelProperties>();
        const float x = 100.0f * static_cast<float>(n);
        properties.CarPosition = point(name + "Car", &root->transform(), {x, 0, 0}, 180);
        properties.TpsPosition = point(name + "Tps", &root->transform(), {x, 0, 3}, 270);
        properties.LevelStatment = "Objective of level " + std::to_string(n);
        properties.LevelReward = 500 * n;
        properties.freemode = shuffledLevel;
        for (int i = 0; i < kObjectives; ++i) {
            properties.LevelObjective.push_back(
                hidden(name + "Objective" + std::to_string(i), &root->transform()));
        }
        manager.Levels.push_back(root);
        scene.levels.push_back(root);
    }
}

}  // namespace engine::testing
