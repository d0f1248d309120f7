/*
 * Scales the turn by frame time, keeping it independent of frame rate.
 */
#include "driving/Rotate.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void Rotate::onUpdate() {
    transform().rotate({0.0f, 0.0f, rotateZSpeed * engine::Time::deltaTime()});
}
