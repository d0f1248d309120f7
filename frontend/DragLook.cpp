/*
 * Computes one frame of a held or released zoom and button fade, keeping no state: progress lives
 * in the camera and the canvas group.
 */
#include "frontend/DragLook.h"

bool DragLook::Step(engine::Camera& lens, engine::ui::CanvasGroup* buttons, bool held,
                    float startLook, float endLook, float dt) {
    // Zoom scales with dt, 0.2 degrees at 0.02 s, whereas the fade is fixed per call, about 20
    // calls from opaque to clear.
    const float step = dt * kLookSpeed;
    if (held) {
        if (lens.fieldOfView() > startLook) lens.setFieldOfView(lens.fieldOfView() - step);
        if (!buttons || !(buttons->alpha() > 0.0f)) return false;
        buttons->setAlpha(buttons->alpha() - kFadeStep);
        return true;
    }
    if (lens.fieldOfView() < endLook) lens.setFieldOfView(lens.fieldOfView() + step);
    if (!buttons || !(buttons->alpha() < 1.0f)) return false;
    buttons->setAlpha(buttons->alpha() + kFadeStep);
    return true;
}
