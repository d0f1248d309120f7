/*
 * Checks how control passes between the character on foot and a vehicle, and how a vehicle ordered
 * by phone is delivered after a rewarded video. A switch changes cameras, panels and components at
 * once and raises its event; the status, chase target and map markers follow 50 ms later, and
 * other steps later still. The tests therefore move time in small amounts and check both sides of
 * each delay. Most begin by putting a vehicle in CurrentCar, which GetInVehicle needs.
 */
#include "gameplay/GameManager.h"

#include "driving/PlayerCamera_New.h"
#include "frontend/Data.h"
#include "gameplay/CarShadow.h"
#include "gameplay/handover_fixture.h"
#include "math/near.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

class HandOver : public HandOverTest {
  protected:
    HandOver() {
        token = GameManager::OnVehicleInteraction.addListener(
            [this](PlayerStatus status) { raised.push_back(status); });
    }
    // The event is static and the listener holds this fixture, so it must be removed before the
    // fixture goes.
    ~HandOver() override { GameManager::OnVehicleInteraction.removeListener(token); }

    void getIn(GameObject& vehicle) {
        manager().CurrentCar = vehicle;
        manager().GetInVehicle();
        // Long enough for the status change at 50 ms and for the steering helper, which is off by
        // 550 ms.
        milliseconds(600);
    }
    Transform* cameraUnder(const Ref<Transform>& rig) {
        return &rig->gameObject().getComponentInChildren<Camera>(true)->transform();
    }
    bool driving() const { return manager().TpsStatus == PlayerStatus::CarDriving; }
    GameManager& manager() const { return *GameManager::Instance; }
    std::vector<nlohmann::json> adEvents() const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& event : services.analytics.events()) {
            if (event.value("event", "") == "ad") found.push_back(event);
        }
        return found;
    }

    std::vector<PlayerStatus> raised;
    engine::Event<PlayerStatus>::Token token = 0;
};

TEST_F(HandOver, AtStartTheMarkersFollowTheCharacterThroughTheThirdPersonCamera) {
    EXPECT_EQ(markers->playerCamera(), tpsCamera.get());
    EXPECT_EQ(markers->player(), &character->transform());
    EXPECT_EQ(manager().TPSPlayer, character.get()) << "the session's character";
}

TEST_F(HandOver, GettingInWithNoVehicleAtHandDoesNothing) {
    auto& ads = addAds();
    // Turned off first, so that finding it hidden later proves that the request did not show the
    // cover.
    hud().blankimage->setActive(false);
    manager().GetInVehicle();
    milliseconds(600);
    EXPECT_FALSE(shown(hud().blankimage));
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_TRUE(character->activeSelf());
    EXPECT_FALSE(driving());
    EXPECT_TRUE(raised.empty());
}

TEST_F(HandOver, GettingInHandsTheControlsToTheVehicleAndTheStateFollowsFiftyMillisecondsLater) {
    manager().CurrentCar = car;
    manager().GetInVehicle();
    EXPECT_TRUE(shown(hud().blankimage));
    EXPECT_TRUE(shown(hud().panels.CarControle));
    EXPECT_FALSE(shown(hud().panels.TpsControle));
    EXPECT_FLOAT_EQ(body(*car).angularDrag(), 0.05f);
    EXPECT_TRUE(properties(*car).enabled());
    EXPECT_TRUE(driftDetector(*car).enabled());
    EXPECT_TRUE(controller(*car).engineRunning()) << "ready for drive has begun";
    EXPECT_FALSE(character->activeSelf());
    EXPECT_FALSE(tpsCamera->gameObject().activeSelf());
    EXPECT_TRUE(vehicleCamera->gameObject().activeSelf());
    // Listeners hear of the switch at once, while the status read by driving() still has its old
    // value.
    EXPECT_EQ(raised, std::vector<PlayerStatus>{PlayerStatus::CarDriving});
    EXPECT_FALSE(driving());

    frames(2);
    EXPECT_FALSE(driving()) << "33 ms after the request";
    EXPECT_EQ(markers->player(), &character->transform());
    frames(1);
    EXPECT_TRUE(driving()) << "50 ms after the request";
    EXPECT_EQ(chase->target(), car.get());
    EXPECT_EQ(markers->playerCamera(), cameraUnder(vehicleCamera));
    EXPECT_EQ(markers->player(), &car->transform());

    EXPECT_TRUE(controller(*car).steeringHelper);
    milliseconds(500);
    EXPECT_FALSE(controller(*car).steeringHelper) << "550 ms after the request";
    // With the 50 and 500 ms above, this makes 2.05 s since the request.
    seconds(1.5);
    EXPECT_FALSE(shown(hud().blankimage)) << "the cover lifts after 2 s";
}

TEST_F(HandOver, EnteringAnOrdinaryVehicleShowsAnInterstitialButADeliveredOneDoesNot) {
    struct Case {
        bool delivered;
        int shows;
        int loadInt;
    };
    const Case cases[] = {{false, 1, 1}, {true, 0, 5}};
    auto& ads = addAds();
    for (const Case& c : cases) {
        ads.calls.clear();
        // Five is a marker value: an ordinary entry changes it to 1, and a delivered vehicle
        // leaves it as it was.
        PrefsManager::SetInterInt(5);
        properties(*car).NotShowAdForSit = c.delivered;
        getIn(*car);
        EXPECT_EQ(ads.count("showInterstitialAD"), c.shows) << c.delivered;
        EXPECT_EQ(PrefsManager::GetInterInt(), c.loadInt) << c.delivered;
        // The preload waits 2 s after the show, so this wait carries the test past it in both
        // cases.
        seconds(2.1);
        EXPECT_EQ(ads.count("loadInterstitialAD"), c.shows) << "the preload 2 s later";
        manager().GetOutVehicle();
        milliseconds(100);
    }
}

TEST_F(HandOver, GettingOutPutsTheCharacterUprightAtTheExitPointFacingItsHeading) {
    getIn(*car);
    // Drops the get-in event, so that the check below sees only what getting out raises.
    raised.clear();
    // Held by hand, the body keeps the tilted pose given next and does not fall or roll.
    body(*car).setKinematic(true);
    // Only the heading of 70 degrees should reach the character; the roll of 35 must not, or it
    // would stand at an angle.
    car->transform().setEulerAngles({0, 70, 35});
    const Vector3 exitPoint = properties(*car).TpsPosition->position();
    manager().GetOutVehicle();
    EXPECT_TRUE(test::near(character->transform().position(), exitPoint));
    EXPECT_TRUE(
        test::sameRotation(character->transform().rotation(), Quaternion::euler(0, 70, 0), 1e-4f));
    EXPECT_TRUE(character->activeSelf());
    EXPECT_TRUE(tpsCamera->gameObject().activeSelf());
    EXPECT_FALSE(vehicleCamera->gameObject().activeSelf());
    EXPECT_FALSE(shown(hud().panels.CarControle));
    EXPECT_TRUE(shown(hud().panels.TpsControle));
    EXPECT_FALSE(properties(*car).enabled());
    EXPECT_FALSE(driftDetector(*car).enabled());
    EXPECT_FALSE(controller(*car).engineRunning());
    EXPECT_EQ(raised, std::vector<PlayerStatus>{PlayerStatus::ThirdPerson});
    // The status still says driving here and changes only with the delayed step.
    EXPECT_TRUE(driving());
    milliseconds(50);
    EXPECT_FALSE(driving());
    EXPECT_EQ(markers->playerCamera(), tpsCamera.get());
    EXPECT_EQ(markers->player(), &character->transform());
    EXPECT_EQ(manager().CurrentCar, car.get()) << "kept, so the same vehicle can be entered again";
}

TEST_F(HandOver, WeatherAndTrafficSpawnFollowTheActiveCamera) {
    // Held still: the orbit camera would move its view on after the updates.
    tpsCamera->gameObject().getComponent<PlayerCamera_New>()->setEnabled(false);
    tpsCamera->setPosition({5, 2, 5});
    frames(1);
    EXPECT_EQ(weather->position(), tpsCamera->position());
    getIn(*car);
    // The chase component would move the camera away from the pose set here.
    chase->setEnabled(false);
    vehicleCamera->setPosition({-40, 3, 12});
    vehicleCamera->setEulerAngles({0, 45, 0});
    frames(1);
    EXPECT_TRUE(test::near(weather->position(), vehicleCamera->position()));
    EXPECT_TRUE(test::near(trafficSpawn->position(), vehicleCamera->position()));
    EXPECT_TRUE(test::sameRotation(trafficSpawn->rotation(), vehicleCamera->rotation()));
}

TEST_F(HandOver, TheEngineButtonTogglesTheEngineOfTheVehicleAtHand) {
    // No vehicle is at hand yet, so this call must pass without doing anything.
    manager().StartEngein();
    manager().CurrentCar = car;
    const bool before = controller(*car).engineRunning();
    manager().StartEngein();
    EXPECT_NE(controller(*car).engineRunning(), before);
}

class Delivery : public HandOver {
  protected:
    // A delivered copy is found by the number of its template; null means that none was delivered.
    GameObject* delivered(int index) { return findByName("Delivered" + std::to_string(index)); }
};

TEST_F(Delivery, WhileDrivingThePlayerIsOnFootFirstThenInTheNewVehicleASecondLater) {
    auto& ads = addAds();
    getIn(*car);
    // Entering the first car showed an interstitial. Clearing it lets the last check count only
    // the delivery.
    ads.calls.clear();
    // Ordering stores the number and asks for the video; the vehicle itself comes only with the
    // reward.
    manager().CarInstantiateNow(1);
    EXPECT_EQ(PrefsManager::GetCurrentCarOnVideo(), 1);
    EXPECT_EQ(PrefsManager::GetCurrentCarShadow(), 1);
    EXPECT_EQ(Data::AdType, 25);
    ASSERT_TRUE(ads.hasPendingReward());

    // While driving, the place comes from the current vehicle. It is read before the reward, which
    // puts the player on foot.
    const Vector3 deliveryPoint = properties(*car).DefaultCarPosition->position();
    ads.grantReward();
    EXPECT_TRUE(character->activeSelf()) << "on foot";
    EXPECT_TRUE(shown(hud().panels.CarControle)) << "the control sets are left as they are";
    GameObject* copy = delivered(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(test::near(copy->transform().position(), deliveryPoint));
    EXPECT_EQ(manager().DefaultCar, copy);
    EXPECT_TRUE(properties(*copy).enabled());
    EXPECT_TRUE(properties(*copy).NotShowAdForSit);

    // The entry follows one second after the reward: at 950 ms the old car is still current, and
    // at 1050 ms the copy is.
    milliseconds(950);
    EXPECT_EQ(manager().CurrentCar, car.get());
    milliseconds(100);
    EXPECT_EQ(manager().CurrentCar, copy);
    EXPECT_FALSE(character->activeSelf());
    // The status needs its usual 50 ms after the entry.
    milliseconds(50);
    EXPECT_TRUE(driving());
    EXPECT_EQ(chase->target(), copy);
    EXPECT_EQ(ads.count("showInterstitialAD"), 0) << "a delivered vehicle is entered without one";
}

// Ordered as a player does: the phone's button, then the vehicle's.
TEST_F(Delivery, OnFootTheVehicleAppearsAtTheDeliveryPointAndThePhoneStepFollowsHalfASecondLater) {
    auto& ads = addAds();
    ASSERT_TRUE(hud().MobileOnBtn->getComponent<ui::Button>()->click());
    EXPECT_TRUE(shown(hud().Mobile));
    EXPECT_FALSE(shown(hud().MobileOnBtn));
    ASSERT_TRUE(tap(hud().Mobile, "Order0"));
    EXPECT_EQ(ads.count("showRewardVideo"), 1);
    ads.grantReward();
    GameObject* first = delivered(0);
    ASSERT_NE(first, nullptr);
    // On foot the character gives way as soon as the reward arrives, without the one-second wait
    // used when driving.
    EXPECT_FALSE(character->activeSelf());
    const Transform& onFoot = *manager().DefaultCarPositionInTps;
    EXPECT_TRUE(test::near(first->transform().position(), onFoot.position()));
    EXPECT_TRUE(test::sameRotation(first->transform().rotation(), onFoot.rotation()));
    EXPECT_TRUE(shown(hud().Mobile));
    // The phone closes and its button returns half a second after the order.
    milliseconds(500);
    EXPECT_FALSE(shown(hud().Mobile));
    EXPECT_TRUE(shown(hud().MobileOnBtn));
    ASSERT_EQ(adEvents().size(), 1u);
    EXPECT_EQ(adEvents()[0].value("action", ""), "reward_received");
    EXPECT_EQ(adEvents()[0].value("adType", ""), "rewarded_video");
    EXPECT_EQ(adEvents()[0].value("network", ""), "Admob");
    EXPECT_EQ(adEvents()[0].value("placement", ""), "Get_Car_OnVideo_By_Mobile");

    // The next order's phone step lights the shadow of the vehicle delivered before.
    CarShadow& shadow = *first->getComponent<CarShadow>();
    // Switched off by hand so that the next order can be seen to turn it on. That order's reward
    // is not granted: the phone step alone does this.
    shadow.setEnabled(false);
    manager().CarInstantiateNow(1);
    milliseconds(500);
    EXPECT_TRUE(shadow.enabled());
    // The plane is picked by the number of the new order, 1, though the shadow belongs to vehicle
    // 0.
    EXPECT_EQ(shadow.ombrePlane, manager().AllShadows[1].get());
}

TEST_F(Delivery, WithoutAnAdFacadeNothingIsDeliveredButThePhoneStepStillRuns) {
    manager().CarInstantiateNow(0);
    // Covers both the phone step at half a second and the one-second wait of a delivery.
    milliseconds(1500);
    EXPECT_EQ(delivered(0), nullptr);
    EXPECT_TRUE(character->activeSelf());
    EXPECT_FALSE(shown(hud().Mobile));
    EXPECT_TRUE(shown(hud().MobileOnBtn));
    EXPECT_EQ(adEvents().size(), 1u);
}

TEST_F(Delivery, AStoredVehicleNumberOutsideTheListDeliversNothing) {
    LogCapture log;
    auto& ads = addAds();
    // The order accepts the number and still asks for a video; the list is checked when the reward
    // arrives, before the character is hidden.
    manager().CarInstantiateNow(7);
    ads.grantReward();
    milliseconds(1500);
    EXPECT_EQ(delivered(0), nullptr);
    EXPECT_EQ(delivered(1), nullptr);
    EXPECT_TRUE(character->activeSelf()) << "the player is not left without a body";
    EXPECT_TRUE(log.contains("no vehicle template 7"));
}

TEST_F(HandOver, OverlappingSwitchesEndInTheLaterOneAndNeverTouchAGoneVehicle) {
    manager().CurrentCar = car;
    manager().GetInVehicle();
    // About 17 ms in, the first switch still has its 50 ms step waiting. Getting out now must win,
    // or that step would set the status back to driving.
    frames(1);
    manager().GetOutVehicle();
    milliseconds(600);
    EXPECT_FALSE(driving());
    EXPECT_TRUE(character->activeSelf());
    EXPECT_EQ(markers->player(), &character->transform());

    manager().GetInVehicle();
    frames(1);
    // The vehicle goes while the delayed step still waits. The status changes all the same, but
    // the markers stay on the character.
    destroyImmediate(*car);
    milliseconds(600);
    EXPECT_TRUE(driving());
    EXPECT_EQ(markers->player(), &character->transform()) << "not pointed at the gone vehicle";
    // Getting out must still work with the vehicle gone, or the player would be stuck in the
    // driving state.
    manager().GetOutVehicle();
    milliseconds(100);
    EXPECT_FALSE(driving());
}

TEST_F(Delivery, ARewardArrivingAfterTheSceneIsGoneIsDropped) {
    auto& ads = addAds();
    engine.registerScene("MenuScene", [] { createObject("Menu"); });
    manager().CarInstantiateNow(0);
    // The order is made in the old scene and its reward granted after the new one has replaced it,
    // so the manager that asked no longer exists.
    scenes::loadAsync("MenuScene");
    frames(2);
    ads.grantReward();
    milliseconds(1500);
    EXPECT_EQ(delivered(0), nullptr);
}

}  // namespace
}  // namespace engine::testing
