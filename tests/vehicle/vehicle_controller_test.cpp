/*
 * Drives a car through the physics with pedal and steering inputs and checks the motion that
 * results: speed, gear, heading, position and slip. The fixture has put the car on flat ground and
 * let it settle before a test body begins. Inputs written to the controller stay in force until
 * changed, so a test sets them, runs steps and then reads the controller, the transform or a
 * wheel. Two probe components on the car record what the controller reports during those steps.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/vehicle/drift_listener.h"
#include "platform/vehicle/nitrous_listener.h"
#include "vehicle/vehicle_fixture.h"

namespace engine::testing {
namespace {

// Counts the controller's sliding reports.
class DriftProbe : public Behaviour, public DriftListener {
  public:
    // `slides` adds up the sliding reports, while `sliding` keeps just the latest one, so a test
    // can tell "has slid" from "slides now".
    void UpdateDriftStatus(bool isdrift) override {
        ++reports;
        slides += isdrift ? 1 : 0;
        sliding = isdrift;
    }
    int reports = 0;
    int slides = 0;
    bool sliding = false;
};

// Counts burning steps apart from all steps: equal counts over a span mean the nitrous burned
// throughout it.
class NitrousProbe : public Behaviour, public NitrousListener {
  public:
    void onNitrousStep(bool burning) override {
        ++steps;
        burns += burning ? 1 : 0;
    }
    int steps = 0;
    int burns = 0;
};

TEST_F(VehicleTest, AcceleratesStraightAndUpright) {
    controller->gasInput = 1;
    steps(250);
    EXPECT_GT(controller->speed(), 18.0f);
    EXPECT_GE(controller->gear(), 2);
    EXPECT_GT(car->transform().position().z, 50.0f);
    EXPECT_NEAR(car->transform().position().x, 0.0f, 0.1f);
    EXPECT_NEAR(deltaAngle(0, heading()), 0.0f, 0.5f);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_FALSE(controller->isSliding());
}

TEST_F(VehicleTest, WithTheEngineOffGasDoesNothing) {
    controller->killEngine();
    controller->gasInput = 1;
    steps(100);
    EXPECT_NEAR(controller->speed(), 0.0f, 0.05f);
    // The gas is still at 1 from above, so restarting the engine is enough to make the car pull
    // away.
    controller->toggleEngine();
    steps(100);
    EXPECT_GT(controller->speed(), 5.0f);
}

TEST_F(VehicleTest, TurnsTheWayItIsSteered) {
    const struct {
        float steer;
        float side;  // sign of the heading change and of the sideways drift
    } cases[] = {{0.5f, 1.0f}, {-0.5f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steer);
        // One car serves both cases. Without clearing pose and velocities, the second would start
        // with the heading and spin left by the first.
        car->transform().setPosition({0, 0, 0});
        car->transform().setRotation(Quaternion::identity());
        body->setVelocity({});
        body->setAngularVelocity({});
        steps(20);
        reach(10);
        controller->gasInput = 0.3f;
        controller->steerInput = c.steer;
        steps(100);
        // Multiplying by the side folds both directions into one check: steering -0.5 must turn
        // below -45 degrees, which times -1 is above 45.
        EXPECT_GT(c.side * deltaAngle(0, heading()), 45.0f);
        EXPECT_GT(c.side * car->transform().position().x, 5.0f);
        EXPECT_FALSE(controller->isSliding());
        controller->steerInput = 0;
        controller->gasInput = 0;
    }
}

TEST_F(VehicleTest, BrakesToAStopThenReversesOnTheSamePedal) {
    reach(20);
    const Vector3 start = car->transform().position();
    controller->brakeInput = 1;
    int brakingSteps = 0;
    // The cap of 500 steps makes a car that never stops fail the checks below instead of hanging
    // the test.
    while (controller->speed() > 0.5f && brakingSteps < 500) {
        steps(1);
        ++brakingSteps;
    }
    EXPECT_LT(brakingSteps * kStep, 2.5);
    EXPECT_LT(distance(start, car->transform().position()), 25.0f);
    EXPECT_NEAR(car->transform().position().x, 0.0f, 0.2f);

    steps(100);  // still on the brake: it backs away
    // Speed is signed: it goes negative when the car rolls backwards.
    EXPECT_EQ(controller->gear(), -1);
    EXPECT_LT(controller->speed(), -2.0f);
    controller->brakeInput = 0;
    controller->gasInput = 1;  // gas while backing brakes, then drives forwards
    steps(150);
    EXPECT_EQ(controller->gear(), 1);
    EXPECT_GT(controller->speed(), 2.0f);
}

TEST_F(VehicleTest, TheHandbrakeAtSpeedSlidesAndEveryStepIsReported) {
    auto& probe = car->addComponent<DriftProbe>();
    probe.setEnabled(false);  // reported all the same
    reach(20);
    EXPECT_EQ(probe.slides, 0);
    // The probe was already counting while the car gained speed, so the handbrake steps are
    // measured as a difference.
    const int before = probe.reports;
    controller->steerInput = 0.6f;
    controller->handbrakeInput = 1;
    steps(30);
    EXPECT_EQ(probe.reports - before, 30);  // once per physics step
    EXPECT_TRUE(probe.sliding);
    EXPECT_TRUE(controller->isSliding());
    WheelHit hit;
    ASSERT_TRUE(controller->rearRightWheel->getGroundHit(hit));
    EXPECT_GT(std::abs(hit.sidewaysSlip), VehicleController::kDriftSlip);
    EXPECT_LT(hit.forwardSlip, -0.5f);  // the locked rear wheels
}

TEST_F(VehicleTest, ThrottleAndSteeringHoldADriftAfterAHandbrakeKick) {
    controller->counterSteering = true;
    controller->steeringHelper = false;
    reach(20);
    controller->steerInput = 0.7f;
    controller->handbrakeInput = 1;
    steps(20);
    controller->handbrakeInput = 0;
    controller->steerInput = 0.3f;
    controller->gasInput = 0.8f;
    int longest = 0;
    for (int i = 0, run = 0; i < 150; ++i) {
        steps(1);
        // Length of the current unbroken slide; one step with grip sets it back to zero. Slides of
        // 3 and then 5 steps leave `longest` at 5.
        run = controller->isSliding() ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GT(longest * kStep, 1.5);
    EXPECT_GT(car->transform().up().y, 0.95f);  // sideways, not over
}

TEST_F(VehicleTest, RestCarPutsACarOnItsRoofBackOnItsWheels) {
    car->transform().setPosition({3, 2, 3});
    car->transform().setRotation(Quaternion::euler(0, 70, 180));
    steps(100);
    // The car must really lie on its roof first, or the recovery below would prove nothing.
    ASSERT_LT(car->transform().up().y, -0.9f);
    const Vector3 lying = car->transform().position();
    controller->RestCar();
    EXPECT_NEAR(car->transform().position().y, lying.y + 5.0f, 1e-4);
    EXPECT_NEAR(car->transform().position().x, lying.x, 1e-4);
    // The rotation is reset completely, so the starting yaw of 70 degrees is lost along with the
    // roll.
    EXPECT_NEAR(angle(car->transform().rotation(), Quaternion::identity()), 0.0f, 1e-3);
    steps(150);  // falls back down onto its wheels
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_NEAR(deltaAngle(0, heading()), 0.0f, 2.0f);
    EXPECT_TRUE(controller->rearRightWheel->isGrounded());
}

TEST_F(VehicleTest, NitrousBurnsTheTankAndPushes) {
    auto& probe = car->addComponent<NitrousProbe>();
    // The same car without boost, ten metres to the side. It gets equal drag and gas, so the gap
    // in speed comes from the nitrous.
    GameObject& plain = spawnVehicle({10, 0, 0});
    plain.getComponent<RigidBody>()->setDrag(0.2f);
    auto& rival = *plain.getComponent<VehicleController>();
    steps(5);
    // The five settling steps were reported too; clearing the count lets it match the 50 steps
    // below.
    probe.steps = 0;
    controller->boostInput = 2.5f;
    controller->gasInput = rival.gasInput = 1;
    steps(50);
    EXPECT_NEAR(controller->nitrous, 75.0f, 0.01f);
    EXPECT_EQ(probe.steps, 50);
    EXPECT_EQ(probe.burns, 50);
    EXPECT_GT(controller->speed(), rival.speed() + 3.0f);
    steps(200);  // down to the floor, where it stops burning
    EXPECT_LE(controller->nitrous, 2.0f);
    EXPECT_FALSE(controller->isBurningNitrous());
    // Refilled with the boost input still on, so the weak gas, and not an empty tank, is what
    // stops the burning.
    controller->nitrous = 100;
    controller->gasInput = 0.1f;  // too little gas to burn
    steps(10);
    EXPECT_EQ(controller->nitrous, 100.0f);
}

TEST_F(VehicleTest, WithoutControlTheInputsAreIgnoredAndTheCarHeld) {
    controller->canControl = false;
    controller->gasInput = 1;
    controller->steerInput = 1;
    steps(100);
    EXPECT_LT(distance(car->transform().position(), Vector3{}), 0.05f);
}

TEST_F(VehicleTest, DisabledWheelsHoldNothingUp) {
    for (WheelCollider* wheel : controller->wheels()) wheel->setEnabled(false);
    steps(100);
    // Down on the chassis box, which sits 0.3 m above the tyres' ground line.
    EXPECT_NEAR(car->transform().position().y, -0.3f, 0.02f);
    EXPECT_FALSE(controller->rearRightWheel->isGrounded());
}

}  // namespace
}  // namespace engine::testing
