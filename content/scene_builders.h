#pragma once

#include "content/mediation_data.h"

class SoundManager;

namespace content {
struct GameContent;
}

namespace content {

// Scene builders: each fills the scene being built.
void buildIntroScene();
// The splash holds the mediation controller when `addController` is set.
void buildSplashScene(const MediationData& mediation, const MediationFactory& addController);
void buildMenuScene();
// The town, the garage, the HUD, the managers and the levels of list 0.
void buildGamePlayScene(const GameContent& content);

// The audio manager's object as the splash holds it: music source on the tagged
// object, effects source on its first child `resource`, the game's clips.
SoundManager& buildSoundManager();

// The mediation controller's object: the controller `addController` adds, with
// the data set on it, the forced-update panel and the consent flow. Nothing
// without a factory.
void buildMediation(const MediationData& data, const MediationFactory& addController);

}  // namespace content
