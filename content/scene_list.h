#pragma once

#include "content/mediation_data.h"

namespace engine {
class Engine;
}

namespace content {

// The game's scenes in build order. The intro loads build index 1 and the
// gameplay HUD's Next falls back to the index before "GamePlay", so the order
// is part of the game: intro, splash (which also holds the objects that live
// on across loads), menu, then "GamePlay" at 3, which the gameplay content
// registers right after these.
inline constexpr const char* IntroScene = "Intro";
inline constexpr const char* SplashScene = "Splash";
inline constexpr const char* MenuScene = "MenuScene";
inline constexpr const char* GamePlayScene = "GamePlay";
inline constexpr int IntroBuildIndex = 0;
inline constexpr int SplashBuildIndex = 1;
inline constexpr int MenuBuildIndex = 2;
inline constexpr int GamePlayBuildIndex = 3;

struct GameContent;

// Registers the scenes above on an engine that has none yet, "GamePlay" built
// from the data files of contentFolder() (throws DataError on a faulty file).
// The splash places the mediation controller that `addMediation` adds, or none.
void registerGameScenes(engine::Engine& engine);
void registerGameScenes(engine::Engine& engine, GameContent content,
                        MediationFactory addMediation = {});

}  // namespace content
