#pragma once

#include "app/report/map_projection.h"
#include "app/report/session_record.h"
#include "app/report/svg_canvas.h"

namespace report {

// The run over the town map, each a layer of its own so the map can put the
// level's labels between them.
// The drifts as bands along the path (drawn first, under the path).
void drawDriftStretches(SvgCanvas& svg, const Projection& map, const SessionRecord& session);
// The path: per stretch in one mode a casing with one point per sample, and
// over it stretches of one speed colour; walked stretches dashed.
void drawPath(SvgCanvas& svg, const Projection& map, const SessionRecord& session);
// Drift points, get-in and get-out, checkpoint passes and where the run ended.
void drawMoments(SvgCanvas& svg, const Projection& map, const SessionRecord& session);

}  // namespace report
