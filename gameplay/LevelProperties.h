#pragma once

#include "gameplay/LevelObjectiveList.h"
#include "platform/engine/transform.h"

// The older level-root variant, still carried by some level objects; the
// session start never looks it up.
class LevelProperties : public LevelObjectiveList {
  public:
    engine::Ref<engine::Transform> PlayerPosition;
    engine::Ref<engine::Transform> DropPosition;
};
