/*
 * Checks how rigid bodies respond to forces, drag, constraints, hand-made moves and the loss of
 * support, and how kinematic bodies can be taken out of the world. Expected values come from
 * simple mechanics at 0.02 s per step, with tolerances for contact and integration. The usual
 * pattern is to set up a body, run a known number of steps and read back its velocity or position.
 * Table-driven tests destroy their body at the end of each case, because the next one is built in
 * the same place.
 */
#include <gtest/gtest.h>

#include "physics/physics_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

class RigidBodyTest : public PhysicsTest {
  protected:
    // Giving a mass is what makes buildBox add the RigidBody fetched here. Gravity and angular
    // drag are turned off so that motion comes from what the test applies and a spin is not
    // damped.
    RigidBody& floatingBox(float mass, Vector3 position = {0, 10, 0}) {
        GameObject& box = buildBox({.name = "Box", .position = position, .mass = mass});
        auto& body = *box.getComponent<RigidBody>();
        body.setUseGravity(false);
        body.setAngularDrag(0);
        return body;
    }
};

TEST_F(RigidBodyTest, ForceModesChangeTheVelocityAsTheyPromise) {
    const struct {
        ForceMode mode;
        float expected;  // m/s after one step of 10 along x on a 2 kg body
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RigidBody& body = floatingBox(2.0f);
        body.addForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body.velocity().x, 0.0f);  // nothing happens before the step
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4);
        steps(1);  // forces last one step only
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4);
        destroyImmediate(body.gameObject());
    }
}

TEST_F(RigidBodyTest, AForceOffTheCentreOfMassAlsoTurnsTheBody) {
    RigidBody& body = floatingBox(2.0f);
    // The impulse gives 10 / 2 = 5 m/s along z wherever it acts. Its arm of (1, 0, 0) adds a
    // turning impulse of (1, 0, 0) x (0, 0, 10) = (0, -10, 0).
    body.addForceAtPosition({0, 0, 10}, body.position() + Vector3{1, 0, 0}, ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(body.velocity().z, 5.0f, 1e-4);
    // Pushing the right side forwards yaws the body to the left: negative about y.
    EXPECT_LT(body.angularVelocity().y, -1.0f);
}

TEST_F(RigidBodyTest, KinematicBodiesIgnoreForcesAndGravityButPushOthers) {
    buildGround();
    GameObject& pusher = buildBox(
        {.name = "Pusher", .position = {0, 0.5f, 0}, .size = {1, 1, 1}, .kinematic = true});
    GameObject& crate = buildBox({.name = "Crate", .position = {1.5f, 0.5f, 0}, .mass = 5});
    auto& body = *pusher.getComponent<RigidBody>();
    body.addForce({0, 1000, 0}, ForceMode::VelocityChange);
    body.addTorque({0, 100, 0}, ForceMode::Impulse);
    steps(20);
    // Compared exactly, because a kinematic body with no move made must not drift at all.
    EXPECT_EQ(pusher.transform().position(), (Vector3{0, 0.5f, 0}));
    // Fifty moves of 0.05 m take the pusher to x = 2.5 and its front face to 3. One move per 0.02
    // s step is 0.05 / 0.02 = 2.5 m/s, and the crate that began at 1.5 must have been carried
    // along.
    for (int i = 0; i < 50; ++i) {
        pusher.transform().translate({0.05f, 0, 0});
        steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.5f, 1e-4);
    EXPECT_NEAR(body.velocity().x, 2.5f, 0.01);  // derived from the moves
    EXPECT_GT(crate.transform().position().x, 2.9f);
}

TEST_F(RigidBodyTest, DragDampsOncePerStepAndFiftyStopsABody) {
    // A step multiplies the speed by 1 - drag * 0.02, but not below zero. Drag 5 leaves 10 * 0.9 =
    // 9, drag 50 gives exactly 0, and drag 500 must also stop the body instead of reversing it to
    // -90.
    const struct {
        float drag;
        float expected;  // speed after one step from 10 m/s
    } cases[] = {{0.0f, 10.0f}, {5.0f, 10.0f * (1 - 5 * 0.02f)}, {50.0f, 0.0f}, {500.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        RigidBody& body = floatingBox(1.0f);
        body.setDrag(c.drag);
        body.setVelocity({10, 0, 0});
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4);
        destroyImmediate(body.gameObject());
    }
}

TEST_F(RigidBodyTest, GravityAndConstraintsDecideWhetherABodyFalls) {
    const struct {
        const char* what;
        bool gravity;
        RigidBodyConstraints constraints;
        bool falls;
    } cases[] = {
        {"free", true, RigidBodyConstraints::None, true},
        {"no gravity", false, RigidBodyConstraints::None, false},
        {"height frozen", true, RigidBodyConstraints::FreezePositionY, false},
        {"all frozen", true, RigidBodyConstraints::FreezeAll, false},
        {"only turning frozen", true, RigidBodyConstraints::FreezeRotation, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& box = buildBox({.name = "Box", .position = {0, 10, 0}, .mass = 1});
        auto& body = *box.getComponent<RigidBody>();
        body.setUseGravity(c.gravity);
        body.setConstraints(c.constraints);
        steps(50);  // one second: a free fall of 4.9 m
        EXPECT_NEAR(box.transform().position().y, c.falls ? 10.0f - 4.9f : 10.0f, 0.15f);
        body.setConstraints(RigidBodyConstraints::None);
        body.setUseGravity(true);
        // The bodies that were held still have no speed yet, so one step of gravity, about 0.2
        // m/s, is enough to show that they are free again.
        steps(1);
        EXPECT_LT(body.velocity().y, 0.0f);  // clearing everything lets it fall
        destroyImmediate(box);
    }
}

TEST_F(RigidBodyTest, BodiesComeAndGoAtRunTime) {
    buildGround();
    // No mass is given, so the crate has a collider but no body and counts as scenery until one is
    // added below.
    GameObject& crate = buildBox({.name = "Crate", .position = {0, 5, 0}});
    steps(10);
    EXPECT_EQ(crate.transform().position().y, 5.0f);  // scenery stays put

    crate.addComponent<RigidBody>().setMass(50);
    // Two seconds, while the 4.5 m fall takes just under one, which leaves time to settle.
    steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);  // fell and rests on the ground

    crate.transform().setPosition({0, 3, 0});
    destroyImmediate(*crate.getComponent<RigidBody>());
    steps(10);
    EXPECT_EQ(crate.transform().position().y, 3.0f);  // scenery again, where it was put
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    // The top of the crate at its new place, 3 + 0.5: the collider outlived the body and followed
    // the move.
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3);
}

TEST_F(RigidBodyTest, MovingADynamicBodyByHandKeepsItsVelocity) {
    RigidBody& body = floatingBox(1.0f);
    body.setVelocity({0, 0, 3});
    steps(1);
    // The first step had brought z to 0.06. The move resets it to 0, and the kept 3 m/s adds 3 *
    // 0.02 = 0.06 again; 0.12 would mean that the move had been lost.
    body.transform().setPosition({100, 10, 0});
    steps(1);
    EXPECT_NEAR(body.position().x, 100.0f, 1e-4);
    EXPECT_NEAR(body.position().z, 0.06f, 1e-4);
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-4);
}

TEST_F(RigidBodyTest, ACentreOfMassOffsetMovesWhereTheBodyTurns) {
    RigidBody& body = floatingBox(1.0f, {0, 0, 0});
    body.setCenterOfMass({0, 0, 1});
    body.setAngularVelocity({0, 1, 0});
    steps(50);
    // Turning one radian about a point 1 m ahead swings the origin round it.
    EXPECT_NEAR(distance(body.position(), Vector3{0, 0, 1}), 1.0f, 1e-3);
    // After one radian the origin is sin(1), about 0.84 m, to the side. This rules out a body that
    // spins on the spot, which the distance check alone would let through.
    EXPECT_GT(std::abs(body.position().x), 0.5f);
}

TEST_F(RigidBodyTest, BodiesAtRestSleepButWakeWhenPushedOrLeftWithoutSupport) {
    // The shelf's top is at 2 + 0.1 = 2.1, exactly where the undersides of the two crates start,
    // so they settle without a drop.
    buildBox({.name = "Shelf", .position = {0, 2, 0}, .size = {4, 0.2f, 4}});
    buildBox({.name = "Zone", .position = {1, 2.5f, 0}, .size = {1, 1, 1}, .trigger = true})
        .addComponent<ContactLog>(&journal);
    GameObject& crate = buildBox({.name = "Crate", .position = {1, 2.6f, 0}, .mass = 10});
    GameObject& pushed = buildBox({.name = "Pushed", .position = {-1, 2.6f, 0}, .mass = 10});
    steps(200);  // long at rest: asleep
    journal.clear();
    steps(10);
    // Ten steps give ten lines from the crate alone. The shelf also reaches into the zone but is
    // scenery and adds none, and the pushed box lies outside it.
    EXPECT_EQ(journal.size(), 10u);  // a sleeper still stays in its trigger, every step

    pushed.getComponent<RigidBody>()->addForce({0, 0, 2}, ForceMode::VelocityChange);
    steps(10);
    // At 2 m/s, 0.2 s would cover 0.4 m; the lower bound leaves room for friction.
    EXPECT_GT(pushed.transform().position().z, 0.2f);

    // The crate itself is not touched here, so it has to be woken by the loss of its support; a
    // crate still asleep would hang in the air.
    destroyImmediate(*findByName("Shelf"));
    steps(20);
    // Nothing holds it up any more: 0.4 s of free fall.
    EXPECT_NEAR(crate.getComponent<RigidBody>()->velocity().y, -3.9f, 0.2f);
}

// Traffic nobody can see leaves its body out of the world while it drives on.
TEST_F(RigidBodyTest, AKinematicBodyLeftOutIsNotThereAndComesBackWithoutAPush) {
    buildGround();
    GameObject& car = buildBox({.name = "Car", .position = {0, 1, 0}, .kinematic = true});
    auto& body = *car.getComponent<RigidBody>();
    PhysicsWorld& world = engine.physicsWorld();
    steps(1);
    ASSERT_TRUE(world.leaveOut(body, true));
    for (int i = 0; i < 50; ++i) {
        car.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    // The ground is scenery and not counted, so leaving out the car brings the count to zero.
    EXPECT_EQ(world.bodyCount(), 0u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({5, 10, 0}, {0, -1, 0}, hit, 20, layers::kAll));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");

    // A kinematic body's velocity is derived from its moves, so counting the 5 m driven while out
    // as one step would read as 5 / 0.02 = 250 m/s.
    ASSERT_TRUE(world.leaveOut(body, false));
    steps(1);
    ASSERT_TRUE(Physics::raycast({5, 10, 0}, {0, -1, 0}, hit, 20, layers::kAll));
    EXPECT_EQ(hit.collider->gameObject().name(), "Car");
    // Back where its object is as if put there: not 5 m covered in one step.
    EXPECT_EQ(body.velocity(), Vector3{});
}

TEST_F(RigidBodyTest, OnlyAKinematicBodyTouchingNothingCanBeLeftOut) {
    buildGround();
    GameObject& lift =
        buildBox({.name = "Lift", .position = {0, 0.5f, 0}, .size = {2, 1, 2}, .kinematic = true});
    GameObject& crate = buildBox({.name = "Crate", .position = {0, 1.5f, 0}, .mass = 5});
    GameObject& free = buildBox({.name = "Free", .position = {5, 0.5f, 0}, .mass = 5});
    // Gives the crate time to settle, since the refusal below rests on a contact the world has
    // found.
    steps(30);
    PhysicsWorld& world = engine.physicsWorld();
    EXPECT_FALSE(world.leaveOut(*lift.getComponent<RigidBody>(), true));  // the crate rests on it
    EXPECT_FALSE(world.leaveOut(*free.getComponent<RigidBody>(), true));  // dynamic
    destroyImmediate(crate);
    // The contact with the destroyed crate is gone after a step. The lift's underside is still
    // level with the ground, yet it may now be left out, so scenery does not hold it in.
    steps(1);
    EXPECT_TRUE(world.leaveOut(*lift.getComponent<RigidBody>(), true));
}

}  // namespace
}  // namespace engine::testing
