/*
 * Takes a vehicle through being entered, driven and left, and checks the state of its body,
 * wheels, lights, shadow and sound at each stage. Leaving takes one of three paths: a grounded
 * vehicle is stopped at once, an airborne one is held, dropped and later frozen, and a traffic
 * vehicle goes back to its traffic form. The airborne path goes on over time while the component
 * is disabled, so entering again has to call it off. Collecting coins and showing ads are tested
 * on the same entry and exit steps.
 */
#include "gameplay/VehicleProperties.h"

#include "gameplay/CarShadow.h"
#include "gameplay/ChangeCarTrafficToPlayer.h"
#include "gameplay/handover_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/traffic.h"
#include "platform/vehicle/vehicle_camera_settings.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

class Vehicle : public HandOverTest {
  protected:
    // Looks the component up from the inherited car each time, so the helpers below work on
    // whatever vehicle the fixture holds.
    VehicleProperties& vehicle() { return properties(*car); }
    std::vector<WheelCollider*> wheels() {
        std::vector<WheelCollider*> all;
        for (WheelCollider* wheel : controller(*car).wheels()) all.push_back(wheel);
        return all;
    }
    bool shadowPlaneShown() {
        return shown(car->getComponent<CarShadow>()->ombrePlane->gameObject());
    }
    GameObject& audio() {
        return car->transform().find(VehicleProperties::kAudioSourcesName)->gameObject();
    }

    // Ready for drive, then driven for a moment, as the vehicle manager leaves it.
    void drive() {
        // The ten frames let the vehicle's own ground check run, so Grounded is up to date when a
        // test goes on to get out.
        vehicle().setEnabled(true);
        vehicle().VehicleReadyForDrive();
        frames(10);
    }
    // Gets out as the vehicle manager does: the component is disabled at once.
    void leave() {
        // The order matters: getting out picks its path while the component is still enabled, and
        // whatever it leaves pending must then work with the component disabled.
        vehicle().GetOutVehicle();
        vehicle().setEnabled(false);
    }
    // Holds the vehicle `height` above the ground until its own check has seen it.
    void hold(float height) {
        // A kinematic body is not pulled down by gravity, so the height holds through both frames.
        // It stays kinematic afterwards; a test that wants the vehicle to fall must switch that
        // off itself.
        body(*car).setKinematic(true);
        car->transform().setPosition({0, height, 0});
        frames(2);
    }
};

TEST_F(Vehicle, ReadyForDriveWakesEveryPartUp) {
    // The body starts held and fully constrained, so the checks below pass only if getting ready
    // undoes both.
    body(*car).setKinematic(true);
    body(*car).setConstraints(RigidBodyConstraints::FreezeAll);
    drive();
    EXPECT_EQ(car->name(), "PlayerCar");
    EXPECT_FALSE(shown(vehicle().ConeEffect));
    EXPECT_TRUE(shown(vehicle().Lights));
    EXPECT_TRUE(controller(*car).enabled());
    EXPECT_TRUE(controller(*car).engineRunning());
    EXPECT_FLOAT_EQ(body(*car).drag(), 0.2f);
    EXPECT_FALSE(body(*car).isKinematic());
    EXPECT_TRUE(body(*car).useGravity());
    EXPECT_EQ(body(*car).constraints(), RigidBodyConstraints::None);
    EXPECT_TRUE(car->getComponent<VehicleCameraSettings>()->enabled());
    for (WheelCollider* wheel : wheels()) {
        EXPECT_TRUE(wheel->enabled());
        EXPECT_TRUE(wheel->transform().child(0)->gameObject().activeSelf());
        EXPECT_EQ(wheel->particles().size(), 1u) << "its ground effects set up";
    }
    EXPECT_TRUE(car->getComponent<CarShadow>()->enabled());
    EXPECT_TRUE(shadowPlaneShown());
    EXPECT_TRUE(audio().activeSelf());
    // The drift control is pressed once on entry and once more on getting out, which is why the
    // next test expects 2.
    EXPECT_EQ(driftPresses, 1);
}

TEST_F(Vehicle, GettingOutOnTheGroundStopsTheVehicleWhereItStands) {
    drive();
    ASSERT_TRUE(vehicle().Grounded);
    // A moving vehicle is needed here, since one already at rest would have zero velocity whatever
    // getting out did.
    body(*car).setVelocity({4, 0, 0});
    vehicle().GetOutVehicle();
    EXPECT_FALSE(vehicle().enabled()) << "disabled at once, before the manager does it";
    EXPECT_FLOAT_EQ(body(*car).drag(), 50.0f);
    EXPECT_FLOAT_EQ(body(*car).angularDrag(), 0.0f);
    EXPECT_EQ(body(*car).velocity(), Vector3::zero());
    // On the ground the vehicle is held by its high drag of 50, not by being made kinematic as it
    // is in the air.
    EXPECT_FALSE(body(*car).isKinematic());
    EXPECT_TRUE(shown(vehicle().ConeEffect));
    EXPECT_FALSE(shown(vehicle().Lights));
    EXPECT_FALSE(controller(*car).enabled());
    EXPECT_FALSE(controller(*car).engineRunning());
    EXPECT_FALSE(car->getComponent<VehicleCameraSettings>()->enabled());
    for (WheelCollider* wheel : wheels()) {
        EXPECT_FALSE(wheel->enabled());
        EXPECT_FALSE(wheel->transform().child(0)->gameObject().activeSelf());
    }
    EXPECT_FALSE(car->getComponent<CarShadow>()->enabled());
    EXPECT_FALSE(shadowPlaneShown());
    EXPECT_FALSE(audio().activeSelf());
    EXPECT_EQ(driftPresses, 2);
}

TEST_F(Vehicle, AGroundRayThatMissesCountsAsAirborne) {
    struct Case {
        float height;
        float rayLength;
        bool grounded;
    };
    // The ray has to be longer than the height: 1.1 reaches the ground from 1.0 but not from 1.2,
    // and 1.5 reaches it from 1.2 again. The last case also shows that Grounded recovers after a
    // miss.
    const Case cases[] = {{1.0f, 1.1f, true}, {1.2f, 1.1f, false}, {1.2f, 1.5f, true}};
    drive();
    for (const Case& c : cases) {
        vehicle().groundCheckDistance = c.rayLength;
        hold(c.height);
        EXPECT_EQ(vehicle().Grounded, c.grounded) << c.height << " m, ray " << c.rayLength;
    }
}

TEST_F(Vehicle, GettingOutInTheAirHoldsTheVehicleThenFreezesItASecondAfterItLands) {
    drive();
    hold(3.0f);
    // Pitch, heading and roll all differ from zero, so the test can tell which are changed: the
    // roll of 25 must go to 0 while the heading of 40 stays.
    car->transform().setEulerAngles({10, 40, 25});
    // Undoes what hold() left behind, so a kinematic body after leaving can only come from getting
    // out.
    body(*car).setKinematic(false);
    leave();
    EXPECT_TRUE(body(*car).isKinematic());
    milliseconds(450);
    EXPECT_TRUE(body(*car).isKinematic()) << "held for 500 ms";
    EXPECT_NEAR(car->transform().position().y, 3.0f, 1e-4f);
    // This makes 550 ms since getting out, just past the 500 ms hold. The vehicle is now level,
    // free to fall and under watch until it lands.
    milliseconds(100);
    EXPECT_FALSE(body(*car).isKinematic());
    EXPECT_FLOAT_EQ(body(*car).drag(), 5.0f);
    EXPECT_FLOAT_EQ(body(*car).angularDrag(), 0.05f);
    EXPECT_NEAR(car->transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 40.0f, 1e-3f);
    EXPECT_TRUE(vehicle().IsWatchingForLanding());

    // The fall has no fixed length, so the wait ends at the first contact and the one-second delay
    // is measured from there: 0.9 s is too early, 1.1 s is enough.
    ASSERT_TRUE(engine.runUntil([&] { return vehicle().Grounded; }, 5.0));
    seconds(0.9);
    EXPECT_FALSE(body(*car).isKinematic()) << "not before a second on the ground";
    seconds(0.2);
    EXPECT_TRUE(body(*car).isKinematic());
    EXPECT_FALSE(vehicle().enabled());
    EXPECT_FALSE(vehicle().IsWatchingForLanding());
}

TEST_F(Vehicle, AVehicleEnteredAgainBeforeItLandsIsNeverFrozen) {
    struct Case {
        const char* when;
        int reenterAfterMs;
    };
    // The hold lasts 500 ms, so 200 falls inside it and 600 comes after the release, with the
    // watch for landing already running. Each has its own pending work to cancel.
    const Case cases[] = {{"while held in the air", 200}, {"while falling", 600}};
    for (const Case& c : cases) {
        drive();
        hold(3.0f);
        body(*car).setKinematic(false);
        leave();
        milliseconds(c.reenterAfterMs);
        drive();
        // Long enough for a forgotten hold, fall and one-second delay to run out and freeze the
        // vehicle, so a leftover would show up in the checks below.
        seconds(3.0);
        EXPECT_TRUE(vehicle().Grounded) << c.when;
        EXPECT_FALSE(body(*car).isKinematic()) << c.when;
        EXPECT_FLOAT_EQ(body(*car).drag(), 0.2f) << c.when;
        EXPECT_TRUE(vehicle().enabled()) << c.when;
        EXPECT_FALSE(vehicle().IsWatchingForLanding()) << c.when;
    }
}

TEST_F(Vehicle, AnInterstitialComesWithEveryEntryOnlyWhenAsked) {
    GameObject& mediation = createObject("Mediation");
    auto& ads = mediation.addComponent<testing_support::FakeAds>();
    for (bool asked : {false, true}) {
        // Both rounds share one fake, so its recorded calls are cleared to count each round alone.
        ads.calls.clear();
        PrefsManager::SetInterInt(5);
        vehicle().IsOnInterSitail = asked;
        // Two entries tell an ad for every entry, counted as 2, from one shown only the first
        // time. The stored number starts at 5 and must stay there when no ad is asked for.
        for (int entry = 0; entry < 2; ++entry) {
            drive();
            leave();
            milliseconds(2100);
        }
        EXPECT_EQ(ads.count("showInterstitialAD"), asked ? 2 : 0);
        EXPECT_EQ(ads.count("loadInterstitialAD"), asked ? 2 : 0);
        EXPECT_EQ(PrefsManager::GetInterInt(), asked ? 1 : 5);
    }
}

// Gives the vehicle a traffic form and a drivable form, each with its own body and colliders, and
// starts it in traffic. Entering must therefore switch the forms over, and getting out must switch
// them back.
class TrafficVehicle : public Vehicle {
  protected:
    TrafficVehicle() {
        traffic = car->addComponent<TrafficCar>();
        driver = car->addComponent<TrafficDriverAI>();
        antiRoll = car->addComponent<AntiRollBar>();
        forms = car->addComponent<ChangeCarTrafficToPlayer>();
        Transform& at = car->transform();
        forms->TrafficCarCol = part("TrafficCarCol", at);
        forms->TrafficAiBody = part("TrafficAiBody", at);
        forms->VehicleCarBody = part("VehicleCarBody", at);
        forms->VehicleCarWheel = part("VehicleCarWheel", at);
        // The drivable form's colliders: the chassis moves under this group.
        forms->VehicleCarCol = part("VehicleCarCol", at);
        // Hiding this group then takes the chassis with it, while the vehicle object stays active
        // and its components can go on running.
        controller(*car).chassis->transform().setParent(&forms->VehicleCarCol->transform());
        forms->ChangeToTrafficAi();
    }
    static Ref<GameObject> part(const char* name, Transform& parent) {
        return createObject(name, &parent);
    }
    // The traffic components run and the traffic form shows, or neither.
    void expectTrafficForm(bool trafficForm) {
        for (const Behaviour* part :
             std::initializer_list<const Behaviour*>{traffic.get(), driver.get(), antiRoll.get()}) {
            EXPECT_EQ(part->enabled(), trafficForm);
        }
        for (const Ref<GameObject>& part : {forms->TrafficAiBody, forms->TrafficCarCol}) {
            EXPECT_EQ(shown(part), trafficForm) << part->name();
        }
        for (const Ref<GameObject>& part :
             {forms->VehicleCarBody, forms->VehicleCarCol, forms->VehicleCarWheel}) {
            EXPECT_EQ(shown(part), !trafficForm) << part->name();
        }
    }

    Ref<TrafficCar> traffic;
    Ref<TrafficDriverAI> driver;
    Ref<AntiRollBar> antiRoll;
    Ref<ChangeCarTrafficToPlayer> forms;
};

// No frame is run after getting out, so the whole change back has to happen inside that one call.
// The traffic path takes the place of parking, and the vehicle stays alive to drive on.
TEST_F(TrafficVehicle, ReturnsToTheTrafficWithItsTrafficBodyShown) {
    drive();
    expectTrafficForm(false);
    vehicle().GetOutVehicle();
    expectTrafficForm(true);
    EXPECT_FALSE(vehicle().enabled());
    EXPECT_TRUE(shown(vehicle().ConeEffect));
    EXPECT_TRUE(car->isAlive());
    EXPECT_TRUE(car->activeSelf()) << "the chassis group, not the vehicle, is hidden";
    EXPECT_NE(body(*car).drag(), 50.0f) << "not parked";
}

// Sets up a trigger box tagged as a coin on the vehicle's way, so that it is collected by real
// physics contact and not by a direct call.
class Coins : public Vehicle {
  protected:
    Coins() {
        coin =
            buildBox({.name = "Coin", .position = {30, 0.8f, 0}, .trigger = true, .tag = "Coin"});
    }
    void driveThroughCoin() {
        // Starts 2 units short of the coin at a speed of 8, which covers the distance in about a
        // quarter of a second. Setting position and speed here makes the pass the same with or
        // without a driver.
        car->transform().setPosition({28, 0.5f, 0});
        body(*car).setVelocity({8, 0, 0});
        frames(30);
    }
    Ref<GameObject> coin;
};

TEST_F(Coins, DrivingThroughACoinPaysTenAndTheCoinComesBackFiveSecondsLater) {
    PrefsManager::SetCoinsValue(100);
    drive();
    driveThroughCoin();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 110);
    EXPECT_FALSE(coin->activeSelf());
    // The five seconds began at the contact, during the frames already driven. That is why the
    // coin is still away after 4.4 s more but back after 4.6 s.
    seconds(4.4);
    EXPECT_FALSE(coin->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(Coins, AVehicleNobodyDrivesCollectsNothing) {
    PrefsManager::SetCoinsValue(100);
    // drive() is left out on purpose: the same pass through the coin must pay nothing while the
    // component is disabled, so this has to hold before the run starts.
    ASSERT_FALSE(vehicle().enabled());
    driveThroughCoin();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    EXPECT_TRUE(coin->activeSelf());
}

}  // namespace
}  // namespace engine::testing
