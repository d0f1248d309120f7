/*
 * Runs the third-person camera against a spawned character on flat ground, feeding it touch axes
 * or setting its angles directly, and reads back the pose after enough frames for the smoothing to
 * settle. The fixture publishes the level and control managers through static pointers, which the
 * camera depends on for its character and control scheme, and clears them afterwards. Two smaller
 * camera helpers are tested alongside: one that points a look-at constraint at an object, and one
 * that adds a hand-held wobble.
 */
#include "driving/PlayerCamera_New.h"

#include <gtest/gtest.h>

#include "driving/CameraNoise.h"
#include "driving/LookAtTargetSetter.h"
#include "gameplay/GameControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TpsTriger.h"
#include "math/near.h"
#include "platform/character.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "runtime/character/character_template.h"
#include "runtime/engine/log_capture.h"
#include "runtime/physics/scene_shapes.h"
#include "support/game_test.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

// A layer number for the wall, so that the line-of-sight mask can name it.
constexpr int kWallLayer = 9;

// The level's character framed 4 m away with the look-at point 1.5 m up, the
// camera starting behind it looking along +z, the relay in the touch scheme.
class ThirdPersonCamera : public testing_support::GameTest {
  protected:
    // The members below are already built when this body runs, so the camera component exists
    // before the managers are set. It has to pick up its character and framing later than its
    // creation.
    ThirdPersonCamera() {
        buildGround(400);
        character.getComponent<TpsTriger>()->cameraDistance = 4.0f;
        character.getComponent<TpsTriger>()->targetOffset = {0, 1.5f, 0};
        // Never created: only their fields are wanted.
        LevelManager::instace =
            testing_support::hidden("LevelManager", nullptr)->addComponent<LevelManager>();
        LevelManager::instace->TpsPlayer = character;
        GameControl::manager =
            testing_support::hidden("GameControl", nullptr)->addComponent<GameControl>();
        GameControl::manager->controlMode = ControlMode::touch;
        cameraObject.transform().setPosition({0, 2, -4});
    }
    // The statics outlive the fixture; left set, they would point the next test at objects of an
    // engine that is gone.
    ~ThirdPersonCamera() override {
        LevelManager::instace = nullptr;
        GameControl::manager = nullptr;
    }
    // The axes keep their values until they are set again, so a swipe lasts until swipe(0, 0) ends
    // it.
    void swipe(float across, float up) {
        services.touch.setAxis(TouchControls::kCameraX, across);
        services.touch.setAxis(TouchControls::kCameraY, up);
    }
    // From the look-at point to the camera, without the 0.1 m forward nudge.
    float distanceFromLookAt() const {
        const Vector3 lookAt = character.transform().position() + Vector3{0, 1.5f, 0};
        return (cameraObject.transform().position() - lookAt).magnitude() + 0.1f;
    }

    // Members are initialised in the order of their declaration, after the base class, so the
    // character is there before the camera object, and the camera object before the component
    // added to it.
    GameObject& character = []() -> GameObject& {
        GameObject& made = spawnCharacter({});
        made.addComponent<TpsTriger>();
        return made;
    }();
    GameObject& cameraObject = createObject("TpsCamera");
    PlayerCamera_New& orbit = cameraObject.addComponent<PlayerCamera_New>();
};

TEST_F(ThirdPersonCamera, TakesTheCharacterAndItsFramingAndSettlesBehindIt) {
    seconds(3);
    EXPECT_EQ(orbit.target, &character.transform());
    EXPECT_EQ(orbit.cameraDistance, 4.0f);
    EXPECT_EQ(orbit.targetOffset.y, 1.5f);
    EXPECT_NEAR(distanceFromLookAt(), 4.0f, 1e-3f);
    EXPECT_TRUE(test::near(cameraObject.transform().forward(), Vector3::forward(), 1e-4f));
}

TEST_F(ThirdPersonCamera, TheSwipeTurnsItOnlyInTheTouchSchemeAndThePitchStopsAtTheLimits) {
    struct Case {
        const char* what;
        ControlMode mode;
        float across, up;
        float yaw, pitch;
    };
    // 150 x 0.02 = 3 degrees per frame for a full swipe; 60 frames a second.
    const Case cases[] = {
        {"simple scheme", ControlMode::simple, 1, 1, 0, 0},
        {"half a swipe right", ControlMode::touch, 0.5f, 0, 45, 0},
        {"down beyond the limit", ControlMode::touch, 0, -1, 0, 60},
        {"up beyond the limit", ControlMode::touch, 0, 1, 0, -40},
    };
    // The 30 frames turn half a swipe into 30 x 1.5 = 45 degrees, and a full one into 90, which is
    // cut to 60 downwards and to -40 upwards. Down is positive pitch although the axis is
    // negative.
    for (const Case& c : cases) {
        orbit.x = orbit.y = 0;
        GameControl::manager->controlMode = c.mode;
        swipe(c.across, c.up);
        frames(30);
        // With the swipe over, x and y stay where they are while ySmooth catches up, hence its
        // wider tolerance.
        swipe(0, 0);
        seconds(2);
        EXPECT_NEAR(orbit.x, c.yaw, 1e-3f) << c.what;
        EXPECT_NEAR(orbit.y, c.pitch, 1e-3f) << c.what;
        EXPECT_NEAR(orbit.ySmooth, c.pitch, 1e-2f) << c.what;
    }
}

TEST_F(ThirdPersonCamera, LookingUpBringsItCloserAndAWallPullsItInTheSameFrame) {
    // Start hooks run in the first frame, so the pitch set next comes after them.
    frames(1);
    orbit.y = -30;
    seconds(3);
    EXPECT_NEAR(distanceFromLookAt(), 3.0f, 1e-3f) << "a metre closer per 30 degrees up";

    // Back to level and out to the full 4 m before the wall appears, so that the single frame
    // after it has a long way to pull the camera in.
    orbit.y = 0;
    orbit.lineOfSightMask = layers::maskOf(kWallLayer);
    seconds(3);
    buildBox({.position = {0, 2, -2}, .size = {10, 10, 0.2f}, .layer = kWallLayer});
    frames(1);
    // The wall is centred at z = -2 and 0.2 thick, so the face towards the character is at -1.9,
    // and the nudge moves the camera on to -1.8. One frame is enough: the pull-in is not smoothed.
    EXPECT_NEAR(cameraObject.transform().position().z, -1.9f + 0.1f, 1e-3f)
        << "at the wall's near face, plus the forward nudge";

    // A base distance shorter than the pull-in leaves the camera at the look-at
    // point (plus the nudge), not out in front of the character.
    orbit.cameraDistance = 0.5f;
    orbit.y = -40;
    seconds(3);
    // At 40 degrees up the pull-in is 40 / 30 = 1.33 m, more than the 0.5 m base, so the distance
    // stops at 0. The nudge leaves the camera 0.1 m from the look-at point, and the helper adds
    // another 0.1.
    EXPECT_NEAR(distanceFromLookAt(), 0.2f, 1e-3f);
}

TEST_F(ThirdPersonCamera, WalkingForwardGoesAlongTheCamerasHeading) {
    character.getComponent<CharacterInput>()->cameraTransform = cameraObject.transform();
    frames(1);
    // A yaw of 90 degrees turns the camera's forward from +z to +x. The wait lets it finish
    // turning before the stick is pushed, as otherwise the walk would start on a curve.
    orbit.x = 90;
    seconds(2);
    services.touch.setAxis(TouchControls::kVertical, 1);
    seconds(2);
    const Vector3 at = character.transform().position();
    EXPECT_GT(at.x, 5.0f);
    // Walking by the world's axes would have gone along z instead.
    EXPECT_NEAR(at.z, 0.0f, 0.2f);
    EXPECT_TRUE(test::near(cameraObject.transform().forward(), Vector3::right(), 1e-3f));
}

TEST(LookAtTargetSetter, ReplacesTheFirstSourceOrWarnsWithoutAConstraint) {
    Engine engine;
    GameObject& camera = createObject("camera");
    auto& setter = camera.addComponent<LookAtTargetSetter>();
    GameObject& first = createObject("first");
    GameObject& second = createObject("second");
    {
        LogCapture log;
        setter.SetTarget(&first);
        EXPECT_TRUE(log.contains("LookAtConstraint component is not assigned."));
    }
    auto& constraint = camera.addComponent<LookAtConstraint>();
    // After this call the setter holds the constraint that was added to its object later than
    // itself.
    setter.AddSourceGameObject();
    ASSERT_EQ(setter.lookAtConstraint, &constraint);
    setter.SetTarget(&first);
    setter.SetTarget(&second);
    // Two targets in a row leave one source, so the second call overwrites the first entry instead
    // of appending.
    ASSERT_EQ(constraint.sourceCount(), 1u);
    EXPECT_EQ(constraint.sources()[0].sourceTransform, &second.transform());
    EXPECT_EQ(constraint.sources()[0].weight, 1.0f);
    EXPECT_TRUE(constraint.constraintActive());
}

TEST_F(ThirdPersonCamera, TheHandHeldWobbleStaysWithinItsAmplitudeAndOffLeavesThePose) {
    GameObject& rig = createObject("PreviewRig");
    // Being a child of the rig, it has a local position that is purely the wobble's offset.
    GameObject& held = createObject("PreviewCamera", &rig.transform());
    auto& noise = held.addComponent<CameraNoise>();
    held.transform().setLocalPosition({0, 0, 0});
    seconds(1);
    EXPECT_EQ(held.transform().localPosition(), Vector3{}) << "steadyCamEffect 0 is off";

    noise.steadyCamEffect = 1.0f;
    float farthest = 0;
    // Follows the largest offset over 300 frames, or five seconds. The lower bound proves that it
    // moves at all, the upper one that it stays within its amplitude.
    for (int i = 0; i < 300; ++i) {
        frames(1);
        farthest = std::max(farthest, held.transform().localPosition().magnitude());
    }
    EXPECT_GT(farthest, 0.01f);
    EXPECT_LE(farthest, 0.4f);
}

}  // namespace
}  // namespace engine::testing
