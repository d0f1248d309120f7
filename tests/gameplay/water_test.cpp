#include <gtest/gtest.h>

#include "gameplay/Forwater.h"
#include "gameplay/handover_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/rendering/camera.h"

namespace engine::testing {
namespace {

class Water : public HandOverTest {
  protected:
    Water() {
        GameObject& pond = createObject("Water");
        pond.transform().setPosition({0, -5, 60});
        pond.addComponent<BoxCollider>().setTrigger(true);
        water = pond.addComponent<Forwater>();
    }
    void touch(const char* tag) {
        GameObject& visitor = createObject("Visitor");
        visitor.setTag(tag);
        // The handler is called directly, so no physics overlap is needed and the tag is what sets
        // one visitor apart from another.
        water->onTriggerEnter(visitor.addComponent<BoxCollider>());
    }
    int failures() const {
        int count = 0;
        for (const nlohmann::json& event : services.analytics.events()) {
            count += event.value("status", "") == "fail" ? 1 : 0;
        }
        return count;
    }
    Camera& thirdPersonView() const { return *tpsCamera->gameObject().getComponent<Camera>(); }

    Ref<Forwater> water;
};

TEST_F(Water, ThePlayerFallingInFailsTheLevelTwoSecondsLaterFromAStillView) {
    struct Case {
        PlayerStatus status;
        bool viewOff;
        bool chaseOff;
        bool fails;
    };
    // On foot the third-person camera stops, in a car the chase view stops. On a bike neither
    // stops and no fail follows, though the water and the controls still go.
    for (const Case& c : {Case{PlayerStatus::ThirdPerson, true, false, true},
                          Case{PlayerStatus::CarDriving, false, true, true},
                          Case{PlayerStatus::BikeDriving, false, false, false}}) {
        // Events pile up across the cases, so each case compares with the count it started from.
        const int before = failures();
        // The last case's fail panel goes, as a restart takes it away.
        hud().Fail->setActive(false);
        // Undo what the previous case left behind: inactive water, a stopped view and, after a
        // fail, a time scale of 0.
        water->gameObject().setActive(true);
        thirdPersonView().setEnabled(true);
        chase->setEnabled(true);
        hud().panels.TpsControle->setActive(true);
        Time::setTimeScale(1.0f);
        manager().TpsStatus = c.status;

        touch("Player");
        const int status = static_cast<int>(c.status);
        EXPECT_FALSE(water->gameObject().activeSelf()) << status;
        EXPECT_FALSE(shown(hud().panels.TpsControle)) << status;
        EXPECT_EQ(thirdPersonView().enabled(), !c.viewOff) << status;
        EXPECT_EQ(chase->enabled(), !c.chaseOff) << status;
        // 1950 ms and then 2050 ms bracket the two-second delay.
        milliseconds(1950);
        EXPECT_EQ(failures(), before) << status;
        milliseconds(100);
        EXPECT_EQ(failures(), before + (c.fails ? 1 : 0)) << status;
        EXPECT_EQ(Time::timeScale(), c.fails ? 0.0f : 1.0f) << status;
    }
}

TEST_F(Water, AnythingElseFallingInFailsOnlyWhileThePlayersVehicleIsATrafficOne) {
    manager().CurrentCar = car;
    touch("AiCar");
    EXPECT_TRUE(water->gameObject().activeSelf());

    // This flag is all that changes between the two touches, so it alone decides the outcome.
    properties(*car).TrafficVehicle = true;
    touch("AiCar");
    EXPECT_FALSE(water->gameObject().activeSelf());
    milliseconds(2050);
    EXPECT_EQ(failures(), 1);
}

TEST_F(Water, GettingInDuringTheWaitDoesNotFailTheLevelTwice) {
    touch("Player");
    manager().TpsStatus = PlayerStatus::CarDriving;
    // Long enough for a second two-second wait, started when the first one ended, to show up as
    // another failure.
    milliseconds(4100);
    EXPECT_EQ(failures(), 1);
    EXPECT_TRUE(chase->enabled());
}

}  // namespace
}  // namespace engine::testing
