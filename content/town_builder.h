#pragma once

#include "content/game_content.h"

namespace content {

// The open town every session plays in: ground, blocks, the lake's water
// volume, doors, toppling props, coins along the roads and the traffic loop.
void buildTown(const TownData& town);

}  // namespace content
