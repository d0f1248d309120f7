#pragma once

#include <vector>

#include "content/game_content.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {
class NavigationMarkers;
}

namespace content {

// The level roots of list 0, hidden until the session start activates the
// chosen one: start points, the objective text and reward, and the objective
// objects in play order, each activating the next when done. Every objective
// is a navigation-marker target.
std::vector<engine::Ref<engine::GameObject>> buildLevels(const std::vector<LevelData>& levels,
                                                         engine::NavigationMarkers& markers);

}  // namespace content
