/*
 * Sets the boost and the tank directly on the vehicle controller, runs steps and checks how the
 * nitrous component answers with the camera's view, flame, sounds, gauge and ad offer. A boost
 * above 1 together with throttle makes a burn, and going back to 1 ends it.
 */
#include "gameplay/VehicleNitrous.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/LevelManager.h"
#include "gameplay/driving_controls_fixture.h"
#include "platform/vehicle/chase_camera.h"
#include "state/PrefsManager.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

TEST_F(DrivingControlsTest, ABurnWidensTheViewWithFlameAndSoundAndItsEndNarrowsItWithABlowOff) {
    steps(1);
    controller->boostInput = 2.5f;
    controller->gasInput = 1;
    steps(25);
    // The view moves 0.8 degrees a step: 25 steps take it from its resting 60 to 80. It would be
    // at 120 after 75 steps, so the check at 100 also proves the upper stop, with one step of
    // tolerance.
    EXPECT_NEAR(camera->fieldOfView(), 80.0f, 1e-3f);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_TRUE(nitrous->nitrousSound->isPlaying());
    EXPECT_FLOAT_EQ(gauge->fillAmount(), controller->nitrous / 100.0f);
    EXPECT_LT(gauge->fillAmount(), 0.9f);
    steps(50);
    EXPECT_NEAR(camera->fieldOfView(), 100.0f, 0.81f);  // stops on the step that reaches it

    controller->boostInput = 1;
    steps(1);
    EXPECT_FALSE(nitrous->nitrousSound->isPlaying());
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(nitrous->blowoffSound->isPlaying());
    // Either of the two clips may be picked, so both names are accepted.
    const std::string& clip = nitrous->blowoffSound->clip().name;
    EXPECT_TRUE(clip == "BlowOffA" || clip == "BlowOffB") << clip;
    steps(60);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 0.81f);
    // The sound belongs to the end of the burn and must not start again in the steps that follow.
    EXPECT_EQ(nitrous->blowoffSound->playCount(), 1);
}

TEST_F(DrivingControlsTest, WithoutADrivingCameraTheLevelsVehicleCameraAndItsFirstChildAreTaken) {
    // Never created: only its fields are wanted.
    LevelManager::instace =
        testing_support::hidden("LevelManager", nullptr)->addComponent<LevelManager>();
    GameObject& rig = createObject("VehicleCamera");
    LevelManager::instace->vehicleCamera = rig.addComponent<ChaseCamera>();
    auto& chase = rig.addComponent<Camera>();
    chase.setFieldOfView(90);
    GameObject& sparks = createObject("Sparks", &rig.transform());
    // Both references are cleared so that the component has to look them up through the level
    // manager.
    nitrous->drivingCamera = nullptr;
    nitrous->nitrousEffect = nullptr;
    steps(1);
    EXPECT_EQ(nitrous->drivingCamera, &chase);
    EXPECT_EQ(nitrous->nitrousEffect, &sparks);
    EXPECT_EQ(chase.fieldOfView(), 90.0f);  // taken this step, narrowed from the next
    steps(1);
    EXPECT_LT(chase.fieldOfView(), 90.0f);
    EXPECT_FALSE(sparks.activeSelf());
}

// A tank of 2 already counts as empty while 2.5 does not, and a single remaining charge is enough
// to hold the offer back.
TEST_F(DrivingControlsTest, AnEmptyTankWithNoChargesLeftBringsUpTheAdOffer) {
    const struct {
        float tank;
        int charges;
        bool offer;
    } cases[] = {{2, 0, true}, {2, 1, false}, {2.5f, 0, false}};
    for (const auto& c : cases) {
        adOffer->setActive(false);
        controller->nitrous = c.tank;
        PrefsManager::SetNosCounter(c.charges);
        steps(1);
        EXPECT_EQ(adOffer->activeSelf(), c.offer) << c.tank << " " << c.charges;
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.tank / 100.0f);
    }
}

}  // namespace
}  // namespace engine::testing
