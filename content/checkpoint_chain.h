#pragma once

#include <string>

#include "content/game_content.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace content {

// A chain of gates under one objective object: the checkpoint controller with
// its checkpoints in order, the last one final. Passing the last completes
// the level.
engine::GameObject& buildCheckpointChain(const ObjectiveData& objective, engine::Transform& parent,
                                         const std::string& name);

}  // namespace content
