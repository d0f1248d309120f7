/*
 * Casts rays and spheres into a small known scene and checks which collider is reported, how far
 * away and with what normal. The fixture lays out ground, wall, ball and trigger at round
 * distances, so the expected numbers follow from the sizes. Several tests query without running a
 * step, which checks that new or switched colliders are visible at once. Others step first,
 * because changes to active state, transforms or box sizes are checked from the next step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics/physics_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

// The wall and the ball sit on layers of their own, so a mask can drop one and keep the rest of
// the scene.
constexpr int kWallLayer = 8;
constexpr int kBallLayer = 9;

// Ground, a wall box ahead (+z), a ball to the right (+x) and a trigger to the left.
class QueryTest : public PhysicsTest {
  protected:
    // Seen from (0, 1, 0), the wall, ball and zone are alike: centre 5 m away, half extent 1 m, so
    // the near surface is at 4 m. That is where the 4s in the tables below come from.
    void SetUp() override {
        buildGround();
        buildBox({.name = "Wall", .position = {0, 1, 5}, .size = {2, 2, 2}, .layer = kWallLayer});
        buildSphere(
            {.name = "Ball", .position = {5, 1, 0}, .size = {2, 2, 2}, .layer = kBallLayer});
        buildBox({.name = "Zone", .position = {-5, 1, 0}, .size = {2, 2, 2}, .trigger = true});
    }
};

// One row of the raycast table; distance and normal are compared only when a hit is expected.
struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    QueryTriggers triggers;
    const char* expected;  // null: no hit
    float distance;
    Vector3 normal;
};

TEST_F(QueryTest, RaycastsReportTheNearestColliderTheFilterAdmits) {
    constexpr int all = layers::kAll;
    const QueryTriggers ignore = QueryTriggers::Ignore;
    // The rows differ from one another in few inputs. A limit of 3.9 falls just short of the wall
    // at 4. A direction of length 7 still gives 4, because distance is measured in metres and not
    // in multiples of the direction. A ray starting inside a box does not report that box, and a
    // zero direction finds nothing. Horizontal rays at y = 1 miss the ground, so leaving out their
    // target leaves no hit at all.
    const RayCase cases[] = {
        {"down onto the ground",
         {0, 10, -10},
         {0, -1, 0},
         100,
         all,
         ignore,
         "Ground",
         10,
         {0, 1, 0}},
        {"box face", {0, 1, 0}, {0, 0, 1}, 100, all, ignore, "Wall", 4, {0, 0, -1}},
        {"unnormalised direction", {0, 1, 0}, {0, 0, 7}, 100, all, ignore, "Wall", 4, {0, 0, -1}},
        {"box layer masked out",
         {0, 1, 0},
         {0, 0, 1},
         100,
         ~layers::maskOf(kWallLayer),
         ignore,
         nullptr,
         0,
         {}},
        {"only the box layer",
         {0, 1, 0},
         {0, 0, 1},
         100,
         layers::maskOf(kWallLayer),
         ignore,
         "Wall",
         4,
         {0, 0, -1}},
        {"sphere surface", {0, 1, 0}, {1, 0, 0}, 100, all, ignore, "Ball", 4, {-1, 0, 0}},
        {"too short", {0, 1, 0}, {0, 0, 1}, 3.9f, all, ignore, nullptr, 0, {}},
        {"trigger left out", {0, 1, 0}, {-1, 0, 0}, 100, all, ignore, nullptr, 0, {}},
        {"trigger asked for",
         {0, 1, 0},
         {-1, 0, 0},
         100,
         all,
         QueryTriggers::Collide,
         "Zone",
         4,
         {1, 0, 0}},
        {"starting inside the box", {0, 1, 5}, {0, 0, 1}, 100, all, ignore, nullptr, 0, {}},
        {"zero direction", {0, 1, 0}, {0, 0, 0}, 100, all, ignore, nullptr, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found =
            Physics::raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        // The remaining checks read the collider, which is meaningful only after a hit.
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // Normalising matters for the row with direction (0, 0, 7): without it the expected point
        // would lie 28 m away instead of 4.
        EXPECT_NEAR(distance(hit.point, c.origin + c.direction.normalized() * c.distance), 0, 1e-3);
        EXPECT_NEAR(distance(hit.normal, c.normal), 0, 1e-3);
    }
}

TEST_F(QueryTest, SphereCastsStopWhereTheSphereFirstTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    // The distance is how far the centre travels: the wall's face is at z = 4 and the radius is
    // 0.5, so it stops at 3.5. The hit point lies on the face itself, at 4.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3);

    ASSERT_TRUE(Physics::sphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3);

    // At y = 1 the sphere clears the ground by 0.5 m, so with the wall masked out nothing is left
    // to touch.
    EXPECT_FALSE(
        Physics::sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 100, ~layers::maskOf(kWallLayer)));
    // A sphere that starts overlapping the wall does not report it.
    EXPECT_FALSE(Physics::sphereCast({0, 1, 4.2f}, 0.5f, {0, 0, 1}, hit, 100));
}

TEST_F(QueryTest, SwitchedOffCollidersAreNotHitAndComeBackAtOnce) {
    GameObject& wall = *findByName("Wall");
    wall.getComponent<BoxCollider>()->setEnabled(false);
    // No step runs between the switch and the query, so setEnabled must reach the queries
    // immediately in both directions. The setActive change below is checked after a step instead.
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, layers::kAll));
    wall.getComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, layers::kAll));
    wall.setActive(false);
    steps(1);
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, layers::kAll));
    destroyImmediate(wall);
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, layers::kAll));
}

TEST_F(QueryTest, CompoundBodiesReportThePartThatWasHit) {
    GameObject& car = createObject("Car");
    car.transform().setPosition({20, 3, 0});
    // The sole RigidBody is on the root, so both boxes below become parts of one body. No step
    // runs in this test, which keeps the car at y = 3 without turning gravity off.
    car.addComponent<RigidBody>().setMass(100);
    const struct {
        const char* name;
        float z;
        int layer;
    } parts[] = {{"Front", 1, kWallLayer}, {"Rear", -1, kBallLayer}};
    for (const auto& part : parts) {
        GameObject& piece = createObject(part.name, &car.transform());
        piece.transform().setLocalPosition({0, 0, part.z});
        piece.setLayer(part.layer);
        piece.addComponent<BoxCollider>().setSize({1, 1, 1});
    }
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast({20, 10, part.z}, {0, -1, 0}, hit, 100, layers::kAll));
        EXPECT_EQ(hit.collider->gameObject().name(), part.name);
        // The hit names the part as collider but the root's component as body.
        EXPECT_EQ(hit.rigidBody(), car.getComponent<RigidBody>());
        // The parts are 1 m high and centred at y = 3, so their tops are at 3.5 and 10 - 3.5 =
        // 6.5.
        EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
        ASSERT_TRUE(
            Physics::sphereCast({20, 10, part.z}, 0.2f, {0, -1, 0}, hit, 100, layers::kAll));
        EXPECT_EQ(hit.collider->gameObject().name(), part.name);
    }
    // With the front's layer masked out, a ray along the car meets the rear first.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({20, 3, 5}, {0, 0, -1}, hit, 100, ~layers::maskOf(kWallLayer)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Rear");
}

// Two boxes whose tops lie in one plane: every ray down onto that plane meets
// both at the same distance, and the one made first is the answer, however
// the broad phase finds them (a short or straight cast by its bounds, a long
// slanted one along the tree).
TEST_F(QueryTest, OfCollidersHitAtTheSameDistanceTheEarliestIsReported) {
    // Both tops are at y = 1: 0.5 + 1 / 2 here and 0.25 + 1.5 / 2 for the second. The footprints
    // share a centre, where both rays arrive; the slanted one falls from 11 to 1 while moving 10
    // along x and z, reaching (30, 1, 30).
    buildBox({.name = "First", .position = {30, 0.5f, 30}, .size = {4, 1, 4}});
    buildBox({.name = "Second", .position = {30, 0.25f, 30}, .size = {3, 1.5f, 3}});
    const struct {
        const char* what;
        Vector3 origin;
        Vector3 direction;
    } rays[] = {
        {"straight down", {30, 5, 30}, {0, -1, 0}},
        {"slanted down", {20, 11, 20}, {1, -1, 1}},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.what);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(ray.origin, ray.direction, hit, 100, layers::kAll));
        EXPECT_EQ(hit.collider->gameObject().name(), "First");
        EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    }
}

// The world looks its colliders over again only when something may have changed;
// each kind of change still shows from the next step, however long it was quiet.
TEST_F(QueryTest, ShapeChangesAfterQuietStepsShowFromTheNextStep) {
    GameObject& car = createObject("Car");
    car.transform().setPosition({20, 3, 0});
    // Without gravity the car holds its height through the quiet steps, so the probe distances
    // depend on the changes alone.
    car.addComponent<RigidBody>().setUseGravity(false);
    GameObject& part = createObject("Part", &car.transform());
    auto& box = part.addComponent<BoxCollider>();
    Transform& wall = findByName("Wall")->transform();
    // The changes pile up from case to case, so reordering the rows would alter the expected
    // distances.
    const struct {
        const char* what;
        std::function<void()> change;
        Vector3 probe;  // a ray from here straight down
        const char* hits;
        float distance;
    } cases[] = {
        {"a part moved within its body",
         [&] {
             // The part's top is at 3 + 0.5 = 3.5, which is 6.5 below the probe.
             part.transform().setLocalPosition({0, 0, 3});
         },
         {20, 10, 3},
         "Part",
         6.5f},
        {"the body's object scaled",
         [&] {
             // Scaling the root doubles the part's offset as well as its box: z goes from 3 to 6,
             // and the top to 3 + 1 = 4.
             car.transform().setLocalScale({2, 2, 2});
         },
         {20, 10, 6},
         "Part",
         6.0f},
        {"the part's box resized",
         [&] {
             // Size 2 times the inherited scale 2 makes the box 4 m high, with its top at 3 + 2 =
             // 5.
             box.setSize({1, 2, 1});
         },
         {20, 10, 6},
         "Part",
         5.0f},
        {"the part switched off", [&] { box.setEnabled(false); }, {20, 10, 6}, "Ground", 10.0f},
        {"scenery scaled",
         [&] {
             // The wall's height goes from 2 to 4 about its centre at y = 1, so its top is at 3
             // and the ray travels 7.
             wall.setLocalScale({1, 2, 1});
         },
         {0, 10, 5},
         "Wall",
         7.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets the world go quiet before the change, so a change that failed to trigger a fresh
        // look at the colliders would show as an old distance.
        steps(60);
        c.change();
        steps(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.probe, {0, -1, 0}, hit, 100, layers::kAll));
        EXPECT_EQ(hit.collider->gameObject().name(), c.hits);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    }
}

}  // namespace
}  // namespace engine::testing
