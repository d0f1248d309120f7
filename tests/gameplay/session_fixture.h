#pragma once

#include <string>
#include <vector>

#include "content/scene_builders.h"
#include "engine/engine_fixture.h"
#include "gameplay/FW_LevelProperties.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OpenWorldManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/services/stand_in_services.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"
#include "support/FakeAds.h"
#include "support/small_game.h"

namespace engine::testing {

// A fresh preference store and fresh service stand-ins for each test. A base of
// the fixture, so they outlive the engine, whose shutdown still runs hooks.
struct SessionServices {
    SessionServices() { installPreferences(&store); }
    ~SessionServices() { installPreferences(nullptr); }

    // The ad facade, kept across loads as the mediation controller is.
    static testing_support::FakeAds& addAds() {
        GameObject& mediation = createObject("Mediation");
        keepAcrossSceneLoads(mediation);
        return mediation.addComponent<testing_support::FakeAds>();
    }
    // The player's tap on the named button anywhere under `panel`; false when it did nothing.
    static bool tap(const Ref<GameObject>& panel, const std::string& button);

    MemoryPreferenceStore store;
    StandInServices services;
};

// The shipped gameplay scene built from small data (testing_support::smallGame):
// `game.levels` levels of three far-off objectives, two garage vehicles, the
// character, the open world. Registered as build index 1, after "MenuScene".
// The audio manager is there from the start, kept across loads as the boot
// scene leaves it.
class SessionTest : public SessionServices, public EngineTest {
  protected:
    static constexpr int kObjectives = 3;

    SessionTest() {
        engine.registerScene("MenuScene", [] { createObject("Menu"); });
        engine.registerScene("GamePlay", [this] { buildGamePlay(); });
        content::buildSoundManager();
    }

    AudioSource& music() { return *SoundManager::Instance->getComponent<AudioSource>(); }
    AudioSource& effects() {
        return *SoundManager::Instance->resource->getComponent<AudioSource>();
    }
    // The progression events sent so far, as "status name score".
    std::vector<std::string> progression() const;

    // Stores the player's choices as the menu would, then loads the scene.
    void startSession(const std::string& mode, int list, int level, int vehicle = 0) {
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetLevelMode(list);
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetSelectedPlayerValue(vehicle);
        scenes::loadAsync("GamePlay");
        frames(1);
    }

    LevelManager& level() { return *LevelManager::instace; }
    UiManagerObject& hud() { return *UiManagerObject::instance; }
    bool shown(const Ref<GameObject>& object) const { return object && object->activeSelf(); }

    // What the builder made, for the tests to look at.
    struct SceneParts {
        Ref<GameObject> hud;
        std::vector<Ref<GameObject>> levels;
        std::vector<Ref<GameObject>> vehicles;
        Ref<GameObject> character;
        Ref<GameObject> freeMode;
        Ref<GameObject> navigationCanvas;
        Ref<Transform> freeCarPoint;
        Ref<Transform> freeCharacterPoint;
    } scene;
    // Settings a test wants different are set before startSession().
    testing_support::SmallGameDef game{.levels = 3, .objectives = kObjectives};
    bool cutScene = false;
    bool shuffledLevel = false;
    int totalLevels = 10;

  private:
    void buildGamePlay();
};

}  // namespace engine::testing
