/*
 * Checks what the HUD and the level manager do to the vehicle a session hands over: its marker and
 * shadow, the controls shown for it, how it is stopped and how it is set upright. The calls take
 * no vehicle as an argument, so tests that act on the one in use name it first through
 * GameManager's CurrentCar.
 */
#include "gameplay/CarShadow.h"
#include "gameplay/handover_fixture.h"
#include "math/near.h"

namespace engine::testing {
namespace {

using VehicleInSession = HandOverTest;

TEST_F(VehicleInSession, TheSessionVehicleStartsWithoutItsParkedMarkerAndWithItsShadow) {
    const VehicleProperties& vehicle = properties(*car);
    EXPECT_FALSE(shown(vehicle.ConeEffect));
    // This reads the child's own flag, so the child must have been switched off itself, not merely
    // hidden along with its parent.
    EXPECT_FALSE(vehicle.ConeEffect->transform().child(0)->gameObject().activeSelf());
    EXPECT_TRUE(car->transform().child(0)->gameObject().activeSelf()) << "the chassis stays";
    const CarShadow& shadow = *car->getComponent<CarShadow>();
    EXPECT_TRUE(shadow.enabled());
    EXPECT_TRUE(shadow.ombrePlane->gameObject().activeSelf());
}

TEST_F(VehicleInSession, TheHudShowsTheControlSetOfThePlayersState) {
    struct Case {
        PlayerStatus status;
        bool car;
        bool walking;
    };
    const Case cases[] = {{PlayerStatus::ThirdPerson, false, true},
                          {PlayerStatus::CarDriving, true, false},
                          {PlayerStatus::BikeDriving, false, false}};
    for (const Case& c : cases) {
        // Clearing the controls first keeps a set left up by the previous row from passing for
        // this one. On a bike neither of the two sets appears.
        hud().HideGamePlay();
        GameManager::Instance->TpsStatus = c.status;
        hud().ShowGamePlay();
        EXPECT_EQ(shown(hud().panels.CarControle), c.car) << static_cast<int>(c.status);
        EXPECT_EQ(shown(hud().panels.TpsControle), c.walking) << static_cast<int>(c.status);
    }
}

TEST_F(VehicleInSession, PauseAndTheRateUsPanelStopTheVehicleInUse) {
    GameManager::Instance->CurrentCar = car;
    for (void (UiManagerObject::*panel)() :
         {&UiManagerObject::ShowPauseNow, &UiManagerObject::OnRateusPanel}) {
        // Set again for each panel, because the first one has already brought the body to rest.
        body(*car).setVelocity({6, 0, 2});
        body(*car).setAngularVelocity({0, 1, 0});
        (hud().*panel)();
        EXPECT_EQ(body(*car).velocity(), Vector3::zero());
        EXPECT_EQ(body(*car).angularVelocity(), Vector3::zero());
    }
}

TEST_F(VehicleInSession, RestCarPutsTheVehicleInUseBackOnItsWheels) {
    GameManager::Instance->CurrentCar = car;
    car->transform().setEulerAngles({0, 30, 180});
    const Vector3 before = car->transform().position();
    LevelManager::instace->RestCar();
    EXPECT_TRUE(test::near(car->transform().position(), before + Vector3{0, 5, 0}));
    // The whole rotation is reset, so the heading of 30 degrees goes along with the half roll; the
    // lift is 5 units straight up.
    EXPECT_TRUE(test::sameRotation(car->transform().rotation(), Quaternion::identity()));
}

}  // namespace
}  // namespace engine::testing
