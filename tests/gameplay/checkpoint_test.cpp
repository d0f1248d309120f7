/*
 * Drives a chain of trigger gates and checks which gate is shown, which HUD effect and sound
 * follow, and when the level completes. startChain builds the gates, the controller and the player
 * while the level is being set up, and keeps references to them for the tests. pass then moves the
 * player through one gate by real trigger contacts, while one test calls the gates' handlers
 * directly to try visitors that must not count. Gates have to be passed in list order, because a
 * gate that is not current ignores the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/CheckpointController.h"
#include "gameplay/level_scene_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

// Gates 2 m across, 20 m apart along x, and the player as a kinematic box that
// the test puts into one gate after another.
class CheckpointChain : public LevelSceneTest {
  protected:
    // `finals` flags gates as final; the controller lists the gates in order.
    void startChain(std::vector<bool> finals) {
        // finals is captured by value, so the setup callback has its own copy whenever startLevel
        // runs it.
        startLevel("free", 0, 1, [this, finals] {
            CheckpointController& added =
                createObject("Checkpoints").addComponent<CheckpointController>();
            for (std::size_t i = 0; i < finals.size(); ++i) {
                GameObject& gate = createObject("Gate" + std::to_string(i));
                gate.transform().setPosition({20.0f * static_cast<float>(i), 0, 0});
                gate.addComponent<BoxCollider>().setTrigger(true);
                Checkpoint& checkpoint = gate.addComponent<Checkpoint>();
                checkpoint.IsFinalCheckPoint = finals[i];
                added.CheckpointsList.push_back(checkpoint);
                gates.push_back(checkpoint);
            }
            controller = added;
            player = createObject("Character");
            player->setTag("Player");
            // The gates lie along x at z = 0, so 50 m back along z touches none of them; pass
            // returns the player to this spot.
            player->transform().setPosition({0, 0, -50});
            player->addComponent<BoxCollider>();
            // A kinematic body is not moved by gravity or contacts, so the player stays exactly
            // where the test puts it.
            player->addComponent<RigidBody>().setKinematic(true);
        });
    }
    // Into the gate for a few physics steps, then away again.
    void pass(std::size_t gate) {
        player->transform().setPosition(gates[gate]->transform().position());
        seconds(0.1);
        player->transform().setPosition({0, 0, -50});
        // The wait away from the gate lets the contact end before the next pass. One pass
        // therefore takes 0.2 s, which the timings in the tests include.
        seconds(0.1);
    }
    std::vector<bool> gatesShown() const {
        std::vector<bool> seen;
        for (const Ref<Checkpoint>& gate : gates) seen.push_back(gate->gameObject().activeSelf());
        return seen;
    }
    int collectSounds() const { return hud().CheckPointCollectSound->playCount(); }

    Ref<CheckpointController> controller;
    std::vector<Ref<Checkpoint>> gates;
    Ref<GameObject> player;
};

TEST_F(CheckpointChain, AnEmptyListDoesNothing) {
    startChain({});
    seconds(3.0);
    EXPECT_FALSE(shown(hud().Complete));
    EXPECT_EQ(collectSounds(), 0);
}

TEST_F(CheckpointChain, OnlyTheCurrentGateIsShownAndTheLastCompletesASecondLater) {
    startChain({false, false, false});
    EXPECT_EQ(gatesShown(), (std::vector<bool>{true, false, false}));

    pass(0);
    EXPECT_EQ(gatesShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(shown(hud().CheckPointEffect));
    EXPECT_FALSE(shown(hud().FinalCheckPointEffect));
    EXPECT_EQ(collectSounds(), 1);
    seconds(1.35);
    EXPECT_FALSE(shown(hud().CheckPointEffect));

    pass(1);
    pass(2);
    EXPECT_EQ(gatesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(collectSounds(), 3);
    EXPECT_FALSE(shown(hud().Complete));
    // The last gate was entered up to 0.2 s ago, inside pass(2), so this is at most 0.95 s after
    // it and the next check about 1.05 s.
    seconds(0.75);
    EXPECT_FALSE(shown(hud().Complete));
    seconds(0.1);
    EXPECT_TRUE(shown(hud().Complete));
    EXPECT_EQ(progressionEvents("complete"), 0);  // free mode reports nothing
}

TEST_F(CheckpointChain, AGateThatIsNotCurrentOrAnotherTagHasNoEffect) {
    startChain({false, false});
    GameObject& other = createObject("Traffic");
    other.setTag("AiCar");
    Collider& traffic = other.addComponent<BoxCollider>();
    Collider& character = *player->getComponent<Collider>();

    // Calling the handlers directly leaves physics out: first the right visitor at the wrong gate,
    // then the wrong tag at the current gate.
    gates[1]->onTriggerEnter(character);
    gates[0]->onTriggerEnter(traffic);
    frames(1);
    EXPECT_EQ(gatesShown(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(shown(hud().CheckPointEffect));
    EXPECT_EQ(collectSounds(), 0);
}

TEST_F(CheckpointChain, AFinalFlagShowsTheFinalEffectButOnlyTheCountCompletes) {
    // The flag sits on the first of two gates, so the effect follows the flag while completion
    // waits for the last gate in the list.
    startChain({true, false});
    pass(0);
    EXPECT_TRUE(shown(hud().FinalCheckPointEffect));
    EXPECT_FALSE(shown(hud().CheckPointEffect));
    seconds(2.0);
    EXPECT_FALSE(shown(hud().FinalCheckPointEffect));
    EXPECT_FALSE(shown(hud().Complete));
    EXPECT_TRUE(gatesShown()[1]);

    pass(1);
    EXPECT_TRUE(shown(hud().CheckPointEffect));
    seconds(1.0);
    EXPECT_TRUE(shown(hud().Complete));
}

TEST_F(CheckpointChain, AMissingGateStopsTheChainWithAnErrorLine) {
    startChain({false, false, false});
    // The list keeps its entry for the destroyed gate, so the chain reaches index 1 and stops
    // there instead of skipping on to gate 2. gatesShown() is not used afterwards because it goes
    // through every gate's reference.
    destroyImmediate(gates[1]->gameObject());
    LogCapture log;
    pass(0);
    EXPECT_TRUE(log.contains("CheckpointController: checkpoint 1 is missing"));
    seconds(2.0);
    EXPECT_FALSE(gates[2]->gameObject().activeSelf());
    EXPECT_FALSE(shown(hud().Complete));
}

}  // namespace
}  // namespace engine::testing
