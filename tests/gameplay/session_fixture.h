#pragma once

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "gameplay/FW_LevelProperties.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OpenWorldManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "runtime/preferences/memory_preference_store.h"
#include "state/PrefsManager.h"

namespace engine::testing {

// A fresh preference store for each test. A base of the fixture, so it outlives
// the engine, whose shutdown still runs hooks.
struct FreshPreferences {
    FreshPreferences() { installPreferences(&store); }
    ~FreshPreferences() { installPreferences(nullptr); }
    MemoryPreferenceStore store;
};

// A small gameplay scene: the HUD with every panel, the level bootstrap with
// `levelCount` levels of three objectives, two vehicles, the character, the open world
// and its start points. Registered as build index 1, after "MenuScene".
class SessionTest : public FreshPreferences, public EngineTest {
  protected:
    static constexpr int kObjectives = 3;

    SessionTest() {
        engine.registerScene("MenuScene", [] { createObject("Menu"); });
        engine.registerScene("GamePlay", [this] { buildGamePlay(); });
    }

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

    // What the builder made, for the tests to look at. Settings a test wants
    // different are set before startSession().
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
    int levelCount = 3;
    bool cutScene = false;
    bool shuffledLevel = false;
    int totalLevels = 10;

  private:
    void buildGamePlay();
    void buildHud();
    void buildLevels(LevelManager& manager);
};

}  // namespace engine::testing
