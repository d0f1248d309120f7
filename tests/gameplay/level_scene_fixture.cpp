/*
 * Rebuilds the gameplay scene from small data on every load and keeps `scene` pointing at the
 * newest parts. The constructor registers the builder and makes the sound manager, which is not
 * rebuilt; startLevel stores the choices, loads and runs one frame.
 */
#include "gameplay/level_scene_fixture.h"

#include <utility>

#include "content/scene_builders.h"
#include "gameplay/Countdowntimer.h"
#include "platform/engine/scenes.h"
#include "state/PrefsManager.h"
#include "support/small_game.h"

namespace engine::testing {

LevelSceneTest::LevelSceneTest() {
    engine.registerScene("GamePlay", [this] { build(); });
    content::buildSoundManager();
}

void LevelSceneTest::startLevel(const std::string& mode, int list, int level,
                                std::function<void()> dress) {
    PrefsManager::SetGameMode(mode);
    PrefsManager::SetLevelMode(list);
    PrefsManager::SetCurrentLevel(level);
    // Stored before the load because build() calls it from there. A start without `dress` replaces
    // the earlier function with an empty one, which build() skips.
    dress_ = std::move(dress);
    scenes::loadAsync("GamePlay");
    frames(1);
}

int LevelSceneTest::progressionEvents(const std::string& status) const {
    int count = 0;
    for (const nlohmann::json& event : services.analytics.events()) {
        // An event lacking either field reads as an empty string, so it is passed over without an
        // exception.
        if (event.value("event", "") == "progression" && event.value("status", "") == status) {
            ++count;
        }
    }
    return count;
}

void LevelSceneTest::build() {
    const content::GamePlayParts built = content::buildGamePlayScene(
        testing_support::smallGame({.levels = kLevels, .objectives = 0}));
    scene = {};
    scene.hud = built.hud;
    scene.navigationCanvas = built.levels->canvashud;
    scene.tpsCamera = built.levels->Tpscamera;
    scene.vehicle = built.levels->Players.front();
    scene.countdownText = built.hud->AdPanel->getComponent<Countdowntimer>()->countdountext;
    if (dress_) dress_();
}

}  // namespace engine::testing
