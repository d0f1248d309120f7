#include "gameplay/level_scene_fixture.h"

#include <utility>

#include "content/scene_builders.h"
#include "gameplay/Countdowntimer.h"
#include "platform/audio.h"
#include "platform/engine/scenes.h"
#include "state/PrefsManager.h"
#include "support/hidden_object.h"

namespace engine::testing {

using testing_support::hidden;

LevelSceneTest::LevelSceneTest() {
    engine.registerScene("GamePlay", [this] { build(); });
    content::buildSoundManager();
}

void LevelSceneTest::startLevel(const std::string& mode, int list, int level,
                                std::function<void()> dress) {
    PrefsManager::SetGameMode(mode);
    PrefsManager::SetLevelMode(list);
    PrefsManager::SetCurrentLevel(level);
    dress_ = std::move(dress);
    scenes::loadAsync("GamePlay");
    frames(1);
}

int LevelSceneTest::progressionEvents(const std::string& status) const {
    int count = 0;
    for (const nlohmann::json& event : services.analytics.events()) {
        if (event.value("event", "") == "progression" && event.value("status", "") == status) {
            ++count;
        }
    }
    return count;
}

void LevelSceneTest::build() {
    scene = {};
    buildHud();
    buildBootstrap();
    if (dress_) dress_();
}

void LevelSceneTest::buildHud() {
    GameObject& root = createObject("HUD");
    UiManagerObject& manager = root.addComponent<UiManagerObject>();
    scene.hud = manager;
    Transform* at = &root.transform();
    manager.panels.CarControle = createObject("CarControle", at);
    manager.panels.TpsControle = createObject("TpsControle", at);
    manager.Fail = hidden("Fail", at);
    manager.Complete = hidden("Complete", at);
    manager.TimeBar = createObject("TimeBar", at);
    manager.AdBrakepanel = hidden("AdBrakepanel", at);
    manager.CheckPointEffect = hidden("CheckPointEffect", at);
    manager.FinalCheckPointEffect = hidden("FinalCheckPointEffect", at);
    manager.CheckPointCollectSound =
        createObject("CheckPointCollectSound", at).addComponent<AudioSource>();
    manager.CheckPointCollectSound->setClip({"checkpoint_collect", 0.5f});

    manager.AdPanel = hidden("AdPanel", at);
    Countdowntimer& countdown = manager.AdPanel->addComponent<Countdowntimer>();
    scene.countdownText = countdown.countdountext =
        createObject("CountdownText", &manager.AdPanel->transform()).addComponent<ui::Text>();
}

// Level roots without objectives, so level mode prepares a level quietly.
void LevelSceneTest::buildBootstrap() {
    GameObject& root = createObject("LevelManager");
    LevelManager& manager = root.addComponent<LevelManager>();
    for (int n = 1; n <= kLevels; ++n) {
        manager.Levels.push_back(hidden("Level" + std::to_string(n), nullptr));
        manager.Levels.back()->addComponent<FW_LevelProperties>();
    }
    manager.SelectedPlayer = scene.vehicle = hidden("Vehicle", nullptr);
    manager.Players.push_back(scene.vehicle);
    manager.canvashud = scene.navigationCanvas = createObject("NavigationCanvas");
    manager.Tpscamera = scene.tpsCamera = createObject("TpsCamera").addComponent<Camera>();
}

}  // namespace engine::testing
