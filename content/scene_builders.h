#pragma once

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
void buildSplashScene();
void buildMenuScene();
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

}  // namespace content
