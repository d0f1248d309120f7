/*
 * Puts the vehicle and the character in or out of the live objective zone, runs two frames and
 * checks whether the zone went inactive, the next one came on and the objective index moved. Who
 * counts as the player is read through GameManager::Instance: TpsStatus decides between driver and
 * walker, and CurrentCar names the vehicle.
 */
#include "gameplay/ObjectiveZone.h"

#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/session_fixture.h"
#include "platform/physics/rigid_body.h"

namespace engine::testing {
namespace {

// Level 1 of the shipped scene from small data: three reach objectives in a
// row, the first one live once the session has started.
class ObjectiveZones : public SessionTest {
  protected:
    void startLevel() {
        startSession("challange", 0, 1);
        seconds(0.6);
    }
    const std::vector<Ref<GameObject>>& objectives() {
        return level().CurrentLevelProperties->LevelObjective;
    }
    // Raises the object 0.5 above the zone's own position. The extra offset lets two bodies share
    // one zone without being put at the same point.
    static void putAt(GameObject& object, const GameObject& zone, Vector3 offset = {}) {
        object.transform().setPosition(zone.transform().position() + offset + Vector3{0, 0.5f, 0});
    }
};

TEST_F(ObjectiveZones, AZoneIsDoneByWhoeverThePlayerIsAndAParkOnlyStoppedAndOnFoot) {
    struct Case {
        const char* what;
        ObjectiveZone::Kind kind;
        bool driving;
        bool carInside;
        bool characterInside;
        float carSpeed;
        bool done;
    };
    using Kind = ObjectiveZone::Kind;
    // Each failing case breaks the rule in its own way. The rolling park has both bodies inside
    // and the player on foot, so only the speed of 4 stops it; the one at the wheel stands still
    // at speed 0 but is still driving.
    const Case cases[] = {
        {"reach on foot", Kind::Reach, false, false, true, 0, true},
        {"reach driving", Kind::Reach, true, true, false, 8, true},
        {"reach: the character is left behind", Kind::Reach, true, false, true, 0, false},
        {"reach on foot, the car alone there", Kind::Reach, false, true, false, 0, false},
        {"park stopped and out", Kind::Park, false, true, true, 0, true},
        {"park still rolling", Kind::Park, false, true, true, 4, false},
        {"park still at the wheel", Kind::Park, true, true, false, 0, false},
    };
    for (const Case& c : cases) {
        // A finished zone moves the index on, so each case needs a freshly started level.
        startLevel();
        GameObject& zone = *objectives()[0];
        ASSERT_TRUE(zone.activeSelf()) << c.what;
        zone.getComponent<ObjectiveZone>()->kind = c.kind;
        GameManager& vehicles = *GameManager::Instance;
        vehicles.TpsStatus = c.driving ? PlayerStatus::CarDriving : PlayerStatus::ThirdPerson;
        vehicles.CurrentCar = scene.vehicles[0];
        if (c.carInside) putAt(*scene.vehicles[0], zone);
        if (c.characterInside) putAt(*scene.character, zone, {2, 0, 0});
        scene.vehicles[0]->getComponent<RigidBody>()->setVelocity({c.carSpeed, 0, 0});
        frames(2);

        EXPECT_EQ(!zone.activeSelf(), c.done) << c.what;
        EXPECT_EQ(objectives()[1]->activeSelf(), c.done) << c.what << ": the next objective";
        EXPECT_EQ(level().CurrentLevelProperties->currentobjective, c.done ? 1 : 0) << c.what;
    }
}

TEST_F(ObjectiveZones, TheLastZoneDoneCompletesTheLevel) {
    startLevel();
    // List order matters: a zone goes live only when the one before it is done. The panel is
    // checked before each move, so an early completion fails too.
    for (const Ref<GameObject>& zone : objectives()) {
        EXPECT_FALSE(shown(hud().Complete));
        putAt(*scene.character, *zone);
        frames(2);
    }
    EXPECT_TRUE(shown(hud().Complete));
}

}  // namespace
}  // namespace engine::testing
