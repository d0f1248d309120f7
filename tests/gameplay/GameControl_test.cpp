/*
 * Checks the relay that turns get-in and get-out requests into a shared driving flag. An accepted
 * request locks out others for three seconds of game time.
 */
#include "gameplay/GameControl.h"

#include "engine/engine_fixture.h"
#include "platform/engine/time.h"

namespace engine::testing {
namespace {

class Relay : public EngineTest {
  protected:
    Relay() {
        // The flag is static, so a value left by an earlier test would carry into this one.
        GameControl::driving = false;
        relay = createObject("GameControl").addComponent<GameControl>();
    }
    Ref<GameControl> relay;
};

TEST_F(Relay, IsTheLiveRelayInTouchModeOnceCreated) {
    EXPECT_EQ(GameControl::manager, relay.get());
    EXPECT_EQ(relay->controlMode, ControlMode::touch);
}

TEST_F(Relay, RequestsWithinThreeSecondsOfAnAcceptedOneAreIgnored) {
    relay->GetInVehicle();
    EXPECT_TRUE(GameControl::driving);
    seconds(1.0);
    relay->GetOutVehicle();
    EXPECT_TRUE(GameControl::driving) << "1 s after the get-in";
    // The refused request at 1 s did not restart the lock-out: this one comes only 2.5 s after it,
    // yet is accepted.
    seconds(2.5);
    relay->GetOutVehicle();
    EXPECT_FALSE(GameControl::driving) << "3.5 s after the get-in";
    seconds(1.0);
    relay->GetInVehicle();
    EXPECT_FALSE(GameControl::driving) << "the get-out started a lock-out of its own";
}

TEST_F(Relay, ThePausedGameHoldsTheLockOut) {
    relay->GetInVehicle();
    Time::setTimeScale(0.0f);
    // Five seconds of frames pass, but at time scale zero none of them count towards the three.
    seconds(5.0);
    relay->GetOutVehicle();
    EXPECT_TRUE(GameControl::driving);
    Time::setTimeScale(1.0f);
    seconds(3.1);
    relay->GetOutVehicle();
    EXPECT_FALSE(GameControl::driving);
}

}  // namespace
}  // namespace engine::testing
