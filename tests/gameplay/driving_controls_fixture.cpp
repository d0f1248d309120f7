/*
 * Builds the HUD parts, the camera with its flame and a car with nitrous, and wires them together
 * by hand for the driving tests. The constructor makes what every test needs; addControls is a
 * separate call so that a test can first store the preferences the controls read at their start.
 */
#include "gameplay/driving_controls_fixture.h"

#include "platform/engine/objects.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"
#include "support/hidden_object.h"

namespace engine::testing {

DrivingControlsTest::DrivingControlsTest() {
    buildGround(1500);
    GameObject& screen = createObject("HUD");
    hud = &screen.addComponent<UiManagerObject>();
    gauge = &createObject("NosFiller", &screen.transform()).addComponent<ui::Image>();
    charges = &createObject("NosCountText", &screen.transform()).addComponent<ui::Text>();
    // A placeholder that is not a number, so a count written later can be told from the untouched
    // text.
    charges->setText("-");
    adOffer = testing_support::hidden("NosButton", &screen.transform()).get();
    hud->NosFiller = gauge;
    hud->NosCountText = charges;
    hud->NosButton = adOffer;

    GameObject& rig = createObject("DrivingCamera");
    camera = &rig.addComponent<Camera>();
    flame = testing_support::hidden("NitrousFlame", &rig.transform()).get();

    car = &spawnVehicle({0, 0, 0});
    car->getComponent<RigidBody>()->setDrag(0.2f);
    controller = car->getComponent<VehicleController>();
    // The fixture and the car's controller hold the same settings object, so a test that changes
    // settings changes the car's as well.
    settings->blowoffClips = {{"BlowOffA", 0.8f}, {"BlowOffB", 0.6f}};
    controller->settings = settings;
    nitrous = &car->addComponent<VehicleNitrous>();
    nitrous->drivingCamera = camera;
    nitrous->nitrousEffect = flame;
    nitrous->nitrousSound = car->addComponent<AudioSource>();
    nitrous->nitrousSound->setClip({"Nitrous", 5.0f});
    nitrous->nitrousSound->setLoop(true);
    // This source gets no clip of its own; the two blow-off clips are in the settings above.
    nitrous->blowoffSound = createObject("BlowOff", &car->transform()).addComponent<AudioSource>();
}

DrivingButton& DrivingControlsTest::button(const char* name, Transform& parent) {
    return createObject(name, &parent).addComponent<DrivingButton>();
}

RCCButtons_Newe& DrivingControlsTest::addControls(ControllerType type) {
    GameObject& root = createObject("DrivingControls");
    controls = &root.addComponent<RCCButtons_Newe>();
    // The controls get a settings object apart from the car's, so the controller type chosen here
    // leaves the car's settings alone.
    auto own = std::make_shared<VehicleSettings>();
    own->controllerType = type;
    controls->settings = own;
    controls->raceButton = button("Race", root.transform());
    controls->brakeButton = button("Brake", root.transform());
    controls->leftButton = button("Left", root.transform());
    controls->rightButton = button("Right", root.transform());
    controls->handbrakeButton = button("Handbrake", root.transform());
    return *controls;
}

}  // namespace engine::testing
