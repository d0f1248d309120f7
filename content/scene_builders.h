#pragma once

class SoundManager;

namespace content {

// Scene builders: each fills the scene being built.
void buildIntroScene();
void buildSplashScene();
void buildMenuScene();

// The audio manager's object as the splash holds it: music source on the tagged
// object, effects source on its first child `resource`, the game's clips.
SoundManager& buildSoundManager();

}  // namespace content
