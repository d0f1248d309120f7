/*
 * Tries small scene components on bare objects, without a session: doors that answer to the
 * player, a tag set on enabling, and a child that stays upright on a turning parent. The door
 * tests call the trigger handlers directly with tagged colliders, while the upright test needs
 * real frames because its result depends on the order of work within a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine_fixture.h"
#include "gameplay/ChangeTag.h"
#include "gameplay/DoorControler.h"
#include "gameplay/KeepUpright.h"
#include "platform/animator.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

class LevelProps : public EngineTest {
  protected:
    // Makes a new object on each call, so the collider that leaves a door is not the one that
    // entered. The door must therefore decide by tag and not by remembering a visitor.
    Collider& visitor(const std::string& tag) {
        GameObject& object = createObject(tag + "Visitor");
        object.setTag(tag);
        return object.addComponent<BoxCollider>();
    }
};

TEST_F(LevelProps, DoorsOpenAndCloseForThePlayerWithTheirRigsStateNames) {
    struct Case {
        bool door1;
        const char* open;
        const char* close;
    };
    for (const Case& c : {Case{true, "DoorOpen", "DoorClose"}, Case{false, "Open", "Close"}}) {
        GameObject& rig = createObject("Door");
        Animator& first = createObject("DoorA", &rig.transform()).addComponent<Animator>();
        Animator& second = createObject("DoorB", &rig.transform()).addComponent<Animator>();
        // Both animators start disabled, so the door has to enable the right one before it plays a
        // state; a disabled animator ignores play, as the next test shows.
        first.setEnabled(false);
        second.setEnabled(false);
        DoorControler& door = rig.addComponent<DoorControler>();
        door.DoorContrer = first;
        door.Door1Contrer = second;
        door.Door1 = c.door1;
        // The flag picks the animator as well as the state names: true drives DoorContrer with
        // DoorOpen and DoorClose, false drives Door1Contrer with Open and Close.
        Animator& used = c.door1 ? first : second;
        Animator& idle = c.door1 ? second : first;

        door.onTriggerEnter(visitor("AiCar"));
        EXPECT_FALSE(used.enabled());
        door.onTriggerEnter(visitor("Player"));
        EXPECT_TRUE(used.enabled());
        EXPECT_EQ(used.currentState(), c.open);
        // Another tag leaving must not shut the door while the player is still inside.
        door.onTriggerExit(visitor("Vehicle"));
        EXPECT_EQ(used.currentState(), c.open);
        door.onTriggerExit(visitor("Player"));
        EXPECT_EQ(used.currentState(), c.close);
        EXPECT_EQ(idle.playCount(), 0);
        EXPECT_FALSE(idle.enabled());
    }
}

TEST_F(LevelProps, ADisabledAnimatorPlaysNothing) {
    LogCapture log;
    Animator& animator = createObject("Rig").addComponent<Animator>();
    animator.setEnabled(false);
    animator.play("Open");
    EXPECT_EQ(animator.currentState(), "");
    EXPECT_TRUE(log.contains("Animator on Rig is not running; state Open not played"));
}

TEST_F(LevelProps, TheTagIsSetEachTimeTheComponentIsEnabled) {
    GameObject& car = createObject("Car");
    ChangeTag& retag = car.addComponent<ChangeTag>();
    // Adding the component enables it, so its default tag is applied at once.
    EXPECT_EQ(car.tag(), "CarTrigger");
    retag.setEnabled(false);
    retag.Tag = "TrafficCar";
    // Changed while the component is off, so only a fresh write on enabling can produce
    // TrafficCar.
    car.setTag("Vehicle");
    retag.setEnabled(true);
    EXPECT_EQ(car.tag(), "TrafficCar");
}

// Turns its object a little about each axis every frame, as a vehicle would.
class Tumbler : public Behaviour {
  protected:
    void onUpdate() override { transform().rotate({7, 11, 13}); }
};

TEST_F(LevelProps, AnUprightChildKeepsItsWorldRotationWhateverItsParentDoes) {
    GameObject& vehicle = createObject("Vehicle");
    GameObject& plate = createObject("Plate", &vehicle.transform());
    KeepUpright& upright = plate.addComponent<KeepUpright>();
    // Started after the plate, so it turns the vehicle later in each update pass.
    vehicle.addComponent<Tumbler>();
    const Quaternion wanted = Quaternion::euler(upright.KeepRot);
    for (int i = 0; i < 5; ++i) {
        frames(1);
        // Holds only if the plate's rotation is written after the vehicle has turned in the same
        // frame. A write made earlier would be carried off by that turn, which is several degrees.
        EXPECT_LT(angle(plate.transform().rotation(), wanted), 0.01f) << i;
    }
    // Guards against an empty success: the vehicle must really have turned.
    EXPECT_GT(angle(vehicle.transform().rotation(), Quaternion::identity()), 10.0f);
}

}  // namespace
}  // namespace engine::testing
