#pragma once

namespace engine {

// The frame's render phase: every enabled camera on an active object renders
// once, those drawing into a texture first (what they draw may be shown by the
// rest), then the screen's; within each group by depth, then creation order.
void renderAllCameras();

}  // namespace engine
