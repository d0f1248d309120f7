#pragma once

#include "gameplay/LevelObjectiveList.h"
#include "platform/engine/transform.h"

// The objective list on each level root, with the level's start points and reward.
class FW_LevelProperties : public LevelObjectiveList {
  public:
    engine::Ref<engine::Transform> TpsPosition;
    engine::Ref<engine::Transform> CarPosition;
    // Coins for completing the level: shown on the HUD, paid by the result panel.
    int LevelReward = 0;
};
