/*
 * Drives boxes and balls through triggers and onto floors, and compares the contact reports with
 * an exact expected journal. The scenes attach ContactLog components that share one journal, so a
 * comparison checks who heard what as well as the order. Tests that care about a later event clear
 * the journal just before it, once the objects already overlap. Small behaviours that act from
 * inside a report cover handlers which enable themselves or destroy the other object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/physics_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Runs of equal lines squeezed to "line xN", so a sequence reads at a glance.
Journal squeezed(const Journal& journal) {
    // Finds the end of the run starting at i, then jumps there, so {a, a, b} gives {"a x2", "b"};
    // an empty journal gives an empty result.
    Journal runs;
    for (std::size_t i = 0; i < journal.size();) {
        std::size_t end = i;
        while (end < journal.size() && journal[end] == journal[i]) ++end;
        runs.push_back(journal[i] + (end - i > 1 ? " x" + std::to_string(end - i) : ""));
        i = end;
    }
    return runs;
}

Journal linesOf(const Journal& journal, const std::string& prefix) {
    Journal picked;
    for (const std::string& line : journal) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test: "Zone" picks "Zone:exit:Mover" but not "Mover:exit:Zone".
        if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    }
    return picked;
}

// Supplies the scene most of these tests share: the zone spans x from -1 to 1, and the mover
// starts at x = -3 with a half width of 0.5.
class ContactTest : public PhysicsTest {
  protected:
    // A kinematic box sliding along x at 0.2 m per step through a 2 m trigger.
    GameObject& slideThroughTrigger() {
        GameObject& zone = buildBox({.name = "Zone", .size = {2, 2, 2}, .trigger = true});
        zone.addComponent<ContactLog>(&journal);
        GameObject& mover = buildBox(
            {.name = "Mover", .position = {-3, 0, 0}, .size = {1, 1, 1}, .kinematic = true});
        mover.addComponent<ContactLog>(&journal);
        return mover;
    }
    // Stops early if the mover is destroyed on the way.
    void slide(GameObject& mover, int count) {
        // A handler may destroy the mover during a step, leaving the plain reference dangling, so
        // the loop checks the handle and reaches the object through it.
        const Ref<GameObject> handle(mover);
        for (int i = 0; i < count && handle; ++i) {
            handle->transform().translate({0.2f, 0, 0});
            steps(1);
        }
    }
};

TEST_F(ContactTest, TriggersReportEnterThenStayEachStepThenExit) {
    GameObject& mover = slideThroughTrigger();
    // After n steps the mover is at -3 + 0.2n. It is inside from n = 8 (-1.4) to n = 22 (1.4) and
    // out at n = 23 (1.6), so 30 steps cover the exit too.
    slide(mover, 30);
    // Overlapping while the mover's centre is within 1.5 m of the zone's: 15 steps.
    EXPECT_EQ(squeezed(linesOf(journal, "Zone")),
              (Journal{"Zone:enter:Mover", "Zone:stay:Mover x14", "Zone:exit:Mover"}));
    EXPECT_EQ(squeezed(linesOf(journal, "Mover")),
              (Journal{"Mover:enter:Zone", "Mover:stay:Zone x14", "Mover:exit:Zone"}));
}

TEST_F(ContactTest, SwitchingAColliderOffInsideATriggerReportsExit) {
    GameObject& mover = slideThroughTrigger();
    // Twelve steps leave the mover at x = -0.6, well inside the zone, with its enter already
    // reported.
    slide(mover, 12);
    journal.clear();
    mover.getComponent<BoxCollider>()->setEnabled(false);
    steps(3);
    EXPECT_EQ(journal, (Journal{"Zone:exit:Mover", "Mover:exit:Zone"}));

    mover.getComponent<BoxCollider>()->setEnabled(true);
    steps(1);
    // Switching the collider back on starts the overlap afresh; clearing drops those lines so that
    // the next comparison sees just the effect of setActive.
    journal.clear();
    mover.setActive(false);
    steps(1);
    // The inactive side hears nothing; the zone still learns the mover left.
    EXPECT_EQ(journal, (Journal{"Zone:exit:Mover"}));
}

TEST_F(ContactTest, ADestroyedColliderEndsItsPairsSilently) {
    GameObject& mover = slideThroughTrigger();
    slide(mover, 12);
    journal.clear();
    // Unlike switching off, which reports an exit, destruction leaves even the surviving zone
    // without one.
    destroyImmediate(mover);
    steps(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactTest, CollisionsReportOnceWithTheOtherObjectsTag) {
    GameObject& floor = buildBox({.name = "Floor", .size = {10, 1, 10}, .tag = "Road"});
    floor.addComponent<ContactLog>(&journal);
    GameObject& ball = buildSphere(
        {.name = "Ball", .position = {0, 3, 0}, .size = {1, 1, 1}, .mass = 1, .tag = "Coin"});
    auto& log = ball.addComponent<ContactLog>(&journal);
    // The ball's centre drops from 3 to 1, where its radius of 0.5 meets the floor's top at 0.5.
    // Resting there for the remaining steps must add no further hit lines.
    steps(100);  // falls, lands, rests
    EXPECT_EQ(journal, (Journal{"Floor:hit:Coin", "Ball:hit:Road"}));
    ASSERT_FALSE(log.lastContacts.empty());
    // The ball's own report has the normal pointing up, from the floor towards the ball.
    EXPECT_NEAR(log.lastContacts.front().normal.y, 1.0f, 1e-3);
    EXPECT_NEAR(log.lastContacts.front().point.y, 0.5f, 0.1);
    // Falling about 2 m: it met the floor at about 6 m/s downwards.
    EXPECT_NEAR(log.lastRelativeVelocity.y, -6.2f, 0.4f);
    EXPECT_EQ(&log.lastCollider->gameObject(), &floor);
}

TEST_F(ContactTest, CompoundBodiesHearContactsOnTheirPartsAndCarryTheRootsTag) {
    buildGround().addComponent<ContactLog>(&journal);
    GameObject& car = createObject("Car");
    car.setTag("Vehicle");
    car.transform().setPosition({0, 1, 0});
    car.addComponent<RigidBody>().setMass(500);
    car.addComponent<ContactLog>(&journal);
    // The chassis has a collider but no RigidBody of its own, so it is a part of the car's body.
    GameObject& chassis = createObject("Chassis", &car.transform());
    chassis.addComponent<BoxCollider>().setSize({2, 1, 4});
    chassis.addComponent<ContactLog>(&journal);
    auto& groundLog = *findByName("Ground")->getComponent<ContactLog>();
    steps(60);
    EXPECT_EQ(journal, (Journal{"Ground:hit:Vehicle", "Chassis:hit:Untagged", "Car:hit:Untagged"}));
    // The tag came from the root, yet the collider in the same report is the part that touched.
    EXPECT_EQ(&groundLog.lastCollider->gameObject(), &chassis);
}

// Disabled, it still hears the trigger, and switches itself on.
class WakesOnContact : public Behaviour {
  public:
    void onTriggerEnter(Collider&) override { setEnabled(true); }
};

TEST_F(ContactTest, DisabledBehavioursHearContactsToo) {
    GameObject& mover = slideThroughTrigger();
    auto& sleeper = findByName("Zone")->addComponent<WakesOnContact>();
    sleeper.setEnabled(false);
    // Ten steps reach x = -1, past the enter at step 8.
    slide(mover, 10);
    EXPECT_TRUE(sleeper.enabled());
}

// Destroys what it touches, from inside the report.
class Crusher : public Behaviour {
  public:
    void onTriggerEnter(Collider& other) override { destroyImmediate(other.gameObject()); }
};

TEST_F(ContactTest, AHandlerMayDestroyTheOtherSide) {
    GameObject& mover = slideThroughTrigger();
    // The enter at step 8 destroys the mover, so the slide ends before its ten steps are up.
    findByName("Zone")->addComponent<Crusher>();
    slide(mover, 10);
    EXPECT_EQ(findByName("Mover"), nullptr);
    EXPECT_TRUE(linesOf(journal, "Zone:exit").empty());
}

}  // namespace
}  // namespace engine::testing
