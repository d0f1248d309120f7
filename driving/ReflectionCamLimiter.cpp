/*
 * Switches the camera off after each image and back on from a repeating call, so at the default
 * rate it draws about every 0.2 seconds.
 */
#include "driving/ReflectionCamLimiter.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

void ReflectionCamLimiter::onStart() {
    renderCam = getComponent<engine::Camera>();
    if (FPS <= 0.0f) {
        engine::log::error("ReflectionCamLimiter on '" + name() + "': a rate of " +
                           std::to_string(FPS) +
                           " renders per second cannot be kept; the camera is left unlimited");
        return;
    }
    invokeRepeating("Render", 0.0f, 1.0f / FPS, [this] { Render(); });
}

void ReflectionCamLimiter::Render() {
    if (renderCam) renderCam->setEnabled(true);
}

void ReflectionCamLimiter::onCameraRendered(engine::Camera& camera) {
    // With no repeating call, as when FPS is zero or negative, nothing would switch the camera on
    // again, so it is left on.
    if (!isInvoking("Render")) return;
    camera.setEnabled(false);
}
