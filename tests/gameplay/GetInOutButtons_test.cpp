#include "gameplay/GetInOutButtons.h"

#include <gtest/gtest.h>

#include "gameplay/GameControl.h"
#include "gameplay/handover_fixture.h"
#include "platform/engine/scenes.h"
#include "platform/ui/button.h"

namespace engine::testing {
namespace {

// The shipped scene's get-in and get-out buttons, tapped as a player taps them,
// with the character walked to the vehicle's handle.
class GetInOutTaps : public HandOverTest {
  protected:
    GetInOutTaps() { GameControl::driving = false; }

    void walkToHandle() {
        character->transform().setPosition(car->transform().find("Carhandle")->position() +
                                           Vector3{0, -0.4f, 0});
        seconds(0.1);
    }
    static bool tapGetIn() {
        return GameControl::manager->getInVehicle->getComponent<ui::Button>()->click();
    }
    bool tapGetOut() { return tap(hud().panels.CarControle, "GetOutButton"); }
    bool driving() const { return GameManager::Instance->TpsStatus == PlayerStatus::CarDriving; }
    // The scene is built again: the session's vehicle and character are new.
    void sceneReloaded() {
        car = LevelManager::instace->Players.front();
        character = LevelManager::instace->TpsPlayer;
    }
};

TEST_F(GetInOutTaps, TapsSwitchOnlyOnceTheRelaysLockOutHasRunOut) {
    walkToHandle();
    ASSERT_TRUE(tapGetIn());
    milliseconds(100);
    ASSERT_TRUE(driving());
    seconds(1.0);
    EXPECT_TRUE(tapGetOut());
    milliseconds(100);
    EXPECT_TRUE(driving()) << "1 s after the get-in the relay ignores the tap";
    seconds(2.0);
    EXPECT_TRUE(tapGetOut());
    milliseconds(100);
    EXPECT_FALSE(driving()) << "3 s after the get-in";
}

// The relay keeps `driving` for the whole process; a new scene's first get-in
// must still put the player into a vehicle.
TEST_F(GetInOutTaps, AfterTheSceneIsReloadedWhileDrivingTheFirstGetInWorks) {
    engine.registerScene("MenuScene", [] { createObject("Menu"); });
    struct Case {
        const char* way;
        const char* button;  // on the pause panel
        bool backFromTheMenu;
    };
    for (const Case& c : {Case{"restart", "RestartButton", false},
                          Case{"home and play again", "HomeButton", true}}) {
        // The case before ends at the wheel of the new scene's vehicle.
        if (!driving()) {
            walkToHandle();
            ASSERT_TRUE(tapGetIn()) << c.way;
            milliseconds(100);
        }
        ASSERT_TRUE(driving()) << c.way;

        ASSERT_TRUE(tap(hud().panels.CarControle, "PauseButton")) << c.way;
        ASSERT_TRUE(tap(hud().Pause, c.button)) << c.way;
        frames(2);
        if (c.backFromTheMenu) {
            ASSERT_EQ(scenes::active().name(), "MenuScene");
            scenes::loadAsync("GamePlay");
            frames(2);
        }
        ASSERT_EQ(scenes::active().name(), "GamePlay") << c.way;
        ASSERT_TRUE(GameControl::driving) << "the relay's flag outlives the scene";
        sceneReloaded();
        ASSERT_FALSE(driving());

        walkToHandle();
        EXPECT_TRUE(tapGetIn()) << c.way;
        milliseconds(100);
        EXPECT_TRUE(driving()) << c.way;
    }
}

}  // namespace
}  // namespace engine::testing
