#pragma once

#include <string>

#include "app/report/session_record.h"
#include "content/game_content.h"

namespace report {

// The top-down map of one session as inline SVG, north up: the town from its
// data (streets, blocks, the lake, the traffic ring, doors, props, coins), the
// level's objective zones and checkpoint gates, the start points, then the
// run: the driven path (and the walked one, dashed) coloured by speed, drift
// stretches with their banked points, coins taken, gates passed, get-in and
// get-out, and where the run ended. `level` is null in free mode.
std::string drawTownMap(const content::TownData& town, const content::LevelData* level,
                        const SessionRecord& session);

}  // namespace report
