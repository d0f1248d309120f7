#pragma once

#include <vector>

#include "app/report/run_track.h"
#include "content/game_content.h"

namespace report {

// A straight stretch of road on the map.
struct Street {
    WorldPoint from;
    WorldPoint to;
    double width = 0;  // metres
};

// The town's streets as the data lays them out: the ground is flat and the
// roads are the lanes the blocks leave between them, so a street runs along
// every gap between two columns (or rows) of blocks, and one more of the same
// width outside the outer blocks on each side. Each spans the whole grid.
// Nothing when the blocks stand in a single column or row.
std::vector<Street> townStreets(const content::TownData& town);

}  // namespace report
