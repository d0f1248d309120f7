/*
 * Loads the shipped game content, plays real sessions in the gameplay scene and checks what the
 * scene holds once it runs. The fixture loads the content and registers the scenes with it; play()
 * then writes the session into PrefsManager, loads the scene and lets a second of frames pass. The
 * tests read UiManagerObject, LevelManager and OpenWorldManager through their static instances, so
 * play() has to come first. One test compares HUD, vehicles and levels with the loaded content,
 * and a parameterized one starts sessions in both modes and measures how far the vehicle and the
 * character stand from their start points.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/content_loader.h"
#include "content/scene_list.h"
#include "driving/BrakeEmissionController.h"
#include "driving/Rotate.h"
#include "driving/RotateObject.h"
#include "driving/Rotatee.h"
#include "driving/Rotateee.h"
#include "driving/fpsDisplay.h"
#include "gameplay/AddRigidbody.h"
#include "gameplay/CarShadow.h"
#include "gameplay/DoorControler.h"
#include "gameplay/Forwater.h"
#include "gameplay/GameControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OpenWorldManager.h"
#include "gameplay/TimeController.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleNitrous.h"
#include "gameplay/VehicleProperties.h"
#include "gameplay/hornbtn.h"
#include "platform/character.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/physics/collider.h"
#include "platform/traffic.h"
#include "state/PrefsManager.h"
#include "support/game_test.h"

namespace {

class GamePlaySceneTest : public testing_support::GameTest {
  protected:
    // The content is loaded in the initializer so that it is there when the body registers the
    // scenes with it. It stays a member because the tests take their expected counts and limits
    // from the same data.
    GamePlaySceneTest() : game(content::loadGameContent(content::contentFolder())) {
        content::registerGameScenes(engine, game);
    }

    // The load call carries nothing but the scene's name, so the session travels through the
    // preferences and has to be written before it. level counts from 1, while vehicle is an index
    // from 0 into LevelManager's Players.
    void play(const std::string& mode, int level, int vehicle) {
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetSelectedPlayerValue(vehicle);
        engine::scenes::loadAsync(content::GamePlayScene);
        // The load is asynchronous: frames have to run before the new scene is active and its
        // objects can be read.
        engine.runFor(1.0, kFrame);
    }

    // Distance on the ground. The height is zeroed, so a body standing above or below its point
    // still counts as in place: an offset of (3, 7, 4) gives 5.
    static float apart(const engine::GameObject& object, const engine::Transform& point) {
        engine::Vector3 d = object.transform().position() - point.position();
        d.y = 0;
        return d.magnitude();
    }

    content::GameContent game;
};

TEST_F(GamePlaySceneTest, TheSceneCarriesEveryPartTheSessionReaches) {
    play(PrefsManager::LevelModeValue, 1, 0);
    const UiManagerObject& hud = *UiManagerObject::instance;
    for (const auto& panel :
         {hud.ObjectivePannel, hud.Pause, hud.Fail, hud.Complete, hud.Loading, hud.OutOfFuel,
          hud.error, hud.AdPanel, hud.AdBrakepanel, hud.blankimage, hud.fadeimage, hud.TimeBar,
          hud.Mobile, hud.MobileOnBtn, hud.CheckPointEffect, hud.FinalCheckPointEffect,
          hud.panels.CarControle, hud.panels.TpsControle, hud.panels.RateUsPanel}) {
        EXPECT_TRUE(panel);
    }
    EXPECT_EQ(hud.TotalLevels, static_cast<int>(game.levels.size()));
    const auto& limits = hud.TimeBar->getComponent<TimeController>()->timeToCompleteLevels;
    // Both lists run in level order and the loop below indexes them together, so unequal sizes
    // must stop the test here.
    ASSERT_EQ(limits.size(), game.levels.size());
    for (std::size_t i = 0; i < limits.size(); ++i) EXPECT_EQ(limits[i], game.levels[i].timeLimit);
    // Stops the test if the manager is absent; the && keeps getInVehicle from being read through
    // an empty reference.
    ASSERT_TRUE(GameControl::manager && GameControl::manager->getInVehicle);

    const LevelManager& manager = *LevelManager::instace;
    ASSERT_EQ(manager.Players.size(), game.town.vehicles.size());
    for (const auto& car : manager.Players) {
        // The handle is looked up by name and then checked for its tag as well, since the two are
        // set separately and either could be lost alone.
        const engine::Transform* handle = car->transform().find("Carhandle");
        ASSERT_NE(handle, nullptr) << car->name();
        EXPECT_EQ(handle->gameObject().tag(), "Carhandle");
        EXPECT_TRUE(handle->gameObject().getComponent<engine::Collider>()->isTrigger());
        const auto* vehicle = car->getComponent<VehicleProperties>();
        EXPECT_TRUE(vehicle->TpsPosition && vehicle->DefaultCarPosition) << car->name();
        EXPECT_NE(car->getComponent<CarShadow>(), nullptr) << car->name();
        EXPECT_NE(car->getComponent<VehicleNitrous>(), nullptr) << car->name();
        const auto* brakeLights = car->getComponent<BrakeEmissionController>();
        ASSERT_NE(brakeLights, nullptr) << car->name();
        // The controller has to be the one on this same car; a link to another vehicle's
        // controller would fail the comparison.
        EXPECT_EQ(brakeLights->carController, car->getComponent<engine::VehicleController>());
        EXPECT_TRUE(brakeLights->emissionMaterial) << car->name();
        EXPECT_NE(vehicle->ConeEffect->getComponent<Rotatee>(), nullptr) << car->name();
    }
    EXPECT_EQ(manager.Levels.size(), game.levels.size());
    EXPECT_EQ(engine::findObjectsOfType<engine::TrafficCar>().size(), 20u);
    EXPECT_EQ(engine::findObjectsOfType<Forwater>().size(), 1u);
    EXPECT_FALSE(engine::findObjectsOfType<DoorControler>().empty());
    EXPECT_FALSE(engine::findObjectsOfType<AddRigidbody>().empty());
    EXPECT_NE(engine::findWithTag("Coin"), nullptr);
    EXPECT_FALSE(engine::findObjectsOfType<RotateObject>().empty()) << "the coins' faces";
    // The level's objectives and gates, each with its spinning marker.
    for (const auto& objective : manager.CurrentLevelProperties->LevelObjective) {
        // Either kind of spinner will do, and the true argument searches hidden children too, so
        // an objective whose turn has not come yet is still checked.
        const bool marked = objective->getComponentInChildren<Rotateee>(true) ||
                            objective->getComponentInChildren<Rotate>(true);
        EXPECT_TRUE(marked) << objective->name();
    }
    // The HUD's horn and frame readout.
    EXPECT_NE(hud.panels.CarControle->getComponentInChildren<hornbtn>(true), nullptr);
    EXPECT_NE(engine::findFirstObjectOfType<fpsDisplay>(), nullptr);
}

// One session to start: a PrefsManager mode value, a level counted from 1 and a vehicle index
// counted from 0.
struct Start {
    const char* mode;
    int level;
    int vehicle;
};

// Joins the scene fixture to the parameter, so each Start gets a newly loaded scene of its own.
class SessionStart : public GamePlaySceneTest, public testing::WithParamInterface<Start> {};

// The chosen vehicle and the character wake at the level's (or the open world's)
// start points, ready to play; the other garage vehicles stay parked away.
TEST_P(SessionStart, PlacesTheChosenVehicleAndTheCharacter) {
    const Start& start = GetParam();
    play(start.mode, start.level, start.vehicle);
    const LevelManager& manager = *LevelManager::instace;
    // mode is a plain character pointer; the std::string makes this a comparison of text rather
    // than of addresses.
    const bool free = std::string(start.mode) == PrefsManager::FreeModeValue;
    // The open world has one pair of start points, while a level brings its own. Levels is indexed
    // from 0, so level 10 is read from Levels[9].
    const engine::Transform& carPoint =
        free ? *OpenWorldManager::Instance->CarPostiom
             : *manager.Levels[start.level - 1]->getComponent<FW_LevelProperties>()->CarPosition;
    const engine::Transform& tpsPoint =
        free ? *OpenWorldManager::Instance->TpsPosition
             : *manager.Levels[start.level - 1]->getComponent<FW_LevelProperties>()->TpsPosition;
    const engine::GameObject& car = *manager.Players[start.vehicle];
    EXPECT_TRUE(car.activeSelf());
    // Half a unit of slack, because a second of play has already run since the vehicle was placed.
    EXPECT_LT(apart(car, carPoint), 0.5f);
    EXPECT_LT(apart(*manager.TpsPlayer, tpsPoint), 0.5f);
    EXPECT_TRUE(manager.TpsPlayer->getComponent<engine::CharacterInput>()->enabled());
    for (std::size_t i = 0; i < manager.Players.size(); ++i) {
        if (static_cast<int>(i) != start.vehicle) {
            EXPECT_FALSE(manager.Players[i]->activeSelf());
        }
    }
    // The open world's object has to be on in free mode and off in level mode, so one comparison
    // covers both.
    EXPECT_EQ(manager.FreeMode->activeSelf(), free);
}

// Levels 1 and 10 with vehicles 0 and 3 show that both numbers are really followed. In the free
// session the level plays no part in the choice of start points.
INSTANTIATE_TEST_SUITE_P(Modes, SessionStart,
                         testing::Values(Start{PrefsManager::LevelModeValue, 1, 0},
                                         Start{PrefsManager::LevelModeValue, 10, 3},
                                         Start{PrefsManager::FreeModeValue, 1, 2}));

}  // namespace
