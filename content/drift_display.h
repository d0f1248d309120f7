#pragma once

class DriftCanvasManager;

namespace content {

// The drift display: the spinning build-up gauge, the running points, the
// multiplier, the end-of-drift flourish, the coin balance and their sounds.
DriftCanvasManager& buildDriftDisplay();

}  // namespace content
