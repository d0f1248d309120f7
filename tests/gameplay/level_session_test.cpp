/*
 * Starts sessions from stored choices and checks which level, vehicle and character come in, where
 * they stand and when they appear, then how objectives advance. Levels are stored counting from 1
 * and vehicles from 0. Free mode places everything at once, while a level waits half a second, so
 * the tests step time before they look. Scene options such as shuffledLevel and cutScene take
 * effect only if set before startSession, and a test that overrides the memory size clears it
 * again.
 */
#include "gameplay/session_fixture.h"
#include "platform/character.h"
#include "platform/physics/rigid_body.h"
#include "runtime/device/system_memory.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

class LevelSession : public SessionTest {};

// Ready to drive and to walk: bodies under physics, the vehicle at rest.
void expectReady(const GameObject& vehicle, const GameObject& character) {
    const RigidBody& body = *vehicle.getComponent<RigidBody>();
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(body.angularVelocity(), Vector3::zero());
    // The vertical speed is not compared, since a body under physics may already be falling.
    EXPECT_EQ(body.velocity().x, 0.0f);
    EXPECT_FALSE(character.getComponent<RigidBody>()->isKinematic());
    EXPECT_TRUE(character.getComponent<CharacterInput>()->enabled());
}

void expectAt(const GameObject& object, const Transform& point) {
    const Vector3 p = object.transform().position();
    const Vector3 q = point.position();
    // Height is left out because physics may have moved the object up or down since it was placed.
    EXPECT_NEAR(p.x, q.x, 1e-4);
    EXPECT_NEAR(p.z, q.z, 1e-4);
    EXPECT_NEAR(object.transform().eulerAngles().y, point.eulerAngles().y, 1e-2);
}

TEST_F(LevelSession, FreeModePlacesAtTheOpenWorldPointsAtOnceAndShowsNoObjective) {
    // Level 2 is stored but no level root may appear in free mode; vehicle 1 is honoured and is
    // the second in the list.
    startSession("free", 0, 2, 1);
    EXPECT_TRUE(shown(scene.freeMode));
    EXPECT_EQ(level().SelectedPlayer, scene.vehicles[1]);
    EXPECT_TRUE(shown(scene.vehicles[1]));
    EXPECT_TRUE(shown(scene.character));
    expectAt(*scene.vehicles[1], *scene.freeCarPoint);
    expectAt(*scene.character, *scene.freeCharacterPoint);
    // The orbit camera takes over from where the session put it: it looks the
    // character's way from behind.
    EXPECT_NEAR(level().Tpscamera->transform().eulerAngles().y,
                scene.freeCharacterPoint->eulerAngles().y, 1e-2);
    expectReady(*scene.vehicles[1], *scene.character);
    for (const Ref<GameObject>& root : scene.levels) EXPECT_FALSE(shown(root));

    // Two seconds is far beyond the half second a level takes to show its objective, so a late
    // panel would be caught.
    seconds(2.0);
    EXPECT_FALSE(shown(hud().ObjectivePannel));
    EXPECT_EQ(hud().ObjectiveText->text(), "");
}

TEST_F(LevelSession, LevelModeStartsTheStoredLevelAndItsObjectiveAfterHalfASecond) {
    startSession("challange", 0, 2, 0);
    const Ref<GameObject>& root = scene.levels[1];
    EXPECT_TRUE(shown(root));
    // The stored level 2 becomes index 1 here, while the objective text further down still shows
    // the number 2.
    EXPECT_EQ(level().CurrentLevel, 1);
    EXPECT_EQ(level().CurrentLevelProperties, root->getComponent<FW_LevelProperties>());
    EXPECT_TRUE(shown(level().CurrentLevelProperties->LevelObjective[0]));
    EXPECT_FALSE(shown(level().CurrentLevelProperties->LevelObjective[1]));
    // Placing comes before showing: both already stand at the level's points while the vehicle is
    // still inactive.
    expectAt(*scene.vehicles[0], *level().CurrentLevelProperties->CarPosition);
    expectAt(*scene.character, *level().CurrentLevelProperties->TpsPosition);
    EXPECT_FALSE(shown(scene.freeMode));
    // The vehicle and the character come in after the 500 ms wait, in real time.
    EXPECT_FALSE(shown(scene.vehicles[0]));

    seconds(0.4);
    EXPECT_FALSE(shown(hud().ObjectivePannel));
    EXPECT_FALSE(shown(scene.vehicles[0]));
    // The body stays kinematic during the wait, so physics cannot move it from its place;
    // expectReady checks that it is released afterwards.
    EXPECT_TRUE(scene.vehicles[0]->getComponent<RigidBody>()->isKinematic());
    // Now 0.55 seconds have passed, just over the 500 ms wait.
    seconds(0.15);
    EXPECT_TRUE(shown(scene.vehicles[0]));
    EXPECT_TRUE(shown(scene.character));
    expectReady(*scene.vehicles[0], *scene.character);
    EXPECT_TRUE(shown(hud().ObjectivePannel));
    EXPECT_EQ(hud().ObjectiveText->text(), "Objective of level 2");
    // Neither control set nor the navigation canvas may show behind the objective panel.
    EXPECT_FALSE(shown(hud().panels.CarControle));
    EXPECT_FALSE(shown(hud().panels.TpsControle));
    EXPECT_FALSE(shown(scene.navigationCanvas));
}

TEST_F(LevelSession, TheLevelWaitRunsInRealTimeWhileTheObjectiveWaitsForGameTime) {
    startSession("challange", 0, 1, 0);
    // Stopping game time right after the start separates the two waits, which otherwise end
    // together.
    Time::setTimeScale(0);
    seconds(0.6);
    EXPECT_TRUE(shown(scene.vehicles[0]));
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the session start let the game run
    // The level wait ended at 0.5 seconds and set time running, so the objective has had only
    // about 0.1 seconds of game time. The next step brings that to about 0.6, past its half
    // second.
    EXPECT_FALSE(shown(hud().ObjectivePannel));
    seconds(0.5);
    EXPECT_TRUE(shown(hud().ObjectivePannel));
}

TEST_F(LevelSession, OnlyLowerCaseFreeIsFreeModeAndOnlyListZeroPreparesALevel) {
    struct Case {
        const char* mode;
        int list;
        bool levelShown;
        bool vehicleShown;
    };
    const Case cases[] = {
        {"Free", 0, true, true},
        {"challange", 0, true, true},
        // Another list prepares nothing; with no vehicle set on the component none comes in.
        {"Free", 1, false, false},
        {"challange", 2, false, false},
    };
    for (const Case& c : cases) {
        startSession(c.mode, c.list, 1, 0);
        // Long enough for both waits, so whatever is still hidden is not merely late.
        seconds(1.0);
        EXPECT_FALSE(shown(scene.freeMode)) << c.mode << " list " << c.list;
        EXPECT_EQ(shown(scene.levels[0]), c.levelShown) << c.mode << " list " << c.list;
        EXPECT_EQ(shown(scene.vehicles[0]), c.vehicleShown) << c.mode << " list " << c.list;
        EXPECT_EQ(shown(scene.character), c.vehicleShown) << c.mode << " list " << c.list;
    }
}

TEST_F(LevelSession, StoredIndicesOutsideTheSceneFallBackAndStayStored) {
    struct Case {
        int level;
        int vehicle;
        const char* logged;
    };
    // A bad index falls back without touching the other one: level 4 with vehicle 1 plays level 1
    // in vehicle 1, and level 2 with vehicle 2 plays level 2 in vehicle 0.
    const Case cases[] = {
        {0, 0, "stored level 0 is outside 1 to 3; playing level 1"},
        {4, 1, "stored level 4 is outside 1 to 3; playing level 1"},
        {2, 2, "stored vehicle 2 is outside 0 to 1; using vehicle 0"},
        {2, -1, "stored vehicle -1 is outside 0 to 1; using vehicle 0"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, opened before the session starts, so a message from an
        // earlier row cannot satisfy this one.
        LogCapture log;
        startSession("challange", 0, c.level, c.vehicle);
        seconds(1.0);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        const bool levelInRange = c.level >= 1 && c.level <= game.levels;
        const bool vehicleInRange = c.vehicle >= 0 && c.vehicle < 2;
        EXPECT_TRUE(shown(scene.levels[levelInRange ? c.level - 1 : 0])) << c.logged;
        EXPECT_TRUE(shown(scene.vehicles[vehicleInRange ? c.vehicle : 0])) << c.logged;
        // The fallback serves this session only; the stored choice keeps its value even when it is
        // out of range.
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.level);
        EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), c.vehicle);
    }
}

TEST_F(LevelSession, TheLastObjectiveCompletesTheLevelOnce) {
    startSession("challange", 0, 1, 0);
    FW_LevelProperties& objectives = *level().CurrentLevelProperties;
    int completions = 0;
    hud().Complete->setActive(false);
    // One call more than there are objectives. With three of them, calls 1 and 2 show nothing,
    // call 3 completes the level and call 4 must not complete it again.
    for (int call = 1; call <= kObjectives + 1; ++call) {
        objectives.Nextobjective();
        if (shown(hud().Complete)) {
            ++completions;
            EXPECT_EQ(call, kObjectives);
            // Put away so that a panel left up is not counted as a second completion.
            hud().Complete->setActive(false);
        }
    }
    EXPECT_EQ(completions, 1);
    // Advancing does not activate the next objective: the scene's objects do that.
    EXPECT_FALSE(shown(objectives.LevelObjective[1]));
}

TEST_F(LevelSession, ObjectivesAreShuffledOnlyOnALevelMarkedFreemode) {
    for (bool shuffle : {false, true}) {
        shuffledLevel = shuffle;
        std::vector<std::string> designed;
        for (int i = 1; i <= kObjectives; ++i) {
            designed.push_back("Level1 Objective" + std::to_string(i));
        }
        std::vector<std::string> seen;
        // Several sessions: three objectives come out in the designed order one time in six.
        bool reordered = false;
        // Six shuffles that all keep the designed order would happen once in 46656 tries, so a
        // shuffled level practically always shows itself. An unmarked level has to keep the order
        // in all six runs.
        for (int run = 0; run < 6 && !reordered; ++run) {
            startSession("challange", 0, 1, 0);
            seen.clear();
            for (const Ref<GameObject>& o : level().CurrentLevelProperties->LevelObjective) {
                seen.push_back(o->name());
            }
            reordered = seen != designed;
            // Sorting a copy shows that the shuffle neither loses nor repeats an objective, as the
            // designed names are already in sorted order.
            std::vector<std::string> sorted = seen;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, designed);
            // The active objective is the first one after shuffling, so the order has to be
            // settled before it is activated.
            EXPECT_TRUE(shown(level().CurrentLevelProperties->LevelObjective[0]));
        }
        EXPECT_EQ(reordered, shuffle);
    }
}

TEST(LevelSessionFarClip, FollowsTheDeviceMemoryTable) {
    struct Case {
        int megabytes;
        int far;
    };
    // Each limit has to be exceeded: 3501 gives 250 but 3500 only 200. A size of 0 falls into the
    // lowest step.
    const Case cases[] = {{3501, 250}, {3500, 200}, {2501, 200}, {2500, 150},
                          {1201, 150}, {1200, 100}, {0, 100}};
    // A plain TEST has no fixture to supply the engine, so it is made here before the first
    // object.
    Engine engine;
    OpenWorldManager& world = createObject("OpenWorld").addComponent<OpenWorldManager>();
    for (const Case& c : cases) {
        overrideSystemMemorySize(c.megabytes);
        EXPECT_EQ(world.getFar(), c.far) << c.megabytes << " MB";
    }
    overrideSystemMemorySize(std::nullopt);
}

TEST_F(LevelSession, TheOpeningCutSceneHidesTheHudUntilShortlyBeforeItsEnd) {
    // 3000 lies between the limits of 2500 and 3500, which gives the far plane of 200 checked at
    // the end.
    overrideSystemMemorySize(3000);
    cutScene = true;
    startSession("free", 0, 1, 0);
    OpenWorldManager& world = *OpenWorldManager::Instance;
    EXPECT_TRUE(shown(world.Timeline));
    EXPECT_TRUE(world.Director->isPlaying());
    EXPECT_FALSE(shown(scene.navigationCanvas));
    seconds(4.0);
    EXPECT_TRUE(shown(world.Timeline));
    seconds(0.2);  // the 5 s cut-scene ends at 4.1 s
    EXPECT_FALSE(shown(world.Timeline));
    EXPECT_TRUE(shown(scene.navigationCanvas));
    EXPECT_EQ(level().Tpscamera->farClipPlane(), 200.0f);
    overrideSystemMemorySize(std::nullopt);
}

}  // namespace
}  // namespace engine::testing
