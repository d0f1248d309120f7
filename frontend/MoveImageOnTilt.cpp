/*
 * Polls the accelerometer every frame and moves the object at constant speed while the sideways
 * reading is beyond the threshold.
 */
#include "frontend/MoveImageOnTilt.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input.h"
#include "platform/ui/widget.h"

void MoveImageOnTilt::onUpdate() {
    const float tilt = engine::input().acceleration().x;
    if (tilt < -kTiltThreshold) {
        MoveImage(-1);
    } else if (tilt > kTiltThreshold) {
        MoveImage(1);
    }
}

void MoveImageOnTilt::MoveImage(int direction) {
    // Scaled by frame time: at speed 5 and 60 frames a second, a step is about 0.083 units.
    const float step = static_cast<float>(direction) * moveSpeed * engine::Time::deltaTime();
    if (auto* widget = gameObject().getComponent<engine::ui::Widget>()) {
        engine::ui::ScreenRect rect = widget->rect();
        rect.position.x += step;
        widget->setRect(rect);
        // Returns so that a widget is not moved a second time through its transform.
        return;
    }
    engine::Transform& at = transform();
    at.setPosition(at.position() + at.right() * step);
}
