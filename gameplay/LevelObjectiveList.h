#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// What both level-root components share: the level's objectives in play order,
// stepped through by the scene's objective objects. When the last one is done
// the HUD shows the level as complete.
class LevelObjectiveList : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> LevelObjective;
    int currentobjective = 0;
    std::string LevelStatment;
    // Shuffle the objectives each time the level root is activated.
    bool freemode = false;
    // Scene data only: the level's time limit is the level timer's.
    float Time = 0.0f;

    // One objective done. Completes the level on the call that reaches the
    // number of objectives, once; the next objective object is activated by the
    // scene, not here.
    void Nextobjective();
    // In-place Fisher-Yates shuffle on the engine's random generator.
    static void reshuffle(std::vector<engine::Ref<engine::GameObject>>& texts);

  protected:
    void onEnable() override;
};
