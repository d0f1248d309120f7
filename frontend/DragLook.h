#pragma once

#include "platform/rendering/camera.h"
#include "platform/ui/canvas_group.h"

// The menu cameras' drag look: while a drag area is held the view narrows
// toward `startLook` at 10 degrees a second and the screen's buttons fade out
// by 0.05 a frame; once let go both come back (toward `endLook`, opaque).
class DragLook {
  public:
    static constexpr float kLookSpeed = 10.0f;
    static constexpr float kFadeStep = 0.05f;

    // One frame of it; returns whether the buttons' alpha was stepped.
    static bool Step(engine::Camera& lens, engine::ui::CanvasGroup* buttons, bool held,
                     float startLook, float endLook, float dt);
};
