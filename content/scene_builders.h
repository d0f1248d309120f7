#pragma once

class SoundManager;

namespace content {
struct GameContent;
}

namespace content {

// Scene builders: each fills the scene being built.
void buildIntroScene();
void buildSplashScene();
// The main menu, its dialogs, the garage and the level buttons, from the menu data.
void buildMenuScene(const GameContent& content);
// The pointer's way to the interface; it lives on across loads from the splash.
void buildEventSystem();
// The town, the garage, the HUD, the managers and the levels of list 0.
void buildGamePlayScene(const GameContent& content);

// The audio manager's object as the splash holds it: music source on the tagged
// object, effects source on its first child `resource`, the game's clips.
SoundManager& buildSoundManager();

}  // namespace content
