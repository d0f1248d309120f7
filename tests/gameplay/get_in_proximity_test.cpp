#include <gtest/gtest.h>

#include "gameplay/GameControl.h"
#include "gameplay/TpsTriger.h"
#include "gameplay/handover_fixture.h"
#include "platform/character.h"
#include "platform/physics/box_collider.h"

namespace engine::testing {
namespace {

// The session's vehicle with its get-in handle, the character's proximity
// trigger and the control relay with its get-in button, as the scene has them.
class GetInProximity : public HandOverTest {
  protected:
    GetInProximity()
        : button(GameControl::manager->getInVehicle),
          handle(&car->transform().find("Carhandle")->gameObject()) {}
    void walkTo(Vector3 position) {
        character->transform().setPosition(position);
        seconds(0.1);
    }

    Ref<GameObject> button;
    Ref<GameObject> handle;
};

TEST_F(GetInProximity, StandingAtAHandlePicksItsVehicleAndOffersTheButtonUntilLeaving) {
    ASSERT_EQ(manager().CurrentCar, nullptr);
    walkTo(handle->transform().position() + Vector3{0, -0.4f, 0});
    EXPECT_EQ(manager().CurrentCar, car.get());
    EXPECT_TRUE(shown(button));

    walkTo({-20, 0.1f, 0});
    EXPECT_FALSE(shown(button));
    EXPECT_EQ(manager().CurrentCar, car.get()) << "kept for the get-in";
}

// Getting in deactivates the character at the handle: the end of that contact
// reaches only the vehicle, yet the offer must go with the character.
TEST_F(GetInProximity, GettingInTakesTheOfferBackAndGettingOutAwayLeavesItDown) {
    walkTo(handle->transform().position() + Vector3{0, -0.4f, 0});
    ASSERT_TRUE(shown(button));
    manager().GetInVehicle();
    milliseconds(100);
    ASSERT_EQ(manager().TpsStatus, PlayerStatus::CarDriving);
    EXPECT_FALSE(shown(button)) << "no get-in button while driving";
    seconds(3.0);
    manager().GetOutVehicle();
    walkTo({-20, 0.1f, 0});
    EXPECT_FALSE(shown(button));
}

TEST_F(GetInProximity, NothingIsOfferedWithoutTheCharactersInputOrAVehicleAtTheHandle) {
    GameObject& loose = createObject("LooseHandle");
    loose.setTag("Carhandle");
    GameObject& other = createObject("Kerb");
    other.setTag("Untagged");
    TpsTriger& proximity = *character->getComponent<TpsTriger>();

    proximity.onTriggerStay(loose.addComponent<BoxCollider>());
    proximity.onTriggerStay(other.addComponent<BoxCollider>());
    character->getComponent<CharacterInput>()->setEnabled(false);
    proximity.onTriggerStay(*handle->getComponent<BoxCollider>());
    EXPECT_EQ(manager().CurrentCar, nullptr);
    EXPECT_FALSE(shown(button));
}

}  // namespace
}  // namespace engine::testing
