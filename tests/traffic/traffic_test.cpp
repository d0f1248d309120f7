#include <gtest/gtest.h>

#include <vector>

#include "physics/physics_fixture.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/traffic.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/traffic/traffic_template.h"

namespace engine::testing {
namespace {

// A 60 m square loop, driven clockwise seen from above.
class TrafficTest : public PhysicsTest {
  protected:
    void SetUp() override {
        buildGround(400);
        route = &createObject("Route").addComponent<TrafficRoute>();
        route->waypoints = {{0, 0, 0}, {0, 0, 60}, {60, 0, 60}, {60, 0, 0}};
        car = &spawnTrafficCar(*route, 0);
        driver = car->getComponent<TrafficDriverAI>();
        motor = car->getComponent<TrafficCar>();
    }
    // Waypoints the driver headed for, in order, with repeats squeezed out.
    std::vector<std::size_t> drive(int count) {
        std::vector<std::size_t> targets{driver->targetWaypoint()};
        for (int i = 0; i < count; ++i) {
            steps(1);
            if (driver->targetWaypoint() != targets.back())
                targets.push_back(driver->targetWaypoint());
        }
        return targets;
    }

    TrafficRoute* route = nullptr;
    GameObject* car = nullptr;
    TrafficDriverAI* driver = nullptr;
    TrafficCar* motor = nullptr;
};

TEST_F(TrafficTest, CarsDriveRoundTheLoopInOrder) {
    // About 240 m of loop at up to 10 m/s: a lap and a bit in 40 s.
    EXPECT_EQ(drive(2000), (std::vector<std::size_t>{0, 1, 2, 3, 0, 1, 2}));
    EXPECT_NEAR(car->transform().position().y, 0.0f, 1e-3);  // on the road, not through it
    EXPECT_GT(car->transform().up().y, 0.999f);
}

TEST_F(TrafficTest, CarsStopShortOfWhatBlocksTheRoadAndGoOnOnceItIsGone) {
    GameObject& crate = buildBox({.name = "Crate", .position = {0, 1, 30}, .size = {3, 2, 1}});
    steps(750);
    EXPECT_TRUE(driver->blocked());
    EXPECT_NEAR(motor->speed(), 0.0f, 0.01f);
    const float gap = 29.5f - car->transform().position().z;
    EXPECT_GT(gap, 2.5f);
    EXPECT_LT(gap, driver->safeDistance + 0.5f);
    destroyImmediate(crate);
    steps(200);
    EXPECT_GT(motor->speed(), 5.0f);
}

TEST_F(TrafficTest, WithoutItsDriverACarBrakesToAStop) {
    steps(300);
    ASSERT_GT(motor->speed(), 5.0f);
    driver->setEnabled(false);
    steps(150);
    EXPECT_EQ(motor->speed(), 0.0f);
}

TEST_F(TrafficTest, AKnockedCarIsLeftToThePhysicsThenRejoinsTheRoute) {
    steps(200);
    auto& body = *car->getComponent<RigidBody>();
    body.setKinematic(false);  // a crash knocks it loose
    body.setVelocity({6, 0, 0});
    steps(20);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(motor->speed(), 0.0f);
    steps(400);  // comes to rest, waits, takes up the route again
    EXPECT_TRUE(body.isKinematic());
    const std::vector<std::size_t> targets = drive(1500);
    EXPECT_GE(targets.size(), 3u);
}

TEST_F(TrafficTest, TheAntiRollBarRightsAKnockedCar) {
    auto& body = *car->getComponent<RigidBody>();
    body.setKinematic(false);
    car->transform().setPosition({20, 1, 20});
    car->transform().setRotation(Quaternion::euler(0, 0, 35));
    steps(150);
    EXPECT_GT(car->transform().up().y, 0.99f);
    car->getComponent<AntiRollBar>()->setEnabled(false);
    body.setKinematic(false);  // it had rejoined the traffic in the meantime
    car->transform().setPosition({20, 3, 20});
    car->transform().setRotation(Quaternion::euler(0, 0, 180));
    steps(150);
    EXPECT_LT(car->transform().up().y, -0.9f);  // without it, it lies where it fell
}

// Where the car of the test loop is after two laps (3000 steps), with a camera
// at `eye` looking along +z (none: no camera) that turns to the car at the end,
// and whether the car was on rails at some time.
struct Lap {
    Vector3 end;
    bool railed = false;
};
Lap driveLaps(const Vector3* eye) {
    Engine engine;
    buildGround(400);
    auto& route = createObject("Route").addComponent<TrafficRoute>();
    route.waypoints = {{0, 0, 0}, {0, 0, 60}, {60, 0, 60}, {60, 0, 0}};
    GameObject& car = spawnTrafficCar(route, 0);
    Camera* camera = nullptr;
    if (eye) {
        camera = &createObject("Eye").addComponent<Camera>();
        camera->transform().setPosition(*eye);
    }
    Lap lap;
    for (int step = 0; step < 3000; ++step) {
        if (camera && step == 3000 - 2 * TrafficCar::kReviewEvery)
            camera->transform().lookAt(car.transform().position());
        engine.advance(0.02);
        lap.railed |= car.getComponent<TrafficCar>()->onRails();
    }
    lap.end = car.transform().position();
    return lap;
}

TEST(TrafficRails, ACarNobodyCanSeeKeepsToTheTimeTableOfTheFullModel) {
    const Vector3 away{30, 2, 200};  // past the loop's far side, looking further away
    const Lap seen = driveLaps(nullptr);
    const Lap unseen = driveLaps(&away);
    EXPECT_FALSE(seen.railed);  // no camera: nothing tells what is out of sight
    EXPECT_TRUE(unseen.railed);
    EXPECT_LT(distance(unseen.end, seen.end), 1e-3f);  // two laps on, within a millimetre
}

TEST_F(TrafficTest, ACarOnRailsIsBackInFullOnceACameraLooksAtIt) {
    GameObject& eye = createObject("Eye");
    eye.addComponent<Camera>();
    eye.transform().setPosition({30, 20, 300});
    steps(TrafficCar::kReviewEvery + 1);
    ASSERT_TRUE(motor->onRails());
    EXPECT_EQ(engine.physicsWorld().bodyCount(), 0u);  // the car's body is out

    eye.transform().lookAt(car->transform().position());
    steps(TrafficCar::kReviewEvery + 1);
    EXPECT_FALSE(motor->onRails());
    const Vector3 roof = car->transform().position() + Vector3{0, 10, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(roof, {0, -1, 0}, hit, 20, layers::kAll));
    EXPECT_EQ(hit.rigidBody(), car->getComponent<RigidBody>());
}

}  // namespace
}  // namespace engine::testing
