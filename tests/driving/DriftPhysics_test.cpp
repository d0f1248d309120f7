/*
 * Follows a drift from the first reported slide to its payout or crash. Reported slides fill a
 * gauge; once it is full, points and a multiplier grow, and after release the gauge drains until
 * the drift ends and its points are banked as coins. A contact can end the drift without payment
 * and lock new ones out for a second. The tests report the slide, advance frames, and read both
 * the detector's fields and the display it drives.
 */
#include "driving/DriftPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driving/DriftCanvasManager.h"
#include "driving/drift_display_fixture.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/objects.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/vehicle/vehicle_template.h"
#include "state/PrefsManager.h"
#include "support/game_test.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

// A bare body with a drift detector and the display, on frames of 1/64 s (a
// power of two, so points and thresholds land exactly). The slide is reported
// by hand, as the vehicle controller reports it every physics step.
class DriftTest : public testing_support::GameTest {
  protected:
    static constexpr double kTick = 1.0 / 64.0;

    // Drag is removed so that speeds set by a test stay exact. The car is built hidden and
    // activated last, so the detector already has its display when it starts.
    DriftTest() {
        body.setDrag(0);
        body.setAngularDrag(0);
        drift.driftCanvasManager = display.manager;
        car.setActive(true);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) engine.advance(kTick);
    }
    // Reports before each tick, so every frame runs with the slide set.
    void slide(int count) {
        for (int i = 0; i < count; ++i) {
            drift.UpdateDriftStatus(true);
            ticks(1);
        }
    }
    // Slide released: ticks until the drift is over; how many it took.
    int coastToTheEnd() {
        drift.UpdateDriftStatus(false);
        int count = 0;
        // The limit keeps a drift that never ends from hanging the test.
        while (drift.isDrifting && count < 1000) {
            ticks(1);
            ++count;
        }
        return count;
    }
    // A drift under way with a full gauge, the multiplier and points given.
    void scoringAt(int factor, float points) {
        drift.UpdateDriftStatus(true);
        drift.delayDrift = DriftPhysics::kGaugeCap;
        drift.speedDelayDrift = 0;
        drift.driftFactor = factor;
        drift.driftPoint = points;
    }
    // Builds a contact by hand for direct calls to the collision handler. The other object stays
    // in the scene, so its kinematic flag can be read after the call.
    Collision contactWith(const std::string& tag, bool kinematic) {
        GameObject& other = createObject(tag);
        other.setTag(tag);
        other.addComponent<BoxCollider>();
        RigidBody& otherBody = other.addComponent<RigidBody>();
        otherBody.setKinematic(kinematic);
        Collision contact;
        contact.collider = other.getComponent<BoxCollider>();
        contact.rigidBody = &otherBody;
        return contact;
    }

    DriftDisplay display = DriftDisplay::build();
    GameObject& car = *testing_support::hidden("Car", nullptr);
    RigidBody& body = car.addComponent<RigidBody>();
    DriftPhysics& drift = car.addComponent<DriftPhysics>();
};

TEST_F(DriftTest, CreationTakesTheLevelsDisplayAndSoftensTheControllerForDrifting) {
    // Never created: only its fields are wanted.
    LevelManager::instace =
        testing_support::hidden("LevelManager", nullptr)->addComponent<LevelManager>();
    // The level's display must be set before the detector is added, because the detector takes it
    // on creation. It starts inactive to show that the detector also switches it on.
    LevelManager::instace->driftCanvasManagerNow = display.manager;
    display.manager->gameObject().setActive(false);

    GameObject& vehicle = spawnVehicle({0, 0, 0});
    auto& controller = *vehicle.getComponent<VehicleController>();
    // Read before the detector is added, since its creation divides both values by 1.5.
    const float front = controller.antiRollFrontHorizontal;
    const float rear = controller.antiRollRearHorizontal;
    auto& detector = vehicle.addComponent<DriftPhysics>();
    EXPECT_EQ(detector.driftCanvasManager, display.manager);
    EXPECT_TRUE(display.manager->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(controller.antiRollFrontHorizontal, front / 1.5f);
    EXPECT_FLOAT_EQ(controller.antiRollRearHorizontal, rear / 1.5f);
    EXPECT_TRUE(controller.counterSteering);
    EXPECT_FLOAT_EQ(detector.speedDelayDrift, 0.055f);
}

TEST_F(DriftTest, SpeedIsTheForwardPartOfTheVelocity) {
    car.transform().setEulerAngles({0, 90, 0});  // facing +x
    // Speed keeps its sign, but Speed01 is its size over 30, capped at 1: 15 gives 0.5 and -45
    // gives 1. A purely sideways 20 counts as no speed at all.
    const struct {
        Vector3 velocity;
        float speed;
        float speed01;
    } cases[] = {{{15, 0, 0}, 15, 0.5f}, {{-45, 0, 3}, -45, 1}, {{0, 0, 20}, 0, 0}};
    for (const auto& c : cases) {
        body.setVelocity(c.velocity);
        ticks(1);
        EXPECT_NEAR(drift.Speed, c.speed, 1e-3f);
        EXPECT_NEAR(drift.Speed01, c.speed01, 1e-4f);
    }
}

// The build-up rate only starts to fall when the slide ends, so the gauge goes
// on rising for a while: a slide of three frames already fills it.
TEST_F(DriftTest, ASlideTooShortToFillTheGaugeEndsBankedWithNothing) {
    const struct {
        int frames;
        bool scores;
    } cases[] = {{1, false}, {2, false}, {3, true}, {21, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        PrefsManager::SetCoinsValue(0);
        // The total and the stored coins start from zero in each pass, while the gauge is already
        // empty because the previous drift ran to its end.
        drift.driftPointTotal = 0;
        slide(c.frames);
        EXPECT_TRUE(display.wheelAll->activeSelf());
        coastToTheEnd();
        EXPECT_FALSE(display.wheelAll->activeSelf());
        EXPECT_EQ(drift.delayDrift, 0.0f);
        // A drift without points still ends as a good one and pays out zero, which is why the coin
        // text shows +0.
        EXPECT_EQ(display.flourish->currentState(), "PointGood");
        EXPECT_EQ(drift.driftPointTotal > 0, c.scores);
        if (c.scores) continue;
        EXPECT_EQ(display.pointEnd->text(), "");
        EXPECT_EQ(display.coins->text(), "0 <color=yellow><size=24>+0</size></color>");
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    }
}

TEST_F(DriftTest, TheGaugeFillsInAThirdOfASecondAndTheFirstScoringFrameAddsNothing) {
    int count = 0;
    // Counts the frames until scoring starts; about 21 frames of 1/64 s make a third of a second.
    while (!drift.isDriftScoring && count < 100) {
        slide(1);
        ++count;
    }
    EXPECT_NEAR(count * kTick, 1.0 / 3.0, 0.03);
    // Points are added with the multiplier from before the frame. It is still 0 on the first
    // scoring frame, which only raises it to 1; the next frame adds 1 x 100 / 64 = 1.5625, shown
    // as 2.
    EXPECT_EQ(drift.driftPoint, 0.0f);
    EXPECT_EQ(drift.driftFactor, 1);
    EXPECT_EQ(display.factor->text(), "x1.0");
    EXPECT_EQ(display.point->text(), "");
    slide(1);
    EXPECT_EQ(drift.driftPoint, 100.0f / 64.0f);
    EXPECT_EQ(display.point->text(), "2");
}

TEST_F(DriftTest, TheMultiplierClimbsOneStepAFrameOnlyOncePastEachThreshold) {
    // Both the points added and the divisor for the digit come from the multiplier before the
    // frame. From x1 at 200, the frame reaches 201.5625 and climbs to x2, yet the digit is 10,
    // measured against x1's threshold of 200. From x4, 9193.75 + 6.25 is exactly 9200 and does not
    // climb, because the threshold must be passed.
    const struct {
        int factor;
        float points;  // before the frame, which adds factor x 100 / 64
        int after;
        const char* text;
    } cases[] = {
        {0, 0, 1, "x1.0"},
        {1, 198.4375f, 1, "x1.10"},  // exactly 200 keeps x1
        {1, 200, 2, "x2.10"},
        {2, 1100, 2, "x2.9"},    // the digit counts tenths of the next
                                 // threshold
        {2, 10000, 3, "x3.83"},  // one step a frame, however far past
        {4, 9193.75f, 4, "x4.10"},
        {4, 9200, 5, "x5.10"},
        {5, 12000, 5, "x5.10"},
        {5, 20000, 5, "x5.16"},  // x5 is the top; the digit runs on past 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        scoringAt(c.factor, c.points);
        ticks(1);
        EXPECT_EQ(drift.driftFactor, c.after);
        EXPECT_EQ(display.factor->text(), c.text);
    }
}

TEST_F(DriftTest, AZeroProgressDivisorSetOnAVehicleGivesADigitInsteadOfFailing) {
    // The index is the multiplier before the frame, so the first tick divides by entry 0 and the
    // second by entry 1. The undefined 0 / 0 reads as 0, and the infinite quotient is held at the
    // largest int.
    drift.TargetValuesDevided[0] = 0;
    drift.TargetValuesDevided[1] = 0;
    scoringAt(0, 0);  // 0 / 0
    ticks(1);
    EXPECT_EQ(display.factor->text(), "x1.0");
    ticks(1);  // 1.5625 / 0
    EXPECT_EQ(display.factor->text(), "x1.2147483647");
}

TEST_F(DriftTest, AReleasedDriftScoresThroughItsGraceTimeThenBanksItsRoundedPoints) {
    slide(128);
    const float atRelease = drift.driftPoint;
    EXPECT_GT(atRelease, 100.0f);
    drift.UpdateDriftStatus(false);
    int scoring = 0;
    while (drift.isDriftScoring) {
        ticks(1);
        ++scoring;
    }
    // The gauge stays high enough to score for a short while after release, so points still grow
    // for about 0.28 s.
    EXPECT_NEAR(scoring * kTick, 0.28, 0.03);
    // Points stop changing when scoring stops, so this value is what the end of the drift must
    // bank, even though the drift itself lasts longer.
    const float banked = drift.driftPoint;
    EXPECT_GT(banked, atRelease);
    coastToTheEnd();
    const int points = roundToInt(banked);
    EXPECT_EQ(drift.driftPointTotal, points);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), DriftCanvasManager::CoinsForPoints(points));
    EXPECT_EQ(display.flourish->currentState(), "PointGood");
    EXPECT_EQ(display.point->text(), "");
    EXPECT_EQ(display.factor->text(), "");
}

TEST_F(DriftTest, SlidingAgainBeforeTheGaugeEmptiesCarriesOnTheSameDrift) {
    slide(128);
    drift.UpdateDriftStatus(false);
    // 40 ticks are 0.625 s, past the scoring grace of about 0.28 s but before the gauge is empty,
    // so the drift is still open and can be resumed.
    ticks(40);
    ASSERT_TRUE(drift.isDrifting);
    const float kept = drift.driftPoint;
    const int factor = drift.driftFactor;
    slide(64);
    EXPECT_GT(drift.driftPoint, kept);
    EXPECT_GE(drift.driftFactor, factor);
    EXPECT_TRUE(drift.isDriftScoring);
}

TEST_F(DriftTest, EndingCleanRoundsHalvesToEvenAndPaysHalfAgainInCoins) {
    const struct {
        float points;
        int banked;
        int coins;
    } cases[] = {{2.5f, 2, 3}, {3.5f, 4, 6}, {7, 7, 10}, {1, 1, 1}, {0.4f, 0, 0}};
    int total = 0;
    int balance = 0;
    for (const auto& c : cases) {
        drift.driftPoint = c.points;
        drift.DriftEnd(true);
        total += c.banked;
        balance += c.coins;
        EXPECT_EQ(drift.driftPointTotal, total) << c.points;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), balance) << c.points;
    }
}

TEST_F(DriftTest, ContactsCrashTheDriftOrKeepTheMomentumByTag) {
    const struct {
        const char* tag;
        bool crashes;
        bool keepsMomentum;
    } cases[] = {
        {"DriftOK", false, false},
        {"RigidKine", false, true},
        {"TrafficCar", true, true},
        {"Untagged", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Clears the lock left by a crash in the previous case, which would otherwise stop this
        // drift from starting.
        drift.waitDriftFailed = 0;
        slide(64);
        body.setVelocity({0, 0, 12});
        body.setAngularVelocity({0, 1, 0});
        ticks(2);  // a physics step takes these as the last step's
        const Vector3 before = body.velocity();
        // Copied before the contact, because the flourish of a crash must show the points as they
        // stood at that moment.
        const std::string shown = display.point->text();
        body.setVelocity({0, 0, 3});  // the impact
        body.setAngularVelocity({0, 4, 0});
        const Collision contact = contactWith(c.tag, true);
        drift.onCollisionEnter(contact);

        EXPECT_EQ(drift.isDrifting, !c.crashes);
        EXPECT_EQ(drift.waitDriftFailed, c.crashes ? 1.0f : 0.0f);
        // Where the momentum is kept, the handler puts back the velocity remembered from the last
        // physics step, 12 instead of the 3 left by the impact. Otherwise the impact's result
        // stands.
        EXPECT_EQ(body.velocity().z, c.keepsMomentum ? before.z : 3.0f);
        EXPECT_EQ(body.angularVelocity().y, c.keepsMomentum ? 1.0f : 4.0f);
        // Keeping the momentum goes together with releasing the other body: it stops being
        // kinematic and can be pushed away.
        EXPECT_EQ(contact.rigidBody->isKinematic(), !c.keepsMomentum);
        if (c.crashes) {
            EXPECT_EQ(display.flourish->currentState(), "PointBad");
            EXPECT_EQ(display.pointEnd->text(), shown);
            EXPECT_EQ(drift.driftPointTotal, 0);
            EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
        }
        // Drifts that survived the contact are ended as failed, so that they bank nothing and the
        // next case's total of zero still holds.
        if (!c.crashes) drift.DriftEnd(false);
    }
}

TEST_F(DriftTest, ContactsOfAVehicleThePlayerIsNotDrivingAreLeftAlone) {
    slide(64);
    // The handler is called directly, so it must check for itself that the detector is enabled.
    // The open drift, the lock, the speed and the other body all stay as they were.
    drift.setEnabled(false);  // the player got out
    body.setVelocity({0, 0, 3});
    const Collision contact = contactWith("TrafficCar", true);
    drift.onCollisionEnter(contact);
    EXPECT_TRUE(drift.isDrifting);
    EXPECT_EQ(drift.waitDriftFailed, 0.0f);
    EXPECT_EQ(body.velocity().z, 3.0f);
    EXPECT_TRUE(contact.rigidBody->isKinematic());
    EXPECT_EQ(display.flourish->playCount(), 0);
}

TEST_F(DriftTest, ACrashLocksDriftsOutForASecondAndTheNextDriftStartsFromTheGaugeItLeft) {
    slide(64);
    ASSERT_TRUE(drift.isDriftScoring);
    drift.onCollisionEnter(contactWith("Wall", false));
    const int crashes = display.flourish->playCount();
    // A crash ends the drift but does not drain the gauge.
    EXPECT_EQ(drift.delayDrift, DriftPhysics::kGaugeCap);

    slide(60);  // 0.94 s
    EXPECT_FALSE(drift.isDrifting);
    EXPECT_FALSE(display.wheelAll->activeSelf());
    // A second contact during the lock neither plays the flourish again nor restarts the second.
    drift.onCollisionEnter(contactWith("Wall", false));
    EXPECT_EQ(display.flourish->playCount(), crashes);
    EXPECT_GT(drift.waitDriftFailed, 0.0f);

    // 60 + 4 ticks make exactly one second since the crash.
    ticks(4);
    EXPECT_LE(drift.waitDriftFailed, 0.0f);
    slide(1);
    EXPECT_TRUE(drift.isDrifting);
    EXPECT_TRUE(drift.isDriftScoring);  // at once: the gauge was full
    // The multiplier does start over: the first scoring frame takes it from 0 to 1.
    EXPECT_EQ(drift.driftFactor, 1);
}

TEST_F(DriftTest, DrivingTheWrongWayRunsTheGaugeButBanksNothing) {
    drift.isWrongWay = true;
    bool scored = false;
    for (int i = 0; i < 128; ++i) {
        slide(1);
        // Remembers whether any frame scored, to prove that the empty bank comes from the
        // direction and not from a gauge that never filled.
        scored = scored || drift.isDriftScoring;
    }
    EXPECT_TRUE(scored);
    coastToTheEnd();
    EXPECT_EQ(drift.driftPointTotal, 0);
    EXPECT_EQ(display.flourish->currentState(), "PointGood");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
}

TEST_F(DriftTest, WithoutADisplayADriftStillEndsAndBanksItsCoins) {
    // The detector must cope with no display both when a drift ends clean and when it crashes, and
    // it must still store the coins. The fixture's display stays in the scene, so its play count
    // shows that nothing reaches it.
    drift.driftCanvasManager = nullptr;
    slide(128);
    coastToTheEnd();
    ASSERT_GT(drift.driftPointTotal, 0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(),
              DriftCanvasManager::CoinsForPoints(drift.driftPointTotal));
    slide(64);
    drift.onCollisionEnter(contactWith("Wall", false));
    EXPECT_FALSE(drift.isDrifting);
    EXPECT_EQ(display.flourish->playCount(), 0);
}

// Frames of one physics step each, so each frame's pull reaches one step.
TEST_F(DriftTest, ABodyWithoutGravityIsPulledDownAtOneMetrePerSecondSquared) {
    const struct {
        bool gravity;
        float fallInOneSecond;
    } cases[] = {{false, -1.0f}, {true, -9.81f}};
    for (const auto& c : cases) {
        body.setUseGravity(c.gravity);
        // One step under the new gravity setting before the starting speed is read, so the
        // previous case does not leak into the measurement.
        engine.advance(0.02);
        const float start = body.velocity().y;
        for (int i = 0; i < 50; ++i) engine.advance(0.02);
        // 50 steps of 0.02 s are one second, so the change in speed equals the acceleration. With
        // gravity on it is exactly -9.81, which shows that the extra pull is not added on top.
        EXPECT_NEAR(body.velocity().y - start, c.fallInOneSecond, 1e-3f) << c.gravity;
    }
}

}  // namespace
}  // namespace engine::testing
