#pragma once

#include <string>

#include "content/mediation_data.h"
#include "frontend/StoreLinks.h"
#include "platform/engine/object.h"

class GameManager;
class LevelManager;
class OpenWorldManager;
class SoundManager;
class UiManagerObject;

namespace content {
struct GameContent;
}

namespace content {

// Scene builders: each fills the scene being built.
void buildIntroScene();
// The splash holds the mediation controller when `addController` is set; the
// forced-update panel's button opens the game's page at `storeAddress`.
void buildSplashScene(const MediationData& mediation, const MediationFactory& addController,
                      const std::string& storeAddress);
// The main menu, its dialogs, the garage and the level buttons, from the menu data.
void buildMenuScene(const GameContent& content);
// The pointer's way to the interface; it lives on across loads from the splash.
void buildEventSystem();
// The managers of a built gameplay scene, for whoever looks into the scene
// before its components are created (a test changing a setting).
struct GamePlayParts {
    engine::Ref<UiManagerObject> hud;
    engine::Ref<LevelManager> levels;
    engine::Ref<GameManager> vehicles;
    engine::Ref<OpenWorldManager> openWorld;
};

// The town, the garage, the HUD, the managers and the levels of list 0. Tests
// build their gameplay scenes here too, from small data.
GamePlayParts buildGamePlayScene(const GameContent& content);

// The audio manager's object as the splash holds it: music source on the tagged
// object, effects source on its first child `resource`, the game's clips.
SoundManager& buildSoundManager();

// The mediation controller's object: the controller `addController` adds, with
// the data set on it, the forced-update panel (its button opens the game's page
// at `storeAddress`) and the consent flow. Nothing without a factory.
void buildMediation(const MediationData& data, const MediationFactory& addController,
                    const std::string& storeAddress = StoreLinks::kDefaultStore);

}  // namespace content
