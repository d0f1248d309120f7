/*
 * Treats a camera without a target texture as one that draws to the screen, both when choosing the
 * window's camera and when setting aspects.
 */
#include "runtime/window/view_camera.h"

namespace engine {

Camera* viewCamera() {
    if (Camera* main = Camera::main(); main && !main->targetTexture()) return main;
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->targetTexture()) return camera;
    }
    return nullptr;
}

void fitScreenCameras(int width, int height) {
    // Guards the division and leaves the aspects unchanged.
    if (width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->targetTexture()) camera->setAspect(aspect);
    }
}

}  // namespace engine
