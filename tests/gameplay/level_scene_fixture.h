#pragma once

#include <functional>
#include <string>

#include "engine/engine_fixture.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/session_fixture.h"
#include "platform/engine/objects.h"
#include "platform/rendering/camera.h"

namespace engine::testing {

// The shipped gameplay scene built from small data, where the level timers and
// triggers are tried: the HUD with its panels, effects and ad countdown, the
// level bootstrap with its third-person camera and navigation canvas, levels
// without objectives (so level mode prepares a level quietly), and the audio
// manager, kept across loads as the boot scene leaves it. Each test builds the
// pieces it tries into the scene through `dress`, so they are created with it.
class LevelSceneTest : public SessionServices, public EngineTest {
  protected:
    static constexpr int kLevels = 3;

    LevelSceneTest();

    // Stores the player's choices as the menu would, then loads the scene.
    void startLevel(const std::string& mode, int list, int level, std::function<void()> dress = {});

    UiManagerObject& hud() const { return *UiManagerObject::instance; }
    LevelManager& bootstrap() const { return *LevelManager::instace; }
    static bool shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // Progression events sent with this status ("fail", "complete").
    int progressionEvents(const std::string& status) const;

    // What the builder made; within `dress` the HUD is reached through here,
    // as its instance is set only once the scene is created.
    struct SceneParts {
        Ref<UiManagerObject> hud;
        Ref<GameObject> navigationCanvas;
        Ref<Camera> tpsCamera;
        // The session's vehicle: garage vehicle 0.
        Ref<GameObject> vehicle;
        // The ad countdown's text, on the HUD's AdPanel.
        Ref<ui::Text> countdownText;
    } scene;

  private:
    void build();

    std::function<void()> dress_;
};

}  // namespace engine::testing
