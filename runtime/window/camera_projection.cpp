/*
 * Picks the camera to draw from and turns its lens settings into a projection matrix.
 */
#include "runtime/window/camera_projection.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace engine {

Camera* viewCamera() {
    if (Camera* main = Camera::main()) return main;
    const std::vector<Camera*> running = Camera::allCameras();
    return running.empty() ? nullptr : running.front();
}

Matrix4x4 cameraProjection(const Camera& camera) {
    const float nearPlane = camera.nearClipPlane();
    const float farPlane = camera.farClipPlane();
    const float aspect = camera.aspect() > 0.0f ? camera.aspect() : 1.0f;
    const float depth = farPlane - nearPlane;
    // Only the nonzero entries are written below, so the matrix has to start out as all zeros.
    Matrix4x4 p;
    if (camera.orthographic()) {
        const float halfHeight = camera.orthographicSize();
        p(0, 0) = 1.0f / (halfHeight * aspect);
        p(1, 1) = 1.0f / halfHeight;
        p(2, 2) = 2.0f / depth;
        p(2, 3) = -(farPlane + nearPlane) / depth;
        p(3, 3) = 1.0f;
        return p;
    }
    const float focal = 1.0f / std::tan(camera.fieldOfView() * 0.5f * kDeg2Rad);
    p(0, 0) = focal / aspect;
    p(1, 1) = focal;
    // With near 1 and far 3 these two entries are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1, after the division by w = z.
    p(2, 2) = (farPlane + nearPlane) / depth;
    p(2, 3) = -2.0f * farPlane * nearPlane / depth;
    p(3, 2) = 1.0f;
    return p;
}

}  // namespace engine
