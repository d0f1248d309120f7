/*
 * Checks where the chase camera puts the view by running physics steps of 0.02 s and comparing
 * positions with constants worked out from the default distance and angle. The camera looks up its
 * target by the name "Player", so tests create that object before adding the camera, except the
 * one that checks the missing target. A new camera starts with a swing round the target, so most
 * tests run 400 steps (8 s) before they measure the resting place. View modes, blocking walls, the
 * detached flight and the vehicle package's rig are then tried from there.
 */
#include "driving/CameraMove.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/near.h"
#include "physics/physics_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/flare_layer.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/device/screen_stand_in.h"
#include "runtime/engine/log_capture.h"
#include "runtime/gui/recording_gui.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine::testing {
namespace {

// The written defaults: 9 m along normalised (0, sin 19°, -1) from a point 3 m
// above the target.
const float kBackLength = std::sqrt(1.0f + std::pow(std::sin(19.0f * kDeg2Rad), 2.0f));
// With sin 19° = 0.3256 the length is 1.0517, so the camera rests about 8.56 m behind and 5.79 m
// above the target.
const float kBehind = 9.0f / kBackLength;
const float kAbove = 3.0f + 9.0f * std::sin(19.0f * kDeg2Rad) / kBackLength;

constexpr int kCameraBlockingLayer = 9;

// The main camera with the chase camera on it, and a thing named "Player".
class CameraMoveTest : public PhysicsTest {
  protected:
    void SetUp() override {
        buildGround(2000);
        lensObject.setTag("MainCamera");
        lens = &lensObject.addComponent<Camera>();
        flares = &lensObject.addComponent<FlareLayer>();
    }
    CameraMove& addChaseCamera() { return lensObject.addComponent<CameraMove>(); }
    GameObject& standingPlayer(Vector3 at = {}) {
        GameObject& player = createObject("Player");
        player.transform().setPosition(at);
        return player;
    }
    Transform& view() { return lensObject.transform(); }

    GameObject& lensObject = createObject("DrivingCamera");
    Camera* lens = nullptr;
    FlareLayer* flares = nullptr;
};

TEST_F(CameraMoveTest, SwingsRoundFromTheSideThenSitsBehindADrivenCarAtTheWrittenDistance) {
    GameObject& car = spawnVehicle({0, 0, 0}, Quaternion::euler(0, 90, 0), {.name = "Player"});
    car.getComponent<RigidBody>()->setDrag(0.2f);
    CameraMove& chase = addChaseCamera();
    steps(2);
    EXPECT_NEAR(lens->nearClipPlane(), 0.65f, 1e-6f);
    // 110 degrees round from behind a car heading +x: out on its right, a little ahead.
    const Vector3 start = view().position() - car.transform().position();
    // A car heading +x has its right side towards -z. Turning 8.56 m by 110 degrees from behind
    // gives about 8.0 m to the right and 2.9 m ahead; the looser limits allow for the swing
    // already moving during these steps.
    EXPECT_LT(start.z, -7.0f);
    EXPECT_GT(start.x, 2.0f);

    car.getComponent<VehicleController>()->gasInput = 0.5f;
    steps(400);
    ASSERT_FALSE(chase.isRotation) << "the start swing is over";
    // The camera was placed in the step before the car's last move.
    const Vector3 velocity = car.getComponent<RigidBody>()->velocity();
    ASSERT_GT(velocity.magnitude(), 8.0f);
    // One step is 0.02 s, so taking back velocity times 0.02 gives the car position the camera was
    // placed from. At over 8 m/s, leaving this out would shift the result by more than 0.16 m,
    // well past the 0.05 tolerance.
    const Vector3 placedFrom = car.transform().position() - velocity * 0.02f;
    const Vector3 offset = view().position() - placedFrom;
    EXPECT_NEAR(offset.x, -kBehind, 0.05f);
    EXPECT_NEAR(offset.z, 0.0f, 0.05f);
    EXPECT_NEAR(offset.y, kAbove, 0.05f);
    const Vector3 lookAt = placedFrom + Vector3{0, 3, 0};
    EXPECT_TRUE(test::near(view().forward(), (lookAt - view().position()).normalized(), 2e-3f));
}

TEST_F(CameraMoveTest, WithoutTheLagItSitsRigidlyBehindAtOnce) {
    GameObject& player = standingPlayer({5, 0, 5});
    player.transform().setEulerAngles({0, 180, 0});
    CameraMove& chase = addChaseCamera();
    chase.DynamicCam = false;
    steps(1);
    // The first step has set up the start swing; zeroing the turn drops it, so the exact resting
    // place can be checked without waiting for the swing to end.
    chase.rotateView = {};
    steps(2);
    // The player faces -z after the half turn, so behind it is +z.
    EXPECT_TRUE(test::near(view().position(), Vector3{5, kAbove, 5 + kBehind}, 1e-3f));
}

TEST_F(CameraMoveTest, SnapsInToAnObstructionAndEasesBackOutAtTwoAndAHalfMetresASecond) {
    standingPlayer();
    CameraMove& chase = addChaseCamera();
    steps(400);
    ASSERT_NEAR(chase.followDistance(), 9.0f, 1e-4f);
    ASSERT_TRUE(test::near(view().position(), Vector3{0, kAbove, -kBehind}, 1e-3f));

    // Same place and size as the blocking wall below, but without the layer, so the layer alone
    // decides whether the camera reacts.
    GameObject& ignored = buildBox({.position = {0, 4, -3}, .size = {20, 10, 0.5f}});
    steps(1);
    EXPECT_NEAR(chase.followDistance(), 9.0f, 1e-4f) << "a wall off the blocking layers";
    // The first box must be gone before the second is built on the same spot, so that the second
    // is the only wall there.
    destroyImmediate(ignored);

    GameObject& wall =
        buildBox({.position = {0, 4, -3}, .size = {20, 10, 0.5f}, .layer = kCameraBlockingLayer});
    steps(1);
    const float snapped = chase.followDistance();
    // The wall's near face is at z = -2.75. Along the slanted line from the point 3 m above the
    // target that is 2.75 x 1.0517 = 2.89 m, so any distance below 3 m is in front of it.
    EXPECT_LT(snapped, 3.0f) << "in front of the wall in one step";
    // Only the distance shrinks: the view stays on the same line from the raised point, scaled
    // from 9 m to the snapped length.
    EXPECT_TRUE(test::near(view().position(),
                           Vector3{0, 3, 0} + (Vector3{0, kAbove - 3, -kBehind} / 9.0f) * snapped,
                           1e-3f));

    wall.setActive(false);
    steps(1);  // queries see the wall gone from the next step on
    steps(50);
    // 50 steps are 1 s, hence 2.5 m. The tolerance is just over one step's 0.05 m, since the
    // easing may begin one step earlier.
    EXPECT_NEAR(chase.followDistance(), snapped + 2.5f, 0.051f);
    // Another 2 s would add 5 m, more than is left to cover, so this also checks that the distance
    // stops at 9 m.
    steps(100);
    EXPECT_NEAR(chase.followDistance(), 9.0f, 1e-4f);
}

TEST_F(CameraMoveTest, ADetachedFlightMovesForTwentyFiveSecondsBehindAFadeThatClearsInASine) {
    ScreenStandIn screen;
    screen.setSize(1280, 720);
    ServiceInstall<Screen> screenInstall(screen);
    RecordingGui gui;
    ServiceInstall<Gui> guiInstall(gui);
    standingPlayer();
    CameraMove& chase = addChaseCamera();
    chase.fadeTexture = std::make_shared<Texture>(Texture{"Fade", 4, 4});
    steps(1);

    // The arguments are the start position, the point to look at and the movement. The positions
    // checked below show that the view covers half the movement vector each second.
    chase.DecrocheAndGo({0, 10, 0}, {0, 0, 100}, {4, 0, 2});
    steps(1);
    ASSERT_EQ(gui.textures().size(), 1u);
    EXPECT_EQ(gui.textures()[0].rect, (GuiRect{0, 0, 1280, 720}));
    // The alpha follows sin(pi / 2 - 1.4 t), so it starts fully opaque and has run for one step of
    // 0.02 s here.
    EXPECT_NEAR(gui.textures()[0].tint.a, std::sin(kPi / 2 - 1.4f * 0.02f), 1e-4f);
    steps(27);  // 0.56 s
    EXPECT_NEAR(chase.fadeAlpha(), std::sin(kPi / 2 - 1.4f * 0.56f), 1e-3f);
    steps(29);  // 1.14 s: cleared at (pi / 2) / 1.4 = 1.12 s
    EXPECT_EQ(chase.fadeAlpha(), 0.0f);
    // The recorder keeps the number of the last frame in which something was drawn, so an older
    // number than the current frame means that drawing has stopped.
    EXPECT_LT(gui.frame(), Time::frameCount()) << "nothing drawn once the fade is over";

    steps(443);  // 10 s
    // After 10 s the view has moved by (4, 0, 2) x 5 = (20, 0, 10) from its start at (0, 10, 0).
    EXPECT_TRUE(test::near(view().position(), Vector3{20, 10, 10}, 1e-3f));
    steps(1000);  // 30 s; the last move was in the step that reached 24.98 s
    // The movement stops short of 25 s, so the total is 24.98 / 2 = 12.49 times the vector
    // although 30 s have passed.
    EXPECT_TRUE(
        test::near(view().position(), Vector3{0, 10, 0} + Vector3{4, 0, 2} * 12.49f, 1e-2f));
    EXPECT_TRUE(
        test::near(view().forward(), (Vector3{0, 0, 100} - view().position()).normalized()));

    chase.StopDecroche(false);
    steps(400);
    EXPECT_TRUE(test::near(view().position(), Vector3{0, kAbove, -kBehind}, 1e-3f));
    EXPECT_EQ(chase.fadeAlpha(), 0.0f);
}

TEST_F(CameraMoveTest, PlayerTurnsAreHeldAtTheLowestPitchAndReturnUnlessTold) {
    standingPlayer();
    CameraMove& chase = addChaseCamera();
    steps(400);
    chase.setRotate({-40, 30, 0});
    // The requested pitch of -40 is held at -22 at once, while the yaw of 30 passes unchanged.
    EXPECT_EQ(chase.rotateView.x, -22.0f);
    EXPECT_EQ(chase.rotateView.y, 30.0f);
    steps(200);
    EXPECT_TRUE(test::near(chase.rotateView, Vector3{}));
    EXPECT_FALSE(chase.isRotation);

    // With the return switched off, the yaw must still be exactly 45 after 2 s; above, 4 s were
    // enough to bring the turn back to zero.
    chase.setResetView(false);
    chase.setRotate({0, 45, 0});
    steps(100);
    EXPECT_EQ(chase.rotateView.y, 45.0f);

    chase.ChangeAngleCam(CameraMove::kInterior);
    chase.setRotate({-40, 0, 0});
    EXPECT_EQ(chase.rotateView.x, -40.0f) << "only the classic mode holds the pitch";
}

TEST_F(CameraMoveTest, EachViewModeSetsItsLensAndTheInteriorOneLeavesTheCameraBe) {
    GameObject& player = standingPlayer();
    CameraMove& chase = addChaseCamera();
    steps(10);
    struct Case {
        int mode;
        float nearClip;
        bool flares;
    };
    const Case cases[] = {{CameraMove::kInterior, 0.1f, false},
                          {CameraMove::kFree, 0.65f, true},
                          {CameraMove::kClassic, 0.65f, true}};
    for (const Case& c : cases) {
        // Starts each case from a field of view that no mode sets, so the 60 read afterwards must
        // come from the mode change.
        lens->setFieldOfView(30);
        chase.ChangeAngleCam(c.mode);
        EXPECT_EQ(chase.viewMode(), c.mode);
        EXPECT_EQ(lens->nearClipPlane(), c.nearClip) << c.mode;
        EXPECT_EQ(flares->enabled(), c.flares) << c.mode;
        EXPECT_EQ(lens->fieldOfView(), 60.0f) << c.mode;
    }
    // 0.4 is not used by either lens setting above, so any write by the unknown mode would show.
    lens->setNearClipPlane(0.4f);
    chase.ChangeAngleCam(7);
    EXPECT_EQ(chase.viewMode(), 7);
    EXPECT_EQ(lens->nearClipPlane(), 0.4f) << "other modes touch no lens value";

    chase.ChangeAngleCam(CameraMove::kInterior);
    // The interior mode must not move the view, even when the target jumps more than 40 m away.
    const Vector3 held = view().position();
    player.transform().setPosition({30, 0, 30});
    steps(10);
    EXPECT_EQ(view().position(), held);

    // The free view waits by the road, 5 to 9 m up and 5 to 14 m out on each axis.
    chase.ChangeAngleCam(CameraMove::kFree);
    steps(1);
    const Vector3 out = view().position() - player.transform().position();
    // The waiting place varies within a range, so only limits are checked, and x and z by size
    // because either side of the target is allowed.
    EXPECT_GE(out.y, 5.0f);
    EXPECT_LE(out.y, 9.0f);
    EXPECT_GE(std::fabs(out.x), 5.0f);
    EXPECT_LE(std::fabs(out.z), 14.0f);
    EXPECT_TRUE(test::near(view().forward(), (-out).normalized(), 1e-4f));
    EXPECT_LT(lens->fieldOfView(), 60.0f) << "zoomed in on the target";
}

// The gameplay scene's rig: the vehicle package's chase camera says whom to
// follow through the "Player" point; the camera below it places the view.
TEST_F(CameraMoveTest, FollowsWhicheverVehicleTheRigIsPointedAtAndStopsWithIt) {
    // Control passes through two parts: the package camera moves the "Player" point to its target,
    // and the tested camera finds that point by name and follows it.
    GameObject& rig = createObject("VehicleCamera");
    auto& package = rig.addComponent<ChaseCamera>();
    package.placesCamera = false;
    package.followPoint = standingPlayer().transform();
    // The view hangs under the rig, so a rig that moved would carry the view along; the check on
    // the rig's own position covers that.
    lensObject.transform().setParent(&rig.transform());
    addChaseCamera();
    GameObject& first = createObject("First");
    GameObject& second = createObject("Second");
    second.transform().setPosition({100, 0, 40});
    second.transform().setEulerAngles({0, -90, 0});

    package.setTarget(&first);
    steps(400);
    EXPECT_TRUE(test::near(view().position(), Vector3{0, kAbove, -kBehind}, 1e-3f));
    package.setTarget(&second);
    steps(400);
    // The second car faces -x, so the camera rests on its +x side, at 100 + 8.56.
    EXPECT_TRUE(test::near(view().position(), Vector3{100 + kBehind, kAbove, 40}, 1e-3f));
    EXPECT_TRUE(test::near(rig.transform().position(), Vector3{})) << "the rig stays put";

    package.setEnabled(false);
    // With the package disabled nothing moves the followed point any more, so the car's jump must
    // not reach the view.
    second.transform().setPosition({-200, 0, 0});
    steps(100);
    EXPECT_TRUE(test::near(view().position(), Vector3{100 + kBehind, kAbove, 40}, 1e-3f));
}

TEST_F(CameraMoveTest, NoTargetOrNoDistanceLeavesTheCameraSound) {
    LogCapture log;
    CameraMove& lonely = addChaseCamera();
    view().setPosition({1, 2, 3});
    steps(5);
    EXPECT_TRUE(log.contains("CameraMove: no object named \"Player\" to follow"));
    EXPECT_EQ(view().position(), (Vector3{1, 2, 3}));
    // Removes the first camera so that only the one added below drives the view.
    destroyImmediate(lonely);

    standingPlayer();
    CameraMove& close = addChaseCamera();
    // At zero distance the camera can land on the very point it looks at, which leaves no
    // direction to normalise. Position and rotation must still be finite numbers.
    close.DistanceDefault = 0.0f;
    steps(300);
    const Vector3 at = view().position();
    const Quaternion facing = view().rotation();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_TRUE(std::isfinite(facing.x) && std::isfinite(facing.w));
}

}  // namespace
}  // namespace engine::testing
